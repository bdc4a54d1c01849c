// The three standard descriptors at start-up. A program started with one of them closed would
// otherwise hand that number to the next file it opens (pipdesk's X connection would become
// its standard error), so each program opens /dev/null on every one that is closed before it
// does anything else, and learns which ones were closed.
#pragma once

namespace process {

// Bits of the mask OpenMissingStdDescriptors returns: bit `1 << fd` for descriptor fd.
constexpr unsigned kStdInputBit = 1u << 0;
constexpr unsigned kStdOutputBit = 1u << 1;
constexpr unsigned kStdErrorBit = 1u << 2;

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed; open ones are left alone.
// Returns the closed ones as a mask: started as `pipcast >&-` it returns kStdOutputBit, and
// pipcast reports that its report cannot be written. Does nothing on Windows and returns 0.
unsigned OpenMissingStdDescriptors();

}  // namespace process
