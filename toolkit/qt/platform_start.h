// Opening Qt's window system with one clear line when it cannot be opened: without a display
// Qt would print four lines and abort; pipdesk prints
// "pipdesk: cannot open a window: no display" and ends with status 1.
#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

namespace tk::qt {

// Why no window can be opened, from what Qt said while it tried: "no display" when neither
// DISPLAY nor WAYLAND_DISPLAY is set (`display_named` false) or the X server was not reached,
// else "no window system could be started".
std::string NoWindowReason(const std::vector<std::string>& messages, bool display_named);

// While one lives, Qt's messages are held back. A fatal one (Qt found no platform it could
// open) ends the process at once, status 1, after the one line
// "PROGRAM: cannot open a window: REASON" on standard error. When the guard ends, the held
// messages go, in order, to the message handler that was there before.
class PlatformStartGuard {
 public:
  // `program` names the program in the line: "pipdesk" for "/usr/games/pipdesk".
  explicit PlatformStartGuard(const std::string& program);
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace tk::qt
