#include "panel/roll_dlg.h"

#include <array>

#include "engine/engine.h"
#include "panel/multiplier.h"
#include "panel/params_line.h"
#include "panel/resource.h"
#include "panel/results_text.h"
#include "panel/roll_template.h"
#include "text/to_int.h"
#include "toolkit/icon.h"

using namespace res;

namespace {

// The multiplier text the panel starts with.
constexpr const char* kDefaultMultiplier = "1";
constexpr const char* kLimitCaption = "Oh Oh";
constexpr const char* kCountLimitMessage =
    "Dice Number Multiplier must be between 1 and 250\n"
    "Remember you can use a larger base number to increase the range.";
constexpr const char* kSizeLimitMessage =
    "Dice Multiplier must be between 1 and 250\n"
    "Remember you can use a larger base die size to increase the range.";

}  // namespace

CRollDlg::CRollDlg(tk::CWnd* pParent) : tk::CDialog(kRollDialog, pParent) {
  SetDefaults();
  m_hIcon = tk::LoadIcon(IDR_MAINFRAME);
}

CRollDlg::~CRollDlg() = default;

void CRollDlg::SetDefaults() {
  m_strSizeMult = tk::CString(kDefaultMultiplier);
  m_strCountMult = tk::CString(kDefaultMultiplier);
  m_strParams = tk::CString(panel::kDefaultParamsLine);
  m_strResults.clear();
  m_nRollAdd = 0;
  m_nDieAdd = 0;
  m_nCount = 0;
  m_nSize = 3;
  m_nDieSign = 0;
  m_nRollSign = 0;
  m_bSizeMult = 0;
  m_bCountMult = 0;
  m_bDieAddCol = 0;
  m_bSizeCol = 1;
  m_bCountCol = 1;
  m_bRollAddCol = 0;
}

void CRollDlg::DoDataExchange(tk::CDataExchange* pDX) {
  tk::CDialog::DoDataExchange(pDX);
  tk::DDX_Text(pDX, IDC_SIZE_MULT, m_strSizeMult);
  tk::DDX_Text(pDX, IDC_COUNT_MULT, m_strCountMult);
  tk::DDX_Text(pDX, IDC_PARAMS, m_strParams);
  tk::DDX_Text(pDX, IDC_RESULTS, m_strResults);
  tk::DDX_Radio(pDX, IDC_ROLL_ADD_FIRST, m_nRollAdd);
  tk::DDX_Radio(pDX, IDC_DIE_ADD_FIRST, m_nDieAdd);
  tk::DDX_Radio(pDX, IDC_COUNT_FIRST, m_nCount);
  tk::DDX_Radio(pDX, IDC_SIZE_FIRST, m_nSize);
  // The per-roll sign is exchanged before the per-die sign.
  tk::DDX_Radio(pDX, IDC_ROLL_PLUS, m_nRollSign);
  tk::DDX_Radio(pDX, IDC_DIE_PLUS, m_nDieSign);
  tk::DDX_Check(pDX, IDC_SIZE_MULT_ON, m_bSizeMult);
  tk::DDX_Check(pDX, IDC_COUNT_MULT_ON, m_bCountMult);
  tk::DDX_Check(pDX, IDC_DIE_ADD_COL_ON, m_bDieAddCol);
  tk::DDX_Check(pDX, IDC_SIZE_COL_ON, m_bSizeCol);
  tk::DDX_Check(pDX, IDC_COUNT_COL_ON, m_bCountCol);
  tk::DDX_Check(pDX, IDC_ROLL_ADD_COL_ON, m_bRollAddCol);
}

int32_t CRollDlg::CaptionValue(int first_id, int index) {
  tk::CString caption;
  if (tk::CWnd* item = GetDlgItem(first_id + index)) item->GetWindowText(caption);
  return text::AtoiWrap(caption);
}

void CRollDlg::OnRoll() {
  UpdateData(tk::TRUE);
  const int32_t size_caption = CaptionValue(IDC_SIZE_FIRST, m_nSize);
  const int32_t die_caption = CaptionValue(IDC_DIE_ADD_FIRST, m_nDieAdd);
  const int32_t count_caption = CaptionValue(IDC_COUNT_FIRST, m_nCount);
  const int32_t roll_caption = CaptionValue(IDC_ROLL_ADD_FIRST, m_nRollAdd);
  // The parameters line rewrites a multiplier above the limit to 250; should one get here all
  // the same, the roll uses 250 as the line would, rather than throwing millions of dice.
  const int64_t size =
      panel::Scaled(panel::LimitedMultiplier(panel::MultiplierValue(m_strSizeMult)), size_caption);
  const int64_t count = panel::Scaled(
      panel::LimitedMultiplier(panel::MultiplierValue(m_strCountMult)), count_caption);
  const int64_t die_add = m_nDieSign != 0 ? -int64_t{die_caption} : die_caption;
  const int64_t roll_add = m_nRollSign != 0 ? -int64_t{roll_caption} : roll_caption;
  const int sides = panel::DieSides(size);
  m_strResults = panel::ResultsText(panel::DiceCount(count), roll_add,
                                    [&] { return dice::RollDie(sides) + die_add; });
  UpdateData(tk::FALSE);
  // Heard where the focus stays: the total and the average, never the thousands of values.
  Announce(panel::ResultsSummary(m_strResults));
}

int64_t CRollDlg::LimitedProduct(tk::CString& multiplier, int32_t caption, const char* message) {
  if (!panel::AboveLimit(panel::MultiplierValue(multiplier)))
    return panel::Scaled(panel::MultiplierValue(multiplier), caption);
  multiplier = "250";
  const int64_t product = panel::Scaled(panel::kMultiplierLimit, caption);
  MessageBox(message, kLimitCaption, tk::MB_OK);
  return product;
}

void CRollDlg::OnParamChange() {
  UpdateData(tk::TRUE);
  const int32_t size_caption = CaptionValue(IDC_SIZE_FIRST, m_nSize);
  const int32_t die_caption = CaptionValue(IDC_DIE_ADD_FIRST, m_nDieAdd);
  const int32_t count_caption = CaptionValue(IDC_COUNT_FIRST, m_nCount);
  const int32_t roll_caption = CaptionValue(IDC_ROLL_ADD_FIRST, m_nRollAdd);
  // The count multiplier is checked first, so its message comes before the size's.
  const int64_t count = LimitedProduct(m_strCountMult, count_caption, kCountLimitMessage);
  const int64_t size = LimitedProduct(m_strSizeMult, size_caption, kSizeLimitMessage);
  // The line names the dice the roll throws: none for a count of 0 or less, one-sided dice
  // for a size of 0 or less.
  m_strParams = panel::ParamsLine(panel::DiceCount(count), panel::DieSides(size),
                                  {die_caption, m_nDieSign != 0}, {roll_caption, m_nRollSign != 0});
  UpdateData(tk::FALSE);
}

void CRollDlg::Show(int id, bool on) {
  if (tk::CWnd* item = GetDlgItem(id)) item->ShowWindow(on ? tk::SW_SHOW : tk::SW_HIDE);
}

void CRollDlg::ShowRange(int first, int last, bool on) {
  for (int id = first; id <= last; ++id) Show(id, on);
}

void CRollDlg::Enable(int id, bool on) {
  if (tk::CWnd* item = GetDlgItem(id)) item->EnableWindow(on ? tk::TRUE : tk::FALSE);
}

namespace {

// One column visibility rule: the flag it follows, the controls it shows or hides (a run of
// ids, then up to two more) and the controls it enables or disables. 0 marks an unused slot.
struct ColumnRule {
  int CRollDlg::*flag;
  int first_shown, last_shown;
  std::array<int, 2> more_shown;
  std::array<int, 2> enabled;
};

// In the order they are applied: the per-roll column's rule comes before the per-die one's.
constexpr ColumnRule kColumnRules[] = {
    {&CRollDlg::m_bSizeMult, IDC_SIZE_MULT, IDC_SIZE_MULT, {0, 0}, {IDC_SIZE_MULT_FRAME, 0}},
    {&CRollDlg::m_bCountMult, IDC_COUNT_MULT, IDC_COUNT_MULT, {0, 0}, {IDC_COUNT_MULT_FRAME, 0}},
    {&CRollDlg::m_bSizeCol,
     IDC_SIZE_FIRST,
     IDC_SIZE_LAST,
     {0, 0},
     {IDC_SIZE_FRAME, IDC_SIZE_CAPTION}},
    {&CRollDlg::m_bCountCol,
     IDC_COUNT_FIRST,
     IDC_COUNT_LAST,
     {0, 0},
     {IDC_COUNT_FRAME, IDC_COUNT_CAPTION}},
    {&CRollDlg::m_bRollAddCol,
     IDC_ROLL_ADD_FIRST,
     IDC_ROLL_ADD_LAST,
     {IDC_ROLL_PLUS, IDC_ROLL_MINUS},
     {IDC_ROLL_ADD_FRAME, IDC_ROLL_ADD_CAPTION}},
    {&CRollDlg::m_bDieAddCol,
     IDC_DIE_ADD_FIRST,
     IDC_DIE_ADD_LAST,
     {IDC_DIE_PLUS, IDC_DIE_MINUS},
     {IDC_DIE_ADD_FRAME, IDC_DIE_ADD_CAPTION}},
};

}  // namespace

void CRollDlg::OnColumnToggle() {
  UpdateData(tk::TRUE);
  for (const ColumnRule& rule : kColumnRules) {
    const bool on = this->*rule.flag == 1;
    ShowRange(rule.first_shown, rule.last_shown, on);
    for (int id : rule.more_shown)
      if (id != 0) Show(id, on);
    for (int id : rule.enabled)
      if (id != 0) Enable(id, on);
  }
  UpdateData(tk::FALSE);
}

void CRollDlg::OnClear() {
  UpdateData(tk::TRUE);
  SetDefaults();
  UpdateData(tk::FALSE);
  OnColumnToggle();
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
