// A small dialog of the Qt tests' own, with one control of each sort the realisation builds
// differently: a frame and a caption for the statics layer, a column of three framed value
// buttons and a pair of plain sign buttons, a check box, a number edit, a read-only box with
// scroll bars and two push buttons.
#pragma once

#include "toolkit/template.h"
#include "toolkit/types.h"

namespace tk::qt::testing {

enum : int {
  kSampleFrame = 100,
  kSampleCaption,
  kValueFirst = 110,  // three value buttons, 110 to 112
  kValueLast = 112,
  kPlus = 120,
  kMinus,
  kEnable = 130,
  kAmount,
  kShown,
  kGo,
};

inline constexpr uint32_t kValueStyle = kPushLike | kTabStop;
inline constexpr uint32_t kFramedEdge = kExClientEdge | kExDlgModalFrame;
inline constexpr ControlTemplate kSampleRows[] = {
    {kSampleFrame, "IDC_FRAME", ControlKind::GroupBox, "Sides:", {2, 2, 40, 70}, kGroup, 0, 0},
    {kValueFirst,
     "IDC_VALUE",
     ControlKind::RadioButton,
     "2",
     {6, 12, 30, 15},
     kValueStyle | kGroup,
     kFramedEdge,
     0},
    {kValueFirst + 1,
     "IDC_VALUE+1",
     ControlKind::RadioButton,
     "6",
     {6, 28, 30, 15},
     kValueStyle,
     kFramedEdge,
     0},
    {kValueLast,
     "IDC_VALUE+2",
     ControlKind::RadioButton,
     "20",
     {6, 44, 30, 15},
     kValueStyle,
     kFramedEdge,
     0},
    {kSampleCaption, "IDC_CAPTION", ControlKind::Static, "each die", {46, 4, 40, 8}, kGroup, 0, 0},
    {kPlus,
     "IDC_PLUS",
     ControlKind::RadioButton,
     "+",
     {46, 14, 16, 12},
     kValueStyle | kGroup,
     0,
     0},
    {kMinus, "IDC_MINUS", ControlKind::RadioButton, "-", {64, 14, 16, 12}, kValueStyle, 0, 0},
    {kEnable,
     "IDC_ENABLE",
     ControlKind::CheckBox,
     "Enable",
     {46, 30, 40, 10},
     kGroup | kTabStop | kLeftText,
     0,
     0},
    {kAmount,
     "IDC_AMOUNT",
     ControlKind::Edit,
     "",
     {46, 42, 40, 12},
     kTabStop | kNumber | kBorder | kAutoHScroll,
     0,
     0},
    {kShown,
     "IDC_SHOWN",
     ControlKind::Edit,
     "",
     {90, 4, 60, 50},
     kTabStop | kReadOnly | kMultiLine | kBorder | kVScroll,
     0,
     0},
    {kGo, "IDC_GO", ControlKind::PushButton, "&Go", {90, 58, 30, 14}, kTabStop | kDefPush, 0, 0},
    {IDCANCEL, "IDCANCEL", ControlKind::PushButton, "E&xit", {122, 58, 30, 14}, kTabStop, 0, 0},
};
inline constexpr DialogTemplate kSampleDialog{
    700, {0, 0, 156, 76}, kWsCaption | kWsSysMenu | kDsSetFont, "Tahoma", 8, "Sample", kSampleRows};

}  // namespace tk::qt::testing
