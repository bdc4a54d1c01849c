#include "toolkit/message_map.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/icon.h"

namespace {

using tk::Event;

const tk::IconResource kIconGroup{7, {}};
const tk::HICON kIcon = &kIconGroup;

// A handler owner that notes which handler ran.
struct Owner {
  std::string log;
  void First() { log += "first;"; }
  void Second() { log += "second;"; }
  void Change() { log += "change;"; }
  tk::HICON Icon() {
    log += "icon;";
    return kIcon;
  }
};

const tk::MessageEntry<Owner> kMap[] = {
    {Event::Clicked, 10, 19, &Owner::First},
    {Event::Clicked, 15, 15, &Owner::Second},  // shadowed by the range above
    {Event::Clicked, 25, 25, &Owner::Second},
    {Event::Changed, 10, 10, &Owner::Change},
    {Event::QueryDragIcon, 0, 0, nullptr, &Owner::Icon},
};

TEST(RouteThrough, RunsTheFirstRowMatchingKindAndIdRange) {
  struct Case {
    Event event;
    int id;
    bool routed;
    const char* log;
  } cases[] = {
      {Event::Clicked, 10, true, "first;"},   // first id of the range
      {Event::Clicked, 19, true, "first;"},   // last id of the range
      {Event::Clicked, 15, true, "first;"},   // the earlier row wins over the exact one
      {Event::Clicked, 9, false, ""},         // just below the range
      {Event::Clicked, 20, false, ""},        // just above it
      {Event::Clicked, 25, true, "second;"},  // a single-id row
      {Event::Changed, 10, true, "change;"},  // same id, other kind, other row
      {Event::Changed, 11, false, ""},        // a click range does not catch changes
      {Event::Paint, 0, false, ""},          {Event::Command, 10, false, ""},
  };
  for (const Case& c : cases) {
    Owner owner;
    tk::HICON icon = nullptr;
    EXPECT_EQ(tk::RouteThrough<Owner>(kMap, owner, c.event, c.id, &icon), c.routed) << c.id;
    EXPECT_EQ(owner.log, c.log) << c.id;
    EXPECT_EQ(icon, nullptr) << c.id;
  }
}

TEST(RouteThrough, AQueryRowHandsBackItsAnswer) {
  Owner owner;
  tk::HICON icon = nullptr;
  EXPECT_TRUE(tk::RouteThrough<Owner>(kMap, owner, Event::QueryDragIcon, 0, &icon));
  EXPECT_EQ(icon, kIcon);
  EXPECT_EQ(owner.log, "icon;");
  // Without a place for the answer the query still runs and nothing is written.
  EXPECT_TRUE(tk::RouteThrough<Owner>(kMap, owner, Event::QueryDragIcon, 0, nullptr));
  EXPECT_EQ(owner.log, "icon;icon;");
}

}  // namespace
