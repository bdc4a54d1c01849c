// The Qt realisation's controls held to the contract that every realisation keeps.
#include "toolkit/qt/qt_controls.h"

#include <gtest/gtest.h>

#include "toolkit/control_contract_test_util.h"
#include "toolkit/qt/qt_site.h"

namespace tk::qt {
namespace {

TEST(ControlContract, QtRealisationKeepsIt) {
  QtPlatform platform;
  tk::testing::ExpectControlContract(platform);
}

}  // namespace
}  // namespace tk::qt
