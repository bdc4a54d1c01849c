// The Win32 realisation on a small template of its own: it keeps the contract of Control that
// the memory and Qt realisations keep (an edit's SetText reports one Changed event, multi-line
// ones too, nothing else set by the program reports, an exchange stays silent).
#include "toolkit/win32/win32_site.h"

#include <gtest/gtest.h>

#include "toolkit/control_contract_test_util.h"

namespace {

TEST(ControlContract, Win32RealisationKeepsIt) {
  tk::win32::Win32Platform platform;
  tk::testing::ExpectControlContract(platform);
}

}  // namespace
