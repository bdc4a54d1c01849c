// CDialog: a dialog built from a template, with data exchange between fields and controls,
// message boxes, modal running and the one event dispatcher.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/cwnd.h"
#include "toolkit/message_map.h"
#include "toolkit/radio_groups.h"
#include "toolkit/site.h"
#include "toolkit/template.h"

namespace tk {

class CDialog;

// The direction and target of one data exchange run.
class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, BOOL save_and_validate)
      : m_pDlgWnd(dialog), m_bSaveAndValidate(save_and_validate) {}
  CDialog* m_pDlgWnd;
  BOOL m_bSaveAndValidate;  // TRUE: controls -> fields (pull); FALSE: fields -> controls (push)
};

// Text exchange. Push writes only when the control's text differs, so an equal text is not
// rewritten, an edit keeps its caret and no change is reported.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// Radio exchange over the group that the control `id` starts. Pull gives the index of the
// checked radio button, or -1 when none is; push checks the button at `value`, clears the rest.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
// Check box exchange: 0 clear, 1 checked.
void DDX_Check(CDataExchange* pDX, int id, int& value);

class CDialog : public CWnd {
 public:
  CDialog(const DialogTemplate& tmpl, CWnd* parent);
  ~CDialog() override;
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Creates the window through the current platform, initialises it and runs it modally;
  // returns the end code (IDCANCEL after Exit, Esc or close), or -1 when it cannot be created.
  int DoModal();

  // Attaches an already built window and runs OnInitDialog; DoModal does this, tests call it
  // directly on a memory window.
  void Attach(DialogSite& site);
  // Forgets the window (before it is destroyed).
  void Detach();

  // Pull (TRUE) or push (FALSE) through DoDataExchange. Notifications that controls raise
  // meanwhile are dropped. Always returns TRUE.
  BOOL UpdateData(BOOL save_and_validate = TRUE);

  // The handle of the control with `id`, or nullptr when the template has none.
  CWnd* GetDlgItem(int id);

  // A modal message box owned by this dialog; returns IDOK.
  int MessageBox(const CString& text, const CString& caption, unsigned type = MB_OK);

  // Ends the modal run with `code`.
  void EndDialog(int code);

  // Has the window tell assistive tools `text` without moving the focus (DialogSite::Announce).
  void Announce(const CString& text);

  // Hands one event from the realisation to the routing table. Dropped while an exchange
  // runs. `icon` receives the answer of a QueryDragIcon event.
  void Dispatch(Event event, int id, HICON* icon = nullptr);

  // True while UpdateData runs.
  bool exchanging() const { return exchanging_; }

  // The template, the realised window (nullptr before Attach) and its radio groups.
  const DialogTemplate& Template() const { return *template_; }
  DialogSite* site() const { return site_; }
  const std::vector<RadioGroup>& radio_groups() const { return groups_; }

 protected:
  // The exchange table, run in both directions.
  virtual void DoDataExchange(CDataExchange* pDX);
  // Base initialisation: pushes the fields into the controls. Returns TRUE.
  virtual BOOL OnInitDialog();
  // The cancel command: ends the modal run with IDCANCEL.
  virtual void OnCancel();
  // The derived class's routing table; returns false when no row matches.
  virtual bool OnEvent(Event event, int id, HICON* icon);

 private:
  const DialogTemplate* template_;
  DialogSite* site_ = nullptr;
  std::vector<RadioGroup> groups_;
  std::vector<CWnd> items_;  // one handle per control, in template order
  bool exchanging_ = false;
};

}  // namespace tk
