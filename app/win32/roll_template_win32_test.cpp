// The dialog template compiled into the program agrees with the template table: header, font
// and every control's id, class, styles, extended styles and rectangle in template order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "panel/resource.h"
#include "panel/roll_template.h"
#include "toolkit/template.h"

#include <windows.h>

namespace {

// Reads an extended dialog template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items).
class TemplateReader {
 public:
  // The reader borrows the bytes, so they must outlive it. Every read moves one shared cursor,
  // which means callers must ask for the fields in exactly the order they are stored.
  TemplateReader(const unsigned char* data, size_t size) : data_(data), size_(size) {}
  bool ok() const { return ok_; }
  size_t at() const { return at_; }

  uint16_t Word() { return Read<uint16_t>(); }
  uint32_t Dword() { return Read<uint32_t>(); }
  int16_t Short() { return static_cast<int16_t>(Word()); }
  // Rounds the offset, counted from the template's start, up to a multiple of four: 29 becomes 32,
  // and 32 stays.
  void AlignDword() { at_ = (at_ + 3) & ~size_t{3}; }
  // A zero-ended UTF-16 text, as 8-bit text (the template holds ASCII only).
  std::string Text() {
    std::string out;
    // A read past the end returns 0 and clears ok_, so a text without its closing zero still ends
    // the loop.
    for (uint16_t c = Word(); ok_ && c != 0; c = Word()) out += static_cast<char>(c);
    return out;
  }
  // A name or an ordinal: 0xFFFF and a number, or a text; ordinals come back as "#n".
  std::string NameOrOrdinal() {
    // Peeks at both bytes without moving the cursor, since a text's first character must still be
    // there for Text(). With fewer than two bytes left it falls through to Text(), whose read then
    // records the failure.
    if (at_ + 2 <= size_ && data_[at_] == 0xFF && data_[at_ + 1] == 0xFF) {
      Word();
      return "#" + std::to_string(Word());
    }
    return Text();
  }
  void Skip(size_t n) {
    at_ += n;
    ok_ = ok_ && at_ <= size_;
  }

 private:
  template <class T>
  T Read() {
    T v{};
    // A failed read leaves the cursor where it is and yields zero. ok_ is never set back to true,
    // so one check after a run of reads covers them all.
    if (at_ + sizeof(T) > size_) {
      ok_ = false;
      return v;
    }
    // Copied rather than read through a cast pointer, because the cursor need not be aligned for
    // T.
    std::memcpy(&v, data_ + at_, sizeof(T));
    at_ += sizeof(T);
    return v;
  }
  const unsigned char* data_;
  size_t size_;
  size_t at_ = 0;
  bool ok_ = true;
};

// What the table's flags mean as the system's styles; every control is a visible child.
DWORD ExpectedStyle(const tk::ControlTemplate& row) {
  DWORD style = WS_CHILD | WS_VISIBLE;
  auto set = [&](uint32_t flag, DWORD bits) {
    if (row.style & flag) style |= bits;
  };
  set(tk::kGroup, WS_GROUP);
  set(tk::kTabStop, WS_TABSTOP);
  set(tk::kBorder, WS_BORDER);
  set(tk::kHScroll, WS_HSCROLL);
  set(tk::kVScroll, WS_VSCROLL);
  // The button, edit and static styles reuse the same low bits with different meanings, so a flag
  // is translated only under the kind it belongs to.
  switch (row.kind) {
    case tk::ControlKind::GroupBox:
    case tk::ControlKind::RadioButton:
    case tk::ControlKind::CheckBox:
    case tk::ControlKind::PushButton:
      // The button types are values of one field, not independent bits, so exactly one is chosen;
      // or-ing two would name a different type. kDefPush counts only for a push button.
      style |= row.kind == tk::ControlKind::GroupBox      ? BS_GROUPBOX
               : row.kind == tk::ControlKind::RadioButton ? BS_AUTORADIOBUTTON
               : row.kind == tk::ControlKind::CheckBox    ? BS_AUTOCHECKBOX
               : (row.style & tk::kDefPush)               ? BS_DEFPUSHBUTTON
                                                          : BS_PUSHBUTTON;
      set(tk::kPushLike, BS_PUSHLIKE);
      set(tk::kLeftText, BS_LEFTTEXT);
      set(tk::kAlignLeft, BS_LEFT);
      set(tk::kAlignCenter, BS_CENTER);
      set(tk::kVCenter, BS_VCENTER);
      break;
    case tk::ControlKind::Edit:
      set(tk::kMultiLine, ES_MULTILINE);
      set(tk::kReadOnly, ES_READONLY);
      set(tk::kAutoHScroll, ES_AUTOHSCROLL);
      set(tk::kWantReturn, ES_WANTRETURN);
      set(tk::kNumber, ES_NUMBER);
      break;
    case tk::ControlKind::Static:
      set(tk::kAlignCenter, SS_CENTER);
      break;
  }
  return style;
}

DWORD ExpectedExStyle(const tk::ControlTemplate& row) {
  DWORD ex = 0;
  if (row.ex_style & tk::kExClientEdge) ex |= WS_EX_CLIENTEDGE;
  if (row.ex_style & tk::kExDlgModalFrame) ex |= WS_EX_DLGMODALFRAME;
  if (row.ex_style & tk::kExTransparent) ex |= WS_EX_TRANSPARENT;
  return ex;
}

// The predefined class ordinals of the system's dialog manager.
std::string ExpectedClass(tk::ControlKind kind) {
  switch (kind) {
    case tk::ControlKind::Edit:
      return "#129";
    case tk::ControlKind::Static:
      return "#130";
    // Group boxes, radio buttons, check boxes and push buttons are all of the system's button
    // class and differ only in style.
    default:
      return "#128";
  }
}

// Walks the compiled template once from start to end. The expectations double as the parser:
// removing or reordering one shifts every later read.
TEST(Win32Template, CompiledDialogAgreesWithTheTableForEveryControl) {
  HINSTANCE self = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceExA(self, MAKEINTRESOURCEA(5) /* RT_DIALOG */,
                                MAKEINTRESOURCEA(res::IDD_ROLL_DIALOG),
                                MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
  ASSERT_NE(found, nullptr) << "no neutral-language dialog 102";
  const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(self, found)));
  TemplateReader r(data, SizeofResource(self, found));

  const tk::DialogTemplate& tmpl = res::kRollDialog;
  EXPECT_EQ(r.Word(), 1);       // version
  EXPECT_EQ(r.Word(), 0xFFFF);  // the extended form
  EXPECT_EQ(r.Dword(), 0u);     // help id
  EXPECT_EQ(r.Dword(), static_cast<DWORD>(WS_EX_APPWINDOW));
  EXPECT_EQ(r.Dword(), static_cast<DWORD>(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU |
                                          WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT));
  // Stops the test on a mismatch, because the loop below takes one stored item per table row.
  ASSERT_EQ(r.Word(), tmpl.controls.size());
  // Position, then size, in dialog units rather than pixels.
  EXPECT_EQ(r.Short(), 0);
  EXPECT_EQ(r.Short(), 0);
  EXPECT_EQ(r.Short(), 254);
  EXPECT_EQ(r.Short(), 210);
  EXPECT_EQ(r.NameOrOrdinal(), "");  // no menu
  EXPECT_EQ(r.NameOrOrdinal(), "");  // the standard dialog class
  EXPECT_EQ(r.Text(), std::string(tmpl.caption));
  // The font fields from here to the face name are stored only because the style includes
  // DS_SETFONT.
  EXPECT_EQ(r.Word(), 8);  // points
  EXPECT_EQ(r.Word(), 0);  // default weight
  // These two bytes are stepped over without being compared, to reach the face name.
  r.Skip(1);               // italic
  r.Skip(1);               // character set
  EXPECT_EQ(r.Text(), "Tahoma");

  for (const tk::ControlTemplate& row : tmpl.controls) {
    // Items start on four-byte boundaries, while the texts before them vary in length and can end
    // between two.
    r.AlignDword();
    const std::string where =
        "control " + std::to_string(row.id) + " \"" + std::string(row.caption) + "\"";
    EXPECT_EQ(r.Dword(), static_cast<DWORD>(row.help_id)) << where;
    EXPECT_EQ(r.Dword(), ExpectedExStyle(row)) << where;
    EXPECT_EQ(r.Dword(), ExpectedStyle(row)) << where;
    // Braces guarantee that the four reads run left to right; as ordinary function arguments they
    // could run in any order and mix up the fields.
    const tk::DlgRect rect{r.Short(), r.Short(), r.Short(), r.Short()};
    EXPECT_EQ(rect, row.rect) << where;
    // The extended form stores a 32-bit id. Comparing the low halves lets an id of -1 match
    // whether it was stored as 0xFFFF or 0xFFFFFFFF.
    EXPECT_EQ(r.Dword() & 0xFFFF, static_cast<DWORD>(row.id) & 0xFFFF) << where;
    EXPECT_EQ(r.NameOrOrdinal(), ExpectedClass(row.kind)) << where;
    EXPECT_EQ(r.NameOrOrdinal(), std::string(row.caption)) << where;
    // This word is the byte length of any creation data; with a nonzero length, those bytes would
    // come before the next item.
    EXPECT_EQ(r.Word(), 0) << where;  // no creation data
    // Ends the test at the first control that runs past the data, as later rows would only compare
    // zeros.
    ASSERT_TRUE(r.ok()) << where;
  }
}

TEST(Win32Template, IconGroupHoldsA32AndA16PixelImage) {
  HINSTANCE self = GetModuleHandleA(nullptr);
  for (int size : {32, 16}) {
    // Loaded without LR_SHARED, so the test owns the icon and destroys it below.
    HICON icon = static_cast<HICON>(
        LoadImageA(self, MAKEINTRESOURCEA(res::IDR_MAINFRAME), IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr) << size;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    // Only the width is compared: a black-and-white icon keeps two masks stacked in this bitmap,
    // which doubles its height.
    EXPECT_EQ(mask.bmWidth, size);
    DeleteObject(info.hbmMask);
    // GetIconInfo hands over copies of the bitmaps that the caller must delete; a black-and-white
    // icon has no colour bitmap.
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DestroyIcon(icon);
  }
}

// Reads the version resource back from the running test's own executable file, so it checks what
// was linked into this binary.
TEST(Win32Template, VersionBlockNamesTheProduct) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // VerQueryValueA returns pointers into block rather than copies, so block must stay alive and
  // unresized while fixed and value are used.
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  // Each half holds two 16-bit numbers, the first in the high word: 0x00010002 is 1.2, and the
  // zero below is the .0.0 after it.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010002u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwFileOS, 4u);
  char* value = nullptr;
  // The middle part of the path is the string table's key, language then code page in hex, and
  // must match the key the resource was built with.
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\000004e4\\ProductName",
                             reinterpret_cast<void**>(&value), &length));
  EXPECT_STREQ(value, "Pipdesk");
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\000004e4\\FileDescription",
                             reinterpret_cast<void**>(&value), &length));
  EXPECT_STREQ(value, "The truely random dice engine.");
}

}  // namespace
