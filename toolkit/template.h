// A dialog described as data: the window header and its controls in template order, with
// rectangles in dialog units. Realisations build their controls from it; nothing else knows
// the layout.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tk {

// What a control is. Buttons differ further by style: a push-like radio button is a value
// or sign button, a check box with kLeftText carries its caption on the left.
enum class ControlKind { GroupBox, RadioButton, CheckBox, PushButton, Edit, Static };

// Control style flags (besides child and visible, which every control has).
enum Style : uint32_t {
  kGroup = 1u << 0,         // starts a new group (radio groups, tab groups)
  kTabStop = 1u << 1,       // reached by the Tab key
  kPushLike = 1u << 2,      // radio button drawn as a push button that stays down
  kLeftText = 1u << 3,      // check box caption on the left of the box
  kDefPush = 1u << 4,       // default-push-button look
  kAlignLeft = 1u << 5,     // caption aligned left (group boxes, statics)
  kAlignCenter = 1u << 6,   // caption centred horizontally (group boxes, push buttons)
  kVCenter = 1u << 7,       // caption centred vertically (push buttons)
  kNumber = 1u << 8,        // edit accepts only the digits 0 to 9 as typed input
  kReadOnly = 1u << 9,      // edit cannot be changed by the user
  kMultiLine = 1u << 10,    // edit holds several lines
  kAutoHScroll = 1u << 11,  // edit scrolls horizontally instead of wrapping
  kWantReturn = 1u << 12,   // edit keeps the Return key for itself
  kBorder = 1u << 13,       // edit has a border
  kHScroll = 1u << 14,      // horizontal scroll bar
  kVScroll = 1u << 15,      // vertical scroll bar
};

// Extended control styles.
enum ExStyle : uint32_t {
  kExClientEdge = 1u << 0,     // sunken inner edge
  kExDlgModalFrame = 1u << 1,  // raised outer frame; with kExClientEdge a double border
  kExTransparent = 1u << 2,    // painted after its siblings, showing them through
};

// Window styles of the dialog itself.
enum WindowStyle : uint32_t {
  kWsPopup = 1u << 0,
  kWsVisible = 1u << 1,
  kWsCaption = 1u << 2,  // caption bar with border
  kWsSysMenu = 1u << 3,
  kWsMinimizeBox = 1u << 4,  // no maximise box, no sizing border unless named
  kDsModalFrame = 1u << 5,
  kDsSetFont = 1u << 6,       // the template names its own font
  kWsExAppWindow = 1u << 16,  // its own task-bar entry (extended style)
};

// A rectangle in dialog units: x, y from the client area's top left, width, height.
struct DlgRect {
  int x, y, cx, cy;
  friend bool operator==(const DlgRect&, const DlgRect&) = default;
};

// One control of a dialog template. id is -1 for controls nobody addresses.
struct ControlTemplate {
  int id;
  std::string_view name;  // "IDC_ROLL"; empty for controls without an id
  ControlKind kind;
  std::string_view caption;  // "&Roll 'em": the character after & is the mnemonic
  DlgRect rect;
  uint32_t style;     // Style flags
  uint32_t ex_style;  // ExStyle flags
  int help_id;
};

// A whole dialog: header and controls in template order (creation, radio and tab order).
struct DialogTemplate {
  int id;
  DlgRect rect;
  uint32_t style;  // WindowStyle flags
  std::string_view font_face;
  int font_points;
  std::string_view caption;
  std::span<const ControlTemplate> controls;
};

// Index of the control with `id` in template order, or -1.
int IndexOfId(const DialogTemplate& dlg, int id);

}  // namespace tk
