/*
 * The dice panel's whole layout is built here as constant data: small helpers fix the style bits
 * for each kind of control, pass them through one row builder, and fill the control table that the
 * dialog template at the end refers to. Row order matters, because a radio group starts at a row
 * with the group flag and runs until the next row that has it. The caption is the one computed
 * part, joined from two strings before the template takes a view of it. Rectangles are x, y, width
 * and height in dialog units.
 */
#include "panel/roll_template.h"

#include <algorithm>
#include <string_view>

#include "panel/resource.h"
#include "text/notice.h"

namespace res {
namespace {

using tk::ControlKind;
using tk::ControlTemplate;
using tk::DlgRect;

// The group flag on a frame also ends the radio run above it in the table: the frame in row 14
// closes the size buttons of rows 2 to 13. Without it, those buttons and the controls after them
// would form one group.
constexpr uint32_t kGroupBox = tk::kGroup | tk::kTabStop;
constexpr uint32_t kValueEx = tk::kExClientEdge | tk::kExDlgModalFrame;

// One helper per kind of control of this panel; each builds a row of the table.
constexpr ControlTemplate Row(int id, std::string_view name, ControlKind kind,
                              std::string_view caption, DlgRect r, uint32_t style,
                              uint32_t ex = 0) {
  // Style and extended style are both plain uint32_t, so swapping them still compiles. The id need
  // not be unique: three rows pass -1, and a lookup by id can't tell those apart.
  return ControlTemplate{id, name, kind, caption, r, style, ex, 0};
}
constexpr ControlTemplate GroupLeft(int id, std::string_view n, std::string_view c, DlgRect r) {
  return Row(id, n, ControlKind::GroupBox, c, r, kGroupBox | tk::kAlignLeft);
}
constexpr ControlTemplate GroupCenter(int id, std::string_view n, std::string_view c, DlgRect r) {
  return Row(id, n, ControlKind::GroupBox, c, r, kGroupBox | tk::kAlignCenter);
}
// Sets no alignment bit, leaving the title's position to the control's default, unlike the two
// helpers above.
constexpr ControlTemplate GroupDefault(int id, std::string_view n, std::string_view c, DlgRect r) {
  return Row(id, n, ControlKind::GroupBox, c, r, kGroupBox);
}
// A value button that starts its column's radio group.
constexpr ControlTemplate ValueFirst(int id, std::string_view n, std::string_view c, DlgRect r) {
  // Carries the group flag, so exactly one such row must head each column, placed directly before
  // its Value rows. A second one in mid-column would split the column into two independent
  // choices.
  return Row(id, n, ControlKind::RadioButton, c, r, tk::kGroup | tk::kTabStop | tk::kPushLike,
             kValueEx);
}
// Continues the group opened by ValueFirst, so it must follow it with no group-flagged row
// between. The id's offset is a position, not the number shown: in the size column offset 3 is
// captioned 6, and in the count column offset 6 is captioned 8. Each step moves 15 units down, so
// size offset 3 sits at 18 + 3 * 15 = 63.
constexpr ControlTemplate Value(int id, std::string_view n, std::string_view c, DlgRect r) {
  return Row(id, n, ControlKind::RadioButton, c, r, tk::kTabStop | tk::kPushLike, kValueEx);
}
// A "+" sign button, which starts its sign pair's group.
constexpr ControlTemplate SignFirst(int id, std::string_view n, std::string_view c, DlgRect r) {
  return Row(id, n, ControlKind::RadioButton, c, r, tk::kGroup | tk::kTabStop | tk::kPushLike);
}
// Pairs with the SignFirst row just above it by table position, not by id: IDC_DIE_PLUS + 1 is
// IDC_DIE_ADD_FIRST, while IDC_DIE_MINUS lies elsewhere. Moving a minus row away from its plus row
// would therefore break the exclusive choice between the two.
constexpr ControlTemplate Sign(int id, std::string_view n, std::string_view c, DlgRect r) {
  return Row(id, n, ControlKind::RadioButton, c, r, tk::kTabStop | tk::kPushLike);
}
constexpr ControlTemplate MultEdit(int id, std::string_view n, std::string_view c, DlgRect r) {
  // The number style filters typed characters but sets no range, so limits on the multiplier have
  // to be applied where the text is read.
  return Row(id, n, ControlKind::Edit, c, r,
             tk::kTabStop | tk::kBorder | tk::kNumber | tk::kAutoHScroll);
}
constexpr ControlTemplate ParamsEdit(int id, std::string_view n, std::string_view c, DlgRect r) {
  // Read-only blocks the user's typing, while the program can still set the text. There are no
  // scroll bars, and the row using this is 16 units high, about two lines at 8 units a line.
  return Row(id, n, ControlKind::Edit, c, r,
             tk::kTabStop | tk::kMultiLine | tk::kReadOnly | tk::kAutoHScroll | tk::kWantReturn);
}
constexpr ControlTemplate ResultsEdit(int id, std::string_view n, std::string_view c, DlgRect r) {
  // Has both scroll bars, so long or numerous lines stay reachable inside the fixed 102 by 103
  // box.
  return Row(
      id, n, ControlKind::Edit, c, r,
      tk::kTabStop | tk::kMultiLine | tk::kReadOnly | tk::kWantReturn | tk::kVScroll | tk::kHScroll,
      tk::kExTransparent);
}
// Roll 'em: a default-look push button that starts a group.
constexpr ControlTemplate RollButton(int id, std::string_view n, std::string_view c, DlgRect r) {
  return Row(id, n, ControlKind::PushButton, c, r, tk::kGroup | tk::kTabStop | tk::kDefPush);
}
// Exit and Clear: default-look push buttons with their text centred both ways.
constexpr ControlTemplate CentredButton(int id, std::string_view n, std::string_view c, DlgRect r) {
  // Exit uses IDCANCEL, which has no row in the routing table, so its click goes to the dialog's
  // own handling, whereas Clear is routed to OnClear.
  return Row(id, n, ControlKind::PushButton, c, r,
             tk::kTabStop | tk::kDefPush | tk::kAlignCenter | tk::kVCenter);
}
// Its rows are 9 units wide, room for the box alone; the downward word Enable in the last row
// labels both of them.
constexpr ControlTemplate MultCheck(int id, std::string_view n, std::string_view c, DlgRect r) {
  return Row(id, n, ControlKind::CheckBox, c, r, tk::kTabStop);
}
// Left text puts the word before the box. Clicks on these rows go to OnColumnToggle, not to
// OnParamChange as the value buttons' do.
constexpr ControlTemplate EnableCheck(int id, std::string_view n, std::string_view c, DlgRect r) {
  return Row(id, n, ControlKind::CheckBox, c, r, tk::kTabStop | tk::kLeftText);
}
// The small captions under the frames, and the word Enable written downwards one letter per
// line ("E\nn\na\nb\nl\ne").
constexpr ControlTemplate Caption(int id, std::string_view n, std::string_view c, DlgRect r) {
  // The group flag matters here too: the caption in row 63 ends the radio run of rows 52 to 62.
  // The downward word needs six lines of 8 units, 48 in all, which fits its height of 49.
  return Row(id, n, ControlKind::Static, c, r, tk::kGroup | tk::kAlignLeft);
}

}  // namespace

namespace {

// The trailing spaces are the only gap between title and notice, since the join below adds no
// separator.
constexpr std::string_view kTitle = "Pipdesk  v1.2     ";
// Must stay a compile-time constant, because its length is part of the array size below.
constexpr std::string_view kNotice = text::kMakerNotice;

// The title and the notice both programs share, joined at compile time so the caption is
// ready before any code runs.
constexpr std::array<char, kTitle.size() + kNotice.size()> kCaptionChars = [] {
  // Sized to the exact sum of both lengths, with no room for a terminating zero.
  std::array<char, kTitle.size() + kNotice.size()> joined{};
  std::copy(kTitle.begin(), kTitle.end(), joined.begin());
  // Starts where the title ended: with a title of 18 characters, the notice's first character
  // lands at index 18.
  std::copy(kNotice.begin(), kNotice.end(), joined.begin() + kTitle.size());
  return joined;
}();

}  // namespace

// The length is passed explicitly because the characters have no terminator; code that hands
// data() to a C string function would read past the end. The view owns nothing, but the array has
// static storage, so it stays valid for the whole run.
const std::string_view kDialogCaption(kCaptionChars.data(), kCaptionChars.size());

// clang-format off
const std::array<tk::ControlTemplate, 76> kRollControls = {{
    GroupLeft(IDC_SIZE_FRAME, "IDC_SIZE_FRAME", "Size:", {0, 1, 38, 209}),  // 1
    ValueFirst(IDC_SIZE_FIRST, "IDC_SIZE_FIRST", "2", {3, 18, 31, 15}),  // 2
    Value(IDC_SIZE_FIRST + 1, "IDC_SIZE_FIRST+1", "3", {3, 33, 31, 15}),  // 3
    Value(IDC_SIZE_FIRST + 2, "IDC_SIZE_FIRST+2", "4", {3, 48, 31, 15}),  // 4
    Value(IDC_SIZE_FIRST + 3, "IDC_SIZE_FIRST+3", "6", {3, 63, 31, 15}),  // 5
    Value(IDC_SIZE_FIRST + 4, "IDC_SIZE_FIRST+4", "8", {3, 78, 31, 15}),  // 6
    Value(IDC_SIZE_FIRST + 5, "IDC_SIZE_FIRST+5", "10", {3, 93, 31, 15}),  // 7
    Value(IDC_SIZE_FIRST + 6, "IDC_SIZE_FIRST+6", "12", {3, 108, 31, 15}),  // 8
    Value(IDC_SIZE_FIRST + 7, "IDC_SIZE_FIRST+7", "16", {3, 123, 31, 15}),  // 9
    Value(IDC_SIZE_FIRST + 8, "IDC_SIZE_FIRST+8", "20", {3, 138, 31, 15}),  // 10
    Value(IDC_SIZE_FIRST + 9, "IDC_SIZE_FIRST+9", "30", {3, 153, 31, 15}),  // 11
    Value(IDC_SIZE_FIRST + 10, "IDC_SIZE_FIRST+10", "50", {3, 168, 31, 15}),  // 12
    Value(IDC_SIZE_FIRST + 11, "IDC_SIZE_FIRST+11", "100", {3, 183, 31, 15}),  // 13
    GroupLeft(IDC_DIE_ADD_FRAME, "IDC_DIE_ADD_FRAME", "Add to:", {74, 1, 38, 209}),  // 14
    ValueFirst(IDC_DIE_ADD_FIRST, "IDC_DIE_ADD_FIRST", "0", {77, 33, 31, 15}),  // 15
    Value(IDC_DIE_ADD_FIRST + 1, "IDC_DIE_ADD_FIRST+1", "1", {77, 48, 31, 15}),  // 16
    Value(IDC_DIE_ADD_FIRST + 2, "IDC_DIE_ADD_FIRST+2", "2", {77, 63, 31, 15}),  // 17
    Value(IDC_DIE_ADD_FIRST + 3, "IDC_DIE_ADD_FIRST+3", "3", {77, 78, 31, 15}),  // 18
    Value(IDC_DIE_ADD_FIRST + 4, "IDC_DIE_ADD_FIRST+4", "4", {77, 93, 31, 15}),  // 19
    Value(IDC_DIE_ADD_FIRST + 5, "IDC_DIE_ADD_FIRST+5", "5", {77, 108, 31, 15}),  // 20
    Value(IDC_DIE_ADD_FIRST + 6, "IDC_DIE_ADD_FIRST+6", "6", {77, 123, 31, 15}),  // 21
    Value(IDC_DIE_ADD_FIRST + 7, "IDC_DIE_ADD_FIRST+7", "7", {77, 138, 31, 15}),  // 22
    Value(IDC_DIE_ADD_FIRST + 8, "IDC_DIE_ADD_FIRST+8", "8", {77, 153, 31, 15}),  // 23
    Value(IDC_DIE_ADD_FIRST + 9, "IDC_DIE_ADD_FIRST+9", "9", {77, 168, 31, 15}),  // 24
    Value(IDC_DIE_ADD_FIRST + 10, "IDC_DIE_ADD_FIRST+10", "10", {77, 183, 31, 15}),  // 25
    GroupCenter(IDC_COUNT_FRAME, "IDC_COUNT_FRAME", "Number:", {37, 1, 38, 209}),  // 26
    ValueFirst(IDC_COUNT_FIRST, "IDC_COUNT_FIRST", "1", {40, 18, 31, 15}),  // 27
    Value(IDC_COUNT_FIRST + 1, "IDC_COUNT_FIRST+1", "2", {40, 33, 31, 15}),  // 28
    Value(IDC_COUNT_FIRST + 2, "IDC_COUNT_FIRST+2", "3", {40, 48, 31, 15}),  // 29
    Value(IDC_COUNT_FIRST + 3, "IDC_COUNT_FIRST+3", "4", {40, 63, 31, 15}),  // 30
    Value(IDC_COUNT_FIRST + 4, "IDC_COUNT_FIRST+4", "5", {40, 78, 31, 15}),  // 31
    Value(IDC_COUNT_FIRST + 5, "IDC_COUNT_FIRST+5", "6", {40, 93, 31, 15}),  // 32
    Value(IDC_COUNT_FIRST + 6, "IDC_COUNT_FIRST+6", "8", {40, 108, 31, 15}),  // 33
    Value(IDC_COUNT_FIRST + 7, "IDC_COUNT_FIRST+7", "9", {40, 123, 31, 15}),  // 34
    Value(IDC_COUNT_FIRST + 8, "IDC_COUNT_FIRST+8", "10", {40, 138, 31, 15}),  // 35
    Value(IDC_COUNT_FIRST + 9, "IDC_COUNT_FIRST+9", "11", {40, 153, 31, 15}),  // 36
    Value(IDC_COUNT_FIRST + 10, "IDC_COUNT_FIRST+10", "12", {40, 168, 31, 15}),  // 37
    Value(IDC_COUNT_FIRST + 11, "IDC_COUNT_FIRST+11", "20", {40, 183, 31, 15}),  // 38
    GroupDefault(IDC_SIZE_MULT_FRAME, "IDC_SIZE_MULT_FRAME", "Multiply die size:", {148, 1, 83, 26}),  // 39
    MultEdit(IDC_SIZE_MULT, "IDC_SIZE_MULT", "", {152, 10, 74, 13}),  // 40
    GroupCenter(IDC_COUNT_MULT_FRAME, "IDC_COUNT_MULT_FRAME", "Multiply number of dice:", {148, 29, 83, 26}),  // 41
    MultEdit(IDC_COUNT_MULT, "IDC_COUNT_MULT", "", {152, 38, 74, 13}),  // 42
    GroupDefault(-1, "", "Your Parameters", {148, 56, 106, 25}),  // 43
    ParamsEdit(IDC_PARAMS, "IDC_PARAMS", "", {150, 63, 99, 16}),  // 44
    GroupLeft(-1, "", "Results", {148, 81, 106, 113}),  // 45
    ResultsEdit(IDC_RESULTS, "IDC_RESULTS", "", {149, 89, 102, 103}),  // 46
    RollButton(IDC_ROLL, "IDC_ROLL", "&Roll 'em", {212, 195, 42, 15}),  // 47
    CentredButton(IDCANCEL, "IDCANCEL", "E&xit", {150, 195, 29, 15}),  // 48
    MultCheck(IDC_SIZE_MULT_ON, "IDC_SIZE_MULT_ON", "", {233, 10, 9, 13}),  // 49
    MultCheck(IDC_COUNT_MULT_ON, "IDC_COUNT_MULT_ON", "", {233, 38, 9, 13}),  // 50
    GroupLeft(IDC_ROLL_ADD_FRAME, "IDC_ROLL_ADD_FRAME", "Add to:", {111, 1, 38, 209}),  // 51
    ValueFirst(IDC_ROLL_ADD_FIRST, "IDC_ROLL_ADD_FIRST", "0", {114, 33, 31, 15}),  // 52
    Value(IDC_ROLL_ADD_FIRST + 1, "IDC_ROLL_ADD_FIRST+1", "1", {114, 48, 31, 15}),  // 53
    Value(IDC_ROLL_ADD_FIRST + 2, "IDC_ROLL_ADD_FIRST+2", "2", {114, 63, 31, 15}),  // 54
    Value(IDC_ROLL_ADD_FIRST + 3, "IDC_ROLL_ADD_FIRST+3", "3", {114, 78, 31, 15}),  // 55
    Value(IDC_ROLL_ADD_FIRST + 4, "IDC_ROLL_ADD_FIRST+4", "4", {114, 93, 31, 15}),  // 56
    Value(IDC_ROLL_ADD_FIRST + 5, "IDC_ROLL_ADD_FIRST+5", "5", {114, 108, 31, 15}),  // 57
    Value(IDC_ROLL_ADD_FIRST + 6, "IDC_ROLL_ADD_FIRST+6", "6", {114, 123, 31, 15}),  // 58
    Value(IDC_ROLL_ADD_FIRST + 7, "IDC_ROLL_ADD_FIRST+7", "7", {114, 138, 31, 15}),  // 59
    Value(IDC_ROLL_ADD_FIRST + 8, "IDC_ROLL_ADD_FIRST+8", "8", {114, 153, 31, 15}),  // 60
    Value(IDC_ROLL_ADD_FIRST + 9, "IDC_ROLL_ADD_FIRST+9", "9", {114, 168, 31, 15}),  // 61
    Value(IDC_ROLL_ADD_FIRST + 10, "IDC_ROLL_ADD_FIRST+10", "10", {114, 183, 31, 15}),  // 62
    Caption(IDC_DIE_ADD_CAPTION, "IDC_DIE_ADD_CAPTION", "each Die", {79, 9, 28, 8}),  // 63
    Caption(IDC_ROLL_ADD_CAPTION, "IDC_ROLL_ADD_CAPTION", "each roll", {117, 9, 28, 8}),  // 64
    EnableCheck(IDC_SIZE_COL_ON, "IDC_SIZE_COL_ON", "Enable", {2, 199, 33, 10}),  // 65
    EnableCheck(IDC_COUNT_COL_ON, "IDC_COUNT_COL_ON", "Enable", {39, 199, 33, 10}),  // 66
    EnableCheck(IDC_DIE_ADD_COL_ON, "IDC_DIE_ADD_COL_ON", "Enable", {77, 199, 33, 10}),  // 67
    EnableCheck(IDC_ROLL_ADD_COL_ON, "IDC_ROLL_ADD_COL_ON", "Enable", {113, 199, 33, 10}),  // 68
    Caption(IDC_COUNT_CAPTION, "IDC_COUNT_CAPTION", "of Dice", {44, 9, 23, 8}),  // 69
    Caption(IDC_SIZE_CAPTION, "IDC_SIZE_CAPTION", "of Die", {9, 9, 20, 8}),  // 70
    SignFirst(IDC_DIE_PLUS, "IDC_DIE_PLUS", "+", {79, 20, 13, 10}),  // 71
    Sign(IDC_DIE_MINUS, "IDC_DIE_MINUS", "-", {93, 20, 13, 10}),  // 72
    SignFirst(IDC_ROLL_PLUS, "IDC_ROLL_PLUS", "+", {116, 20, 13, 10}),  // 73
    Sign(IDC_ROLL_MINUS, "IDC_ROLL_MINUS", "-", {130, 20, 13, 10}),  // 74
    CentredButton(IDC_CLEAR, "IDC_CLEAR", "&Clear", {181, 195, 29, 15}),  // 75
    Caption(-1, "", "E\nn\na\nb\nl\ne", {246, 7, 8, 49}),  // 76
}};
// clang-format on

const tk::DialogTemplate kRollDialog = {
    IDD_ROLL_DIALOG,
    {0, 0, 254, 210},
    tk::kWsPopup | tk::kWsVisible | tk::kWsCaption | tk::kWsSysMenu | tk::kWsMinimizeBox |
        tk::kDsModalFrame | tk::kDsSetFont | tk::kWsExAppWindow,
    "Tahoma",
    8,
    kDialogCaption,
    kRollControls,
};

}  // namespace res
