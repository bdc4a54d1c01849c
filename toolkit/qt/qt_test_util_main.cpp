// One QApplication for the whole test run, made before the first test and gone after the last.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "text/locale_test_util.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "qt_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The application takes the C library's locale from the environment, so these tests run under
// the locale a run asks for.
TEST(QtApplication, RunsUnderTheEnvironmentsLocale) {
  locale_test::ExpectTheAskedDecimalPoint();
}

}  // namespace
