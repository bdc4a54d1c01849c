// The three standard descriptors at start-up. A program started with one of them closed would
// otherwise hand that number to the next file it opens (pipdesk's X connection would become
// its standard error), so each program opens /dev/null on every one that is closed before it
// does anything else.
#pragma once

namespace process {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed; open ones are left alone.
// `pipcast >&-` then writes its report into /dev/null. Does nothing on Windows.
void OpenMissingStdDescriptors();

}  // namespace process
