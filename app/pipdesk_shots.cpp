// pipdesk_shots OUTDIR: opens the dice panel as pipdesk does and writes three pictures of its
// window: OUTDIR/pipdesk_startup.png as it opens, OUTDIR/pipdesk_rolled.png after every column
// and both multiplier edits were switched on and 20 twenty-sided dice +2 each, +3 on the roll, were
// rolled, and OUTDIR/pipdesk_dark.png, the same in a dark palette. Runs without a desktop
// (offscreen) unless QT_QPA_PLATFORM names another platform.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/icon.h"
#include "panel/resource.h"
#include "panel/roll_dlg.h"
#include "toolkit/icon.h"
#include "toolkit/qt/qt_site.h"

namespace {

// Clicks control `id` as a person would with the mouse or the Space key.
void Click(tk::qt::QtSite& site, int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(site.Widget(id))) button->click();
}

bool Save(tk::qt::QtSite& site, const QString& path) {
  const bool ok = site.window()->grab().save(path, "PNG");
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write",
               path.toUtf8().constData());
  return ok;
}

// A dark desktop palette: light text on dark grey, with a blue highlight.
QPalette DarkPalette() {
  QPalette colors(QColor(0x35, 0x35, 0x35));  // edges and shades derived from the buttons
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    colors.setColor(role, Qt::white);
  colors.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  colors.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  colors.setColor(QPalette::HighlightedText, Qt::white);
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    colors.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
  return colors;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pipdesk_shots OUTDIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "pipdesk_shots: cannot make the folder %s\n", argv[1]);
    return 1;
  }

  tk::RegisterIcon(&res::kMainframeIcon);
  int qt_argc = 1;
  std::string name = "pipdesk_shots";
  char* qt_argv[] = {name.data(), nullptr};
  QApplication app(qt_argc, qt_argv);
  tk::qt::QtPlatform platform;
  tk::SetCurrentPlatform(&platform);

  CRollDlg dlg;
  bool ok = true;
  QTimer::singleShot(0, [&] {
    auto& site = *static_cast<tk::qt::QtSite*>(dlg.site());
    ok = Save(site, out + "/pipdesk_startup.png") && ok;
    for (int id : {res::IDC_SIZE_MULT_ON, res::IDC_COUNT_MULT_ON, res::IDC_DIE_ADD_COL_ON,
                   res::IDC_ROLL_ADD_COL_ON})
      Click(site, id);
    Click(site, res::IDC_SIZE_FIRST + 8);      // "20"
    Click(site, res::IDC_COUNT_FIRST + 11);    // "20"
    Click(site, res::IDC_DIE_ADD_FIRST + 2);   // "2"
    Click(site, res::IDC_ROLL_ADD_FIRST + 3);  // "3"
    Click(site, res::IDC_ROLL);
    ok = Save(site, out + "/pipdesk_rolled.png") && ok;
    QApplication::setPalette(DarkPalette());  // as a dark desktop gives it
    QApplication::processEvents();
    ok = Save(site, out + "/pipdesk_dark.png") && ok;
    Click(site, res::IDCANCEL);
  });
  dlg.DoModal();
  tk::SetCurrentPlatform(nullptr);
  return ok ? 0 : 1;
}
