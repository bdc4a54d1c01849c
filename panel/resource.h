// Resource ids of the dice panel: the dialog template, the icon and every control.
#pragma once

#include "toolkit/types.h"

namespace res {

inline constexpr int IDD_ROLL_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;

inline constexpr int IDCANCEL = tk::IDCANCEL;  // the Exit button: 2
inline constexpr int IDC_CLEAR = 3;

inline constexpr int IDC_SIZE_MULT = 1011;
inline constexpr int IDC_COUNT_MULT = 1012;
inline constexpr int IDC_PARAMS = 1013;
inline constexpr int IDC_RESULTS = 1014;
inline constexpr int IDC_ROLL = 1015;
inline constexpr int IDC_SIZE_MULT_ON = 1017;
inline constexpr int IDC_COUNT_MULT_ON = 1018;
inline constexpr int IDC_SIZE_MULT_FRAME = 1019;
inline constexpr int IDC_COUNT_MULT_FRAME = 1020;
inline constexpr int IDC_SIZE_COL_ON = 1021;
// Its partner IDC_DIE_MINUS is 1073, not the next id, so the column rules name both signs instead
// of using a run.
inline constexpr int IDC_DIE_PLUS = 1022;
inline constexpr int IDC_DIE_ADD_FIRST = 1023;   // "0" .. "10": 1023..1033
inline constexpr int IDC_COUNT_FIRST = 1034;     // "1" .. "20": 1034..1045
// Ids must rise by one in button order, as the selected caption is read at first id plus index:
// index 3 reads 1049.
inline constexpr int IDC_SIZE_FIRST = 1046;      // "2" .. "100": 1046..1057
// The size column ends at 1057 and 1058 is not given out here, so this does not follow from
// IDC_SIZE_LAST.
inline constexpr int IDC_ROLL_ADD_FIRST = 1059;  // "0" .. "10": 1059..1069
inline constexpr int IDC_COUNT_COL_ON = 1070;
inline constexpr int IDC_DIE_ADD_COL_ON = 1071;
inline constexpr int IDC_ROLL_ADD_COL_ON = 1072;
inline constexpr int IDC_DIE_MINUS = 1073;
inline constexpr int IDC_ROLL_PLUS = 1074;
inline constexpr int IDC_ROLL_MINUS = 1075;
inline constexpr int IDC_SIZE_CAPTION = 1076;
inline constexpr int IDC_COUNT_CAPTION = 1077;
inline constexpr int IDC_DIE_ADD_CAPTION = 1078;
inline constexpr int IDC_ROLL_ADD_CAPTION = 1079;
inline constexpr int IDC_SIZE_FRAME = 1080;
inline constexpr int IDC_COUNT_FRAME = 1081;
inline constexpr int IDC_DIE_ADD_FRAME = 1082;
inline constexpr int IDC_ROLL_ADD_FRAME = 1083;

// Buttons per value column.
inline constexpr int kSizeButtons = 12;
inline constexpr int kCountButtons = 12;
// Shared by both addend columns. A twelfth button would need 1034 and 1070, which IDC_COUNT_FIRST
// and IDC_COUNT_COL_ON already hold.
inline constexpr int kAddButtons = 11;

// The last id of each value column.
inline constexpr int IDC_SIZE_LAST = IDC_SIZE_FIRST + kSizeButtons - 1;
// Inclusive, as ShowRange runs up to and including it: 1034 + 12 - 1 is 1045. One more would hide
// the first size button with this column.
inline constexpr int IDC_COUNT_LAST = IDC_COUNT_FIRST + kCountButtons - 1;
inline constexpr int IDC_DIE_ADD_LAST = IDC_DIE_ADD_FIRST + kAddButtons - 1;
inline constexpr int IDC_ROLL_ADD_LAST = IDC_ROLL_ADD_FIRST + kAddButtons - 1;

}  // namespace res
