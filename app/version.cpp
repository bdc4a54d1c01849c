/*
 * Fills the version block at compile time and answers lookups by a linear, case-sensitive search;
 * the block only views the array of strings, so that array needs static storage.
 */
#include "app/version.h"

#include "text/notice.h"

namespace res {
namespace {

constexpr std::array<VersionString, 5> kStrings = {{
    {"CompanyName", kMakerName},
    {"LegalCopyright", text::kMakerNotice},
    {"FileDescription", "The truely random dice engine."},
    {"FileVersion", "1.2"},
    {"ProductName", "Pipdesk"},
}};

}  // namespace

constinit const VersionBlock kVersionInfo{
    .file_version = {1, 2, 0, 0},
    .product_version = {1, 2, 0, 0},
    .flags_mask = 0x3F,
    .flags = 0,
    .os = 4,
    .file_type = 1,
    .file_subtype = 0,
    .file_date = 0,
    .string_table_key = "000004e4",
    .strings = kStrings,
    .language = 0x0000,
    .code_page = 0x04E4,
};

std::string_view VersionValue(std::string_view key) {
  for (const VersionString& s : kVersionInfo.strings)
    if (s.key == key) return s.value;
  // An empty value stored under a key would look the same as an absent key.
  return {};
}

}  // namespace res
