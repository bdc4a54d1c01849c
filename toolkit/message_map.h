// Message-map style routing: a static table of (event kind, first id, last id, handler) that
// hands each event to one handler of the dialog class.
#pragma once

#include <span>

#include "toolkit/types.h"

namespace tk {

// The events the layer routes.
enum class Event {
  Clicked,        // a button was clicked (BN_CLICKED)
  Changed,        // the user changed an edit's text (EN_CHANGE)
  Command,        // a command: IDCANCEL from Esc or the close button, ID_HELP from F1
  Paint,          // the window needs painting (WM_PAINT); id 0
  QueryDragIcon,  // the icon to show while the minimised window is dragged; id 0
};

// One row of a routing table for dialog class T. `query` is set instead of `handler` for
// QueryDragIcon rows.
template <class T>
struct MessageEntry {
  Event event;
  int first_id;
  int last_id;
  void (T::*handler)();
  HICON (T::*query)() = nullptr;
};

// Runs the first row of `map` that matches (event, id) on `self`. Returns false when no row
// matches; `icon` receives a query row's answer.
template <class T>
bool RouteThrough(std::span<const MessageEntry<T>> map, T& self, Event event, int id, HICON* icon) {
  for (const MessageEntry<T>& row : map) {
    if (row.event != event || id < row.first_id || id > row.last_id) continue;
    if (row.query) {
      HICON answer = (self.*row.query)();
      if (icon) *icon = answer;
    } else if (row.handler) {
      (self.*row.handler)();
    }
    return true;
  }
  return false;
}

}  // namespace tk
