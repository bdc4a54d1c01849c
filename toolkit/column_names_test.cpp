#include "toolkit/column_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tk {
namespace {

// Two columns as a dice panel lays them out: a frame with a second heading line under its top
// edge, a sign pair above its values and an Enable box at its foot; a multiplier frame with a
// caption-less box beside it and the word "Enable" written downwards next to that.
constexpr ControlTemplate kColumnRows[] = {
    {-1, "", ControlKind::GroupBox, "Size:", {0, 1, 38, 209}, kGroup | kTabStop, 0, 0},      // 0
    {2, "", ControlKind::RadioButton, "2", {3, 18, 31, 15}, kGroup | kTabStop, 0, 0},        // 1
    {3, "", ControlKind::RadioButton, "3", {3, 33, 31, 15}, kTabStop, 0, 0},                 // 2
    {-1, "", ControlKind::GroupBox, "Add to:", {111, 1, 38, 209}, kGroup | kTabStop, 0, 0},  // 3
    {5, "", ControlKind::RadioButton, "0", {114, 33, 31, 15}, kGroup | kTabStop, 0, 0},      // 4
    {6, "", ControlKind::Static, "each roll", {117, 9, 28, 8}, kGroup, 0, 0},                // 5
    {7, "", ControlKind::CheckBox, "Enable", {113, 199, 33, 10}, kTabStop, 0, 0},            // 6
    {8, "", ControlKind::Static, "of Die", {9, 9, 20, 8}, kGroup, 0, 0},                     // 7
    {9, "", ControlKind::RadioButton, "+", {116, 20, 13, 10}, kGroup | kTabStop, 0, 0},      // 8
    {10, "", ControlKind::RadioButton, "-", {130, 20, 13, 10}, kTabStop, 0, 0},              // 9
    {-1, "", ControlKind::GroupBox, "Multiply die size:", {148, 1, 83, 26}, kGroup, 0, 0},   // 10
    {11, "", ControlKind::Edit, "", {152, 10, 74, 13}, kTabStop, 0, 0},                      // 11
    {12, "", ControlKind::CheckBox, "", {233, 10, 9, 13}, kTabStop, 0, 0},                   // 12
    {-1, "", ControlKind::Static, "E\nn\na\nb\nl\ne", {246, 7, 8, 49}, kGroup, 0, 0},        // 13
    {14, "", ControlKind::PushButton, "&Roll 'em", {212, 212, 42, 15}, kTabStop, 0, 0},      // 14
};
constexpr DialogTemplate kColumns{1, {0, 0, 254, 210}, 0, "Tahoma", 8, "Columns", kColumnRows};

TEST(ColumnNames, ColumnsGroupsAndSwitchesReadWhatTheyStandFor) {
  EXPECT_EQ(ColumnNameOf(kColumns, 1), "Size of Die");
  EXPECT_EQ(ColumnNameOf(kColumns, 4), "Add to each roll");
  EXPECT_EQ(ColumnNameOf(kColumns, 11), "Multiply die size");
  EXPECT_EQ(RadioGroupNameOf(kColumns, 1), "Size of Die");
  EXPECT_EQ(RadioGroupNameOf(kColumns, 4), "Add to each roll");
  EXPECT_EQ(RadioGroupNameOf(kColumns, 8), "Sign of Add to each roll");
  EXPECT_EQ(SwitchNameOf(kColumns, 6), "Enable Add to each roll");
  EXPECT_EQ(SwitchNameOf(kColumns, 12), "Enable Multiply die size");
}

TEST(ColumnNames, WhatHasNoColumnOrIsNoSwitchReadsNothingExtra) {
  EXPECT_EQ(ColumnNameOf(kColumns, 14), "");  // below every frame, level with none
  EXPECT_EQ(SwitchNameOf(kColumns, 14), "");  // a push button switches nothing
  EXPECT_EQ(SwitchNameOf(kColumns, 1), "");
  EXPECT_EQ(ColumnNameOf(kColumns, 99), "");
  EXPECT_EQ(RadioGroupNameOf(kColumns, 99), "");
  EXPECT_EQ(SwitchNameOf(kColumns, 99), "");
}

}  // namespace
}  // namespace tk
