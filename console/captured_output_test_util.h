// Test helper: an OutputSink that collects into a string through a buffer small enough that
// every test also crosses many drains.
#pragma once

#include <string>

#include "console/output_sink.h"

struct CapturedOutput {
  std::string text;
  char buffer[console::OutputSink::kMaxReserve];
  console::OutputSink sink{buffer, sizeof buffer, console::DrainToString, &text};

  // Everything written so far.
  std::string Take() {
    sink.Flush();
    return text;
  }
};
