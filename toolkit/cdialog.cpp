#include "toolkit/cdialog.h"

#include "toolkit/cwinapp.h"

namespace tk {
namespace {

// The control with `id` in the exchange's dialog, or nullptr.
Control* ControlOf(CDataExchange* pDX, int id) {
  CWnd* item = pDX->m_pDlgWnd->GetDlgItem(id);
  return item ? item->control() : nullptr;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  Control* c = ControlOf(pDX, id);
  if (!c) return;
  if (pDX->m_bSaveAndValidate) {
    value = c->Text();
  } else if (c->Text() != value) {
    c->SetText(value);
  }
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  CDialog& dlg = *pDX->m_pDlgWnd;
  const int start = IndexOfId(dlg.Template(), id);
  const RadioGroup* group =
      start < 0 ? nullptr : GroupStartingAt(dlg.radio_groups(), static_cast<size_t>(start));
  if (!group || !dlg.site()) return;
  if (pDX->m_bSaveAndValidate) {
    value = -1;
    for (size_t k = 0; k < group->buttons.size(); ++k) {
      if (dlg.site()->At(group->buttons[k]).Checked()) {
        value = static_cast<int>(k);
        break;
      }
    }
    return;
  }
  // The index counts the group's buttons, not template rows. With three buttons, -1 or 3 matches
  // no k and clears them all.
  for (size_t k = 0; k < group->buttons.size(); ++k)
    dlg.site()->At(group->buttons[k]).SetChecked(static_cast<int>(k) == value);
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  Control* c = ControlOf(pDX, id);
  if (!c) return;
  if (pDX->m_bSaveAndValidate) {
    value = c->Checked() ? 1 : 0;
  } else {
    c->SetChecked(value == 1);
  }
}

// Keeps the template by address, so the template must outlive the dialog.
CDialog::CDialog(const DialogTemplate& tmpl, CWnd* /*parent*/)
    : template_(&tmpl), groups_(DeriveRadioGroups(tmpl)) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
  Platform* platform = CurrentPlatform();
  if (!platform) return -1;
  std::unique_ptr<DialogSite> site = platform->CreateSite(*template_, *this);
  if (!site) return -1;
  Attach(*site);
  const int code = site->RunModal();
  // site_ and the handles point into the site, which is destroyed on return, so they are dropped
  // first.
  Detach();
  return code;
}

void CDialog::Attach(DialogSite& site) {
  // Must be set before OnInitDialog, since UpdateData does nothing without a site.
  site_ = &site;
  items_.clear();
  items_.reserve(template_->controls.size());
  for (size_t i = 0; i < template_->controls.size(); ++i) items_.emplace_back(&site.At(i));
  OnInitDialog();
}

void CDialog::Detach() {
  items_.clear();
  site_ = nullptr;
}

BOOL CDialog::UpdateData(BOOL save_and_validate) {
  if (!site_) return TRUE;
  // A nested call finds the flag already up and leaves it up, so events stay dropped until the
  // outermost exchange ends.
  const bool outer = !exchanging_;
  exchanging_ = true;
  CDataExchange dx(this, save_and_validate);
  DoDataExchange(&dx);
  if (outer) exchanging_ = false;
  return TRUE;
}

CWnd* CDialog::GetDlgItem(int id) {
  const int index = IndexOfId(*template_, id);
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
  return &items_[static_cast<size_t>(index)];
}

int CDialog::MessageBox(const CString& text, const CString& caption, unsigned type) {
  return site_ ? site_->ShowMessage(text, caption, type) : IDOK;
}

void CDialog::EndDialog(int code) {
  if (site_) site_->EndModal(code);
}

void CDialog::Announce(const CString& text) {
  if (site_ && !text.empty()) site_->Announce(text);
}

void CDialog::Dispatch(Event event, int id, HICON* icon) {
  if (exchanging_ || !site_) return;
  // The derived table goes first: a row that matches IDCANCEL replaces OnCancel.
  if (OnEvent(event, id, icon)) return;
  switch (event) {
    case Event::Clicked:
    case Event::Command:
      if (id == IDCANCEL) {
        OnCancel();
      } else if (event == Event::Command && AfxGetApp()) {
        AfxGetApp()->OnCommand(id);
      }
      break;
    case Event::Paint:
      site_->DefaultPaint();
      break;
    case Event::Changed:
    case Event::QueryDragIcon:
      break;
  }
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

bool CDialog::OnEvent(Event, int, HICON*) {
  return false;
}

}  // namespace tk
