// What pipcast does differently on each platform: where its output goes and how, how the
// console is cleared, and how the invoked name is split. One source file per platform.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/output_sink.h"

namespace console {

// The characters that separate path components in the invoked name: "/" on POSIX, both "\"
// and "/" on Windows, where "C:\games\xn:4" is invoked as "xn:4".
extern const std::string_view kPathSeparators;

// The program's arguments as the scan reads them: on Windows from the wide command line (see
// SplitCommandLine), elsewhere `argv` as it came.
struct Arguments {
  int argc;
  const char* const* argv;
};
Arguments ProgramArguments(int argc, char** argv);

#ifdef _WIN32
// A wide command line split as the C runtime splits it, each argument in UTF-8, so that no
// character above 0x7F reads as a switch letter, a digit or "?", as the same characters'
// bytes do not on Linux: L"pipcast \"/D:9 ん\" /Ｄ:７" -> {"pipcast", "/D:9 ん", "/Ｄ:７"}.
// The program name ends at the first blank outside quotes and takes no backslash rules.
std::vector<std::string> SplitCommandLine(std::wstring_view line);
#endif

// A drain onto the file descriptor `*static_cast<int*>(context)`: writes until every byte
// is taken, retries after a signal, waits while a non-blocking descriptor is full (EAGAIN),
// and reports the errno value of a failed write.
#ifndef _WIN32
int DrainToFd(void* context, const char* data, size_t size);
#endif

// Drains onto standard output and standard error (the context is unused). On Windows they
// write in text mode, each "\n" as "\r\n". A failure gives an errno value; a reader that
// went away gives EPIPE.
int DrainToStandardOutput(void* context, const char* data, size_t size);
int DrainToStandardError(void* context, const char* data, size_t size);

// Clears the console before the usage screen when standard output is one, after everything
// written to `out` so far: on a terminal by the clear sequence written to `out`, on a Windows
// console through the console API. For a pipe or a file nothing happens.
void ClearConsole(OutputSink& out);

}  // namespace console
