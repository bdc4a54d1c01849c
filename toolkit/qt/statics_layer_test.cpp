// The frames and captions of a window, painted by one layer: what they route, how they
// repaint and what an assistive tool hears of them, on the Qt tests' own small template.
#include "toolkit/qt/statics_layer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPaintEvent>
#include <QTest>
#include <utility>
#include <vector>

#include "toolkit/qt/qt_site.h"
#include "toolkit/qt/sample_template.h"

namespace tk::qt {
namespace {

using namespace testing;

// Notes every event but paints, which take their usual way.
class NotingDialog : public CDialog {
 public:
  NotingDialog() : CDialog(kSampleDialog, nullptr) {}
  std::vector<int> seen;  // the ids of the events

 protected:
  bool OnEvent(Event event, int id, HICON*) override {
    if (event == Event::Paint) return false;
    seen.push_back(id);
    return true;
  }
};

class SampleStatics : public ::testing::Test {
 protected:
  void SetUp() override {
    site_.reset(static_cast<QtSite*>(platform_.CreateSite(kSampleDialog, dialog_).release()));
    ASSERT_NE(site_, nullptr);
    dialog_.Attach(*site_);
    site_->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(site_->window()));
  }
  void TearDown() override {
    dialog_.Detach();
    site_.reset();
  }
  size_t IndexOf(int id) const { return static_cast<size_t>(IndexOfId(kSampleDialog, id)); }
  Control& ControlOf(int id) { return site_->At(IndexOf(id)); }
  QRect Place(int id) const {
    return ToQRect(kSampleDialog.controls[IndexOf(id)].rect, site_->base_units());
  }
  // The frame or caption `id` as assistive tools see it.
  QAccessibleInterface* AccessibleItem(int id) const {
    QAccessibleInterface* layer = QAccessible::queryAccessibleInterface(site_->statics());
    for (int i = 0; layer && i < layer->childCount(); ++i)
      if (&site_->statics()->Row(static_cast<size_t>(i)) == &kSampleDialog.controls[IndexOf(id)])
        return layer->child(i);
    ADD_FAILURE() << "no item for " << id;
    return nullptr;
  }

  QtPlatform platform_;
  NotingDialog dialog_;
  std::unique_ptr<QtSite> site_;
};

// Collects the regions that `widget` paints.
class PaintWatcher : public QObject {
 public:
  explicit PaintWatcher(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// A caption set, greyed or hidden is painted so at once, and assistive tools follow.
TEST_F(SampleStatics, ACaptionRepaintsAsItChanges) {
  QCoreApplication::processEvents();
  PaintWatcher watcher(site_->statics());
  // Processes the window's pending updates; true when the caption was painted again.
  const auto repainted = [&watcher](const QRect& r) {
    watcher.painted = QRegion();
    QCoreApplication::processEvents();
    return watcher.painted.contains(r);
  };
  const QRect place = Place(kSampleCaption);
  const auto picture = [this, place] { return site_->window()->grab(place).toImage(); };
  const auto dark = [](const QImage& image) {
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) pixels += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return pixels;
  };
  Control& caption = ControlOf(kSampleCaption);
  const CString first(kSampleDialog.controls[IndexOf(kSampleCaption)].caption);
  const QImage before = picture();
  ASSERT_GT(dark(before), 0) << "the caption's letters";

  caption.SetText("o");
  EXPECT_TRUE(repainted(place));
  EXPECT_NE(picture(), before);
  caption.SetText(first);
  EXPECT_TRUE(repainted(place));
  EXPECT_EQ(picture(), before);
  caption.SetText(first);
  EXPECT_FALSE(repainted(place)) << "the same text again";

  caption.SetEnabled(false);
  EXPECT_TRUE(repainted(place));
  EXPECT_EQ(dark(picture()), 0) << "greyed";
  EXPECT_TRUE(AccessibleItem(kSampleCaption)->state().disabled);
  caption.SetEnabled(true);
  EXPECT_TRUE(repainted(place));

  caption.SetVisible(false);
  EXPECT_TRUE(repainted(place));
  const QImage hidden = picture();
  EXPECT_EQ(dark(hidden), 0);
  EXPECT_EQ(hidden.pixel(0, 0), site_->window()->palette().color(QPalette::Window).rgb());
  EXPECT_TRUE(AccessibleItem(kSampleCaption)->state().invisible);
  EXPECT_FALSE(caption.Visible());
  caption.SetVisible(true);
  EXPECT_EQ(picture(), before);

  // A point on the caption is the caption for assistive tools.
  QAccessibleInterface* layer = QAccessible::queryAccessibleInterface(site_->statics());
  const QPoint middle = site_->window()->mapToGlobal(place.center());
  EXPECT_EQ(layer->childAt(middle.x(), middle.y()), AccessibleItem(kSampleCaption));
  EXPECT_GE(layer->indexOfChild(AccessibleItem(kSampleCaption)), 0);
}

// Clicks on a frame's caption strip or on a caption reach no handler.
TEST_F(SampleStatics, FramesAndCaptionsRouteNothing) {
  QTest::mouseClick(site_->window(), Qt::LeftButton, {},
                    Place(kSampleFrame).topLeft() + QPoint(2, 3));
  QTest::mouseClick(site_->window(), Qt::LeftButton, {}, Place(kSampleCaption).center());
  EXPECT_TRUE(dialog_.seen.empty());
}

// What a listener hears of the statics layer: (event, the item's name).
std::vector<std::pair<QAccessible::Event, QString>> g_heard;

void Listen(const QAccessibleEvent& event) {
  QAccessibleInterface* item = event.accessibleInterface();
  g_heard.emplace_back(event.type(), item ? item->text(QAccessible::Name) : QString());
}

// Listens to the statics layers for as long as it lives.
class Listening {
 public:
  Listening() : before_(StaticsLayer::SetListener(Listen)) { g_heard.clear(); }
  ~Listening() { StaticsLayer::SetListener(before_); }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

 private:
  StaticsLayer::Listener before_;
};

// Each change of a frame or caption is announced once, as a widget's change would be; a
// change to what it already is is not.
TEST_F(SampleStatics, AnnouncesEachChangeOfAFrameOrCaptionOnce) {
  Listening tool;
  Control& caption = ControlOf(kSampleCaption);
  Control& frame = ControlOf(kSampleFrame);
  caption.SetText("each roll");
  caption.SetText("each roll");
  caption.SetVisible(false);
  caption.SetVisible(false);
  caption.SetVisible(true);
  frame.SetEnabled(false);
  frame.SetEnabled(false);
  frame.SetEnabled(true);
  frame.SetVisible(false);
  using E = QAccessible::Event;
  const std::vector<std::pair<E, QString>> expected = {
      {E::NameChanged, "each roll"}, {E::ObjectHide, "each roll"}, {E::ObjectShow, "each roll"},
      {E::StateChanged, "Sides:"},   {E::StateChanged, "Sides:"},  {E::ObjectHide, "Sides:"},
  };
  EXPECT_EQ(g_heard, expected);
}

}  // namespace
}  // namespace tk::qt
