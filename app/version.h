// The program's version block as data: the numbers that identify this build of pipdesk
// (1.2.0.0) and its string table, written once here and turned into a desktop entry, an
// AppStream record and a Windows version resource by the packaging generator.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace res {

// One entry of the string table, e.g. {"ProductName", "Pipdesk"}.
struct VersionString {
  std::string_view key;
  std::string_view value;
};

// The fixed part of the version block, the string table and the translation.
struct VersionBlock {
  std::array<uint16_t, 4> file_version;     // 1.2.0.0
  std::array<uint16_t, 4> product_version;  // 1.2.0.0
  uint32_t flags_mask;                      // 0x3F: every flag bit is meaningful
  uint32_t flags;                           // 0: a release build, no debug or pre-release flag
  uint32_t os;                              // 4: 32-bit Windows
  uint32_t file_type;                       // 1: an application
  uint32_t file_subtype;                    // 0
  uint64_t file_date;                       // 0: no date
  std::string_view string_table_key;        // "000004e4": neutral language, code page 1252
  std::span<const VersionString> strings;   // in the order they are stored
  uint16_t language;                        // 0x0000, neutral
  uint16_t code_page;                       // 0x04E4, 1252
};

// pipdesk's version block.
extern const VersionBlock kVersionInfo;

// The value stored under `key` in kVersionInfo's string table, or "" when there is none.
std::string_view VersionValue(std::string_view key);

// The maker's name, the CompanyName entry: "Pipdice project".
inline constexpr std::string_view kMakerName = "Pipdice project";

}  // namespace res
