// The window side of the dice panel: initialisation, the icon while minimised and the routing
// table that hands clicks and edit changes to the panel's handlers.
#include <array>

#include "dialog/resource.h"
#include "engine/engine.h"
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

tk::BOOL CRollDlg::OnInitDialog() {
  tk::CDialog::OnInitDialog();
  if (tk::DialogSite* window = site()) {
    window->SetIcon(m_hIcon, tk::ICON_BIG);
    window->SetIcon(m_hIcon, tk::ICON_SMALL);
  }
  OnColumnToggle();
  dice::srand(static_cast<uint32_t>(dice::MakeSeed()));
  UpdateData(tk::FALSE);
  return tk::TRUE;
}

int CRollDlg::IconOrigin(int client_extent, int icon_extent) {
  // In 64 bits, so that no pair of extents can overflow; the result always fits.
  const int64_t twice = int64_t{client_extent} - icon_extent + 1;
  return static_cast<int>(twice / 2);
}

void CRollDlg::OnPaint() {
  tk::DialogSite* window = site();
  if (!window) return;
  if (!window->IsIconic()) {
    window->DefaultPaint();
    return;
  }
  window->EraseIconBackground();
  const tk::PixelSize icon = window->SystemIconSize();
  const tk::PixelSize client = window->ClientSize();
  window->DrawIcon(IconOrigin(client.width, icon.width), IconOrigin(client.height, icon.height),
                   m_hIcon);
}

tk::HICON CRollDlg::OnQueryDragIcon() {
  return m_hIcon;
}
