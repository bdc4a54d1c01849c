// Test helper: an OutputSink that collects into a string through a buffer small enough that
// every test also crosses many drains.
#pragma once

#include <string>

#include "console/output_sink.h"

// A drain that appends to the std::string at `context`.
inline int DrainToString(void* context, const char* data, size_t size) {
  static_cast<std::string*>(context)->append(data, size);
  return 0;
}

struct CapturedOutput {
  std::string text;
  char buffer[console::OutputSink::kMaxReserve];
  console::OutputSink sink{buffer, sizeof buffer, DrainToString, &text};

  // Everything written so far.
  std::string Take() {
    sink.Flush();
    return text;
  }
};
