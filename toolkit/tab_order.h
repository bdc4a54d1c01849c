// The keyboard model every realisation keeps: which controls Tab visits and in what order,
// where the arrow keys go inside a radio group, and which control has the focus first. The
// template's flags are read as the system's dialog manager reads them (a radio group is one
// stop, entered at its chosen button), with one difference: frames and captions never take
// the focus, whatever their flags, since they act on nothing and show no focus mark.
#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/site.h"
#include "toolkit/template.h"

namespace tk {

// What moving the focus needs to know of one control.
struct FocusState {
  bool usable = true;    // shown and enabled
  bool checked = false;  // a radio button's check
};

// The index that stands for "no control".
inline constexpr size_t kNoControl = static_cast<size_t>(-1);

// The states of every control of `site`, in template order.
std::vector<FocusState> FocusStatesOf(DialogSite& site);

// True for a control that can hold the focus at all: buttons and edits, never a frame or a
// caption.
bool TakesFocus(const ControlTemplate& row);

// The tab stops, in template order: every usable control with kTabStop that takes the focus,
// and for a radio group with a kTabStop button one stop only, at its checked usable button or,
// with none checked, its first usable one. Sizes 2..100 with "6" chosen, then Roll 'em: the
// stops are "6" and Roll 'em.
std::vector<size_t> TabStops(const DialogTemplate& tmpl, const std::vector<FocusState>& states);

// Where Tab (`forward`) or Shift+Tab goes from control `from`, wrapping at either end: the
// next stop after (or before) `from`, a radio group counting as one place. From kNoControl
// Tab gives the first stop and Shift+Tab the last. kNoControl when there is no stop.
size_t NextTabStop(const DialogTemplate& tmpl, const std::vector<FocusState>& states, size_t from,
                   bool forward);

// The radio button that Down or Right (`forward`), Up or Left moves to and chooses from radio
// button `button`: the next usable radio button of its group, wrapping ("100" Down gives
// "2"); kNoControl when `button` is no radio button or its group has no other usable one.
size_t ArrowTarget(const DialogTemplate& tmpl, const std::vector<FocusState>& states, size_t button,
                   bool forward);

// The control that has the focus when the window shows: the first tab stop (the chosen size
// button of a dice panel), kNoControl when there is none.
size_t FirstFocus(const DialogTemplate& tmpl, const std::vector<FocusState>& states);

}  // namespace tk
