#include "panel/roll_dlg.h"

#include <algorithm>

#include "dialog/resource.h"
#include "dialog/roll_template.h"
#include "engine/engine.h"
#include "panel/multiplier.h"
#include "panel/params_line.h"
#include "panel/results_text.h"
#include "text/to_int.h"
#include "toolkit/icon.h"

using namespace dlg;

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
  // The parameters line keeps multipliers at 250 or below; should a larger one get here all
  // the same, the roll uses 250 rather than throwing millions of dice.
  const int64_t size = panel::Scaled(
      std::min(panel::MultiplierValue(m_strSizeMult), panel::kMultiplierLimit), size_caption);
  const int64_t count = panel::Scaled(
      std::min(panel::MultiplierValue(m_strCountMult), panel::kMultiplierLimit), count_caption);
  m_strResults.clear();
  const int64_t die_add = m_nDieSign != 0 ? -int64_t{die_caption} : die_caption;
  const int64_t roll_add = m_nRollSign != 0 ? -int64_t{roll_caption} : roll_caption;
  const int sides = panel::DieSides(size);
  m_strResults =
      panel::ResultsText(count, roll_add, [&] { return dice::RollDie(sides) + die_add; });
  UpdateData(tk::FALSE);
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
  m_strParams = panel::ParamsLine(count, size, {die_caption, m_nDieSign != 0},
                                  {roll_caption, m_nRollSign != 0});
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

void CRollDlg::OnColumnToggle() {
  UpdateData(tk::TRUE);
  // Each rule first shows or hides its controls, then enables or disables its frame and caption.
  // The per-roll column's rule runs before the per-die column's.
  const bool size_mult = m_bSizeMult == 1;
  Show(IDC_SIZE_MULT, size_mult);
  Enable(IDC_SIZE_MULT_FRAME, size_mult);

  const bool count_mult = m_bCountMult == 1;
  Show(IDC_COUNT_MULT, count_mult);
  Enable(IDC_COUNT_MULT_FRAME, count_mult);

  const bool size_col = m_bSizeCol == 1;
  ShowRange(IDC_SIZE_FIRST, IDC_SIZE_LAST, size_col);
  Enable(IDC_SIZE_FRAME, size_col);
  Enable(IDC_SIZE_CAPTION, size_col);

  const bool count_col = m_bCountCol == 1;
  ShowRange(IDC_COUNT_FIRST, IDC_COUNT_LAST, count_col);
  Enable(IDC_COUNT_FRAME, count_col);
  Enable(IDC_COUNT_CAPTION, count_col);

  const bool roll_col = m_bRollAddCol == 1;
  ShowRange(IDC_ROLL_ADD_FIRST, IDC_ROLL_ADD_LAST, roll_col);
  Show(IDC_ROLL_PLUS, roll_col);
  Show(IDC_ROLL_MINUS, roll_col);
  Enable(IDC_ROLL_ADD_FRAME, roll_col);
  Enable(IDC_ROLL_ADD_CAPTION, roll_col);

  const bool die_col = m_bDieAddCol == 1;
  ShowRange(IDC_DIE_ADD_FIRST, IDC_DIE_ADD_LAST, die_col);
  Show(IDC_DIE_PLUS, die_col);
  Show(IDC_DIE_MINUS, die_col);
  Enable(IDC_DIE_ADD_FRAME, die_col);
  Enable(IDC_DIE_ADD_CAPTION, die_col);
  UpdateData(tk::FALSE);
}

void CRollDlg::OnClear() {
  UpdateData(tk::TRUE);
  SetDefaults();
  UpdateData(tk::FALSE);
  OnColumnToggle();
}
