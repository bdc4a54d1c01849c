// The Qt realisation's controls held to the contract that every realisation keeps: before the
// window shows, when a control is still a stand-in, and on the widgets of a shown window.
#include "toolkit/qt/qt_controls.h"

#include <gtest/gtest.h>

#include "toolkit/control_contract_test_util.h"
#include "toolkit/qt/qt_site.h"

namespace tk::qt {
namespace {

// Qt windows that are up as soon as they are made, so that every control has its widget.
class ShownQtPlatform : public Platform {
 public:
  std::unique_ptr<DialogSite> CreateSite(const DialogTemplate& tmpl, CDialog& dialog) override {
    std::unique_ptr<DialogSite> site = platform_.CreateSite(tmpl, dialog);
    if (site) static_cast<QtSite&>(*site).window()->show();
    return site;
  }

 private:
  QtPlatform platform_;
};

TEST(ControlContract, QtRealisationKeepsItBeforeTheWindowShows) {
  QtPlatform platform;
  tk::testing::ExpectControlContract(platform);
}

TEST(ControlContract, QtRealisationKeepsItOnAShownWindow) {
  ShownQtPlatform platform;
  tk::testing::ExpectControlContract(platform);
}

}  // namespace
}  // namespace tk::qt
