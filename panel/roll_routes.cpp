// The routing table of the dice panel: it hands clicks and edit changes to the panel's
// handlers, and the paint and drag-icon requests to the window side.
#include "panel/resource.h"
#include "panel/roll_dlg.h"

using namespace res;

namespace {

using tk::Event;
using Dlg = CRollDlg;

// One row per (event, id range); no pair of event and id occurs in two rows, so the order of
// the rows carries no meaning. Ids outside every row reach the dialog's own handling.
// clang-format off
constexpr tk::MessageEntry<CRollDlg> kRoutes[] = {
    // event                first id            last id             handler
    {Event::Paint,          0,                  0,                  &Dlg::OnPaint},
    {Event::QueryDragIcon,  0,                  0,                  nullptr, &Dlg::OnQueryDragIcon},
    // The per-die "+" button and the per-die addend, count and size columns.
    {Event::Clicked,        IDC_DIE_PLUS,       IDC_SIZE_LAST,      &Dlg::OnParamChange},
    {Event::Clicked,        IDC_ROLL_ADD_FIRST, IDC_ROLL_ADD_LAST,  &Dlg::OnParamChange},
    // The per-die "-" and the per-roll "+" and "-".
    {Event::Clicked,        IDC_DIE_MINUS,      IDC_ROLL_MINUS,     &Dlg::OnParamChange},
    // The size and count multiplier edits.
    {Event::Changed,        IDC_SIZE_MULT,      IDC_COUNT_MULT,     &Dlg::OnParamChange},
    {Event::Clicked,        IDC_ROLL,           IDC_ROLL,           &Dlg::OnRoll},
    {Event::Clicked,        IDC_CLEAR,          IDC_CLEAR,          &Dlg::OnClear},
    // The two multiplier checks, the size column's Enable and the other three Enables.
    {Event::Clicked,        IDC_SIZE_MULT_ON,   IDC_COUNT_MULT_ON,  &Dlg::OnColumnToggle},
    {Event::Clicked,        IDC_SIZE_COL_ON,    IDC_SIZE_COL_ON,    &Dlg::OnColumnToggle},
    {Event::Clicked,        IDC_COUNT_COL_ON,   IDC_ROLL_ADD_COL_ON, &Dlg::OnColumnToggle},
};
// clang-format on

// The ranges above lean on these runs of consecutive ids.
static_assert(IDC_DIE_PLUS + 1 == IDC_DIE_ADD_FIRST && IDC_DIE_ADD_LAST + 1 == IDC_COUNT_FIRST &&
              IDC_COUNT_LAST + 1 == IDC_SIZE_FIRST);
static_assert(IDC_DIE_MINUS + 1 == IDC_ROLL_PLUS && IDC_ROLL_PLUS + 1 == IDC_ROLL_MINUS);
static_assert(IDC_SIZE_MULT + 1 == IDC_COUNT_MULT && IDC_SIZE_MULT_ON + 1 == IDC_COUNT_MULT_ON);
static_assert(IDC_COUNT_COL_ON + 1 == IDC_DIE_ADD_COL_ON &&
              IDC_DIE_ADD_COL_ON + 1 == IDC_ROLL_ADD_COL_ON);

}  // namespace

std::span<const tk::MessageEntry<CRollDlg>> CRollDlg::MessageMap() {
  return kRoutes;
}

bool CRollDlg::OnEvent(tk::Event event, int id, tk::HICON* icon) {
  return tk::RouteThrough(MessageMap(), *this, event, id, icon);
}
