// The routing table of the dice panel: it hands clicks and edit changes to the panel's
// handlers, and the paint and drag-icon requests to the window side.
#include <array>

#include "panel/resource.h"
#include "panel/roll_dlg.h"

using namespace dlg;

namespace {

using Entry = tk::MessageEntry<CRollDlg>;
using tk::Event;

// Paint and drag-icon rows, 52 parameter rows, roll, clear and six check box rows.
constexpr size_t kRouteCount = 2 + 52 + 1 + 1 + 6;

constexpr Entry Click(int id, void (CRollDlg::*handler)()) {
  return Entry{Event::Clicked, id, id, handler};
}

// One row per control: every event names exactly one id, so no pair occurs twice.
constexpr std::array<Entry, kRouteCount> BuildRoutes() {
  std::array<Entry, kRouteCount> rows{};
  size_t n = 0;
  rows[n++] = Entry{Event::Paint, 0, 0, &CRollDlg::OnPaint};
  rows[n++] = Entry{Event::QueryDragIcon, 0, 0, nullptr, &CRollDlg::OnQueryDragIcon};
  // The per-die "+" button and the per-die addend, count and size columns.
  for (int id = IDC_DIE_PLUS; id <= IDC_SIZE_LAST; ++id)
    rows[n++] = Click(id, &CRollDlg::OnParamChange);
  for (int id = IDC_ROLL_ADD_FIRST; id <= IDC_ROLL_ADD_LAST; ++id)
    rows[n++] = Click(id, &CRollDlg::OnParamChange);
  for (int id : {IDC_DIE_MINUS, IDC_ROLL_PLUS, IDC_ROLL_MINUS})
    rows[n++] = Click(id, &CRollDlg::OnParamChange);
  for (int id : {IDC_SIZE_MULT, IDC_COUNT_MULT})
    rows[n++] = Entry{Event::Changed, id, id, &CRollDlg::OnParamChange};
  rows[n++] = Click(IDC_ROLL, &CRollDlg::OnRoll);
  rows[n++] = Click(IDC_CLEAR, &CRollDlg::OnClear);
  for (int id : {IDC_SIZE_MULT_ON, IDC_COUNT_MULT_ON, IDC_SIZE_COL_ON, IDC_COUNT_COL_ON,
                 IDC_DIE_ADD_COL_ON, IDC_ROLL_ADD_COL_ON})
    rows[n++] = Click(id, &CRollDlg::OnColumnToggle);
  return rows;
}

constexpr std::array<Entry, kRouteCount> kRoutes = BuildRoutes();

}  // namespace

std::span<const tk::MessageEntry<CRollDlg>> CRollDlg::MessageMap() {
  return kRoutes;
}

bool CRollDlg::OnEvent(tk::Event event, int id, tk::HICON* icon) {
  return tk::RouteThrough(MessageMap(), *this, event, id, icon);
}
