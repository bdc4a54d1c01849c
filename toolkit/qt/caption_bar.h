// A caption bar of the program's own for a window whose platform would otherwise decorate it
// with buttons the window must not offer: on Wayland, Qt's decoration shows a maximise button
// on a fixed-size window, so there the window goes without it and this bar sits above the
// client area: the window's icon, its caption text as set, a minimise button where the window
// has a minimise box, and a close button.
#pragma once

#include <QWidget>

class QPushButton;

namespace tk::qt {

// True when windows get this bar instead of the platform's decoration: on a Wayland platform
// ("wayland", "wayland-egl"), or when forced on by ForceCaptionBar.
bool WantsCaptionBar();
// Forces the bar on (or back to the platform's choice) for windows made from now on; for
// tests on platforms that would not use it.
void ForceCaptionBar(bool on);

// Gives the dialog box `box` (a message box, its layout made) the bar across its top when
// WantsCaptionBar: no platform decoration, the bar with a close button only, and the box's
// layout moved down by the bar's height. Call it before the box shows, after its last change
// of text; nothing changes where the platform's decoration is kept.
void GiveCaptionBar(QWidget* box);

// The bar across the top of `window`. It follows the window's title, icon and activation;
// its close button closes the window as the platform's close button does (a dialog hears its
// cancel command), its minimise button minimises it; a left-button drag on the bar moves the
// window. It spans the window's width, a window that grows included.
class CaptionBar : public QWidget {
  Q_OBJECT

 public:
  CaptionBar(QWidget* window, bool minimise_box);
  // The bar's height for the application's font: 18 pixels for a 8-point font at 96 DPI.
  static int HeightFor(const QWidget* window);
  // The close button and the minimise button (nullptr without a minimise box); assistive
  // tools know them as "Close" and "Minimise".
  QPushButton* close_button() const { return close_; }
  QPushButton* minimise_button() const { return minimise_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* close_ = nullptr;
  QPushButton* minimise_ = nullptr;
};

}  // namespace tk::qt
