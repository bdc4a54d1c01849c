// CRollDlg: the dice panel. Its fields are the panel state that the controls show; every
// handler pulls the controls into the fields, works on the fields and pushes them back.
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/cdialog.h"
#include "toolkit/message_map.h"
#include "toolkit/types.h"

class CRollDlg : public tk::CDialog {
 public:
  // Builds the panel on its window template with the default state and loads the icon; touches
  // no control, as the window does not exist yet.
  explicit CRollDlg(tk::CWnd* pParent = nullptr);
  ~CRollDlg() override;

  // --- the panel state, with its defaults ---
  tk::CString m_strSizeMult;   // size multiplier edit: "1"
  tk::CString m_strCountMult;  // count multiplier edit: "1"
  tk::CString m_strParams;     // parameters line: one six-sided die, no addends
  tk::CString m_strResults;    // results box: empty
  int m_nRollAdd;              // per-roll addend column: 0 (caption "0")
  int m_nDieAdd;               // per-die addend column: 0 (caption "0")
  int m_nCount;                // count column: 0 (caption "1")
  int m_nSize;                 // size column: 3 (caption "6")
  int m_nDieSign;              // per-die sign: 0 plus, 1 minus
  int m_nRollSign;             // per-roll sign: 0 plus, 1 minus
  int m_bSizeMult;             // size multiplier edit shown: 0
  int m_bCountMult;            // count multiplier edit shown: 0
  int m_bDieAddCol;            // per-die addend column shown: 0
  int m_bSizeCol;              // size column shown: 1
  int m_bCountCol;             // count column shown: 1
  int m_bRollAddCol;           // per-roll addend column shown: 0
  tk::HICON m_hIcon;           // the application icon; nullptr when it cannot be loaded

  // --- handlers, entered through the routing table ---
  // Rolls the dice the panel describes and replaces the results text.
  void OnRoll();
  // Recomputes the parameters line; rewrites a multiplier above 250 to "250" with a message.
  void OnParamChange();
  // Shows, hides, enables and disables the columns and edits by the six check boxes.
  void OnColumnToggle();
  // Restores the whole panel to its defaults.
  void OnClear();
  // Paints the centred icon while minimised, else paints the dialog as usual.
  void OnPaint();
  // The icon shown while the minimised window is dragged.
  tk::HICON OnQueryDragIcon();

  // The routing table: one row per (event, control id).
  static std::span<const tk::MessageEntry<CRollDlg>> MessageMap();

  // Where the minimised icon goes along one axis: (client - icon + 1) / 2, truncated toward
  // zero. A 36-pixel client and a 32-pixel icon give 2; 30 and 32 give 0; 29 and 32 give -1.
  static int IconOrigin(int client_extent, int icon_extent);

 protected:
  // The exchange table between fields and controls, in its fixed order.
  void DoDataExchange(tk::CDataExchange* pDX) override;
  // Pushes the defaults, sets the icons, applies the column rules, seeds the dice and pushes.
  tk::BOOL OnInitDialog() override;
  // Routes one event through MessageMap().
  bool OnEvent(tk::Event event, int id, tk::HICON* icon) override;

 private:
  // Sets the sixteen fields of the panel state to their defaults.
  void SetDefaults();
  // The atoi value of the caption of button `first_id + index`.
  int32_t CaptionValue(int first_id, int index);
  // Count or size for OnParamChange: rewrites a multiplier above the limit to "250" and then
  // shows `message`.
  int64_t LimitedProduct(tk::CString& multiplier, int32_t caption, const char* message);
  // Shows or hides control `id`.
  void Show(int id, bool on);
  // Shows or hides the controls `first` .. `last`, in ascending id order.
  void ShowRange(int first, int last, bool on);
  // Enables or disables control `id`.
  void Enable(int id, bool on);
};
