#include "toolkit/qt/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePlace, CentresAFrameThatFitsAndKeepsTheTopLeftOfOneThatDoesNot) {
  struct Case {
    QRect available;
    QSize frame;
    QPoint place;
  };
  const Case cases[] = {
      {{0, 0, 1024, 768}, {500, 400}, {262, 184}},       // fits: centred
      {{0, 0, 1024, 768}, {1024, 768}, {0, 0}},          // exactly the area
      {{0, 0, 1024, 768}, {501, 401}, {261, 183}},       // an odd pixel left over goes right/down
      {{0, 24, 1024, 744}, {900, 710}, {62, 41}},        // a panel along the top
      {{64, 0, 960, 768}, {900, 700}, {94, 34}},         // a dock on the left
      {{1024, 0, 1280, 1024}, {500, 400}, {1414, 312}},  // the second screen
      {{0, 0, 1024, 768}, {1400, 400}, {0, 184}},        // too wide: left edge, still centred down
      {{0, 0, 1024, 768}, {600, 1100}, {212, 0}},        // too high: title bar at the top
      {{0, 24, 1024, 744}, {1350, 1050}, {0, 24}},       // neither: top left of the area
  };
  for (const Case& c : cases) {
    const QPoint place = tk::qt::FramePlace(c.available, c.frame);
    EXPECT_EQ(place, c.place) << c.frame.width() << "x" << c.frame.height() << " -> " << place.x()
                              << "," << place.y();
  }
}

}  // namespace
