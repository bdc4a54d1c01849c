// The yardstick for pipdesk's start-up: the smallest Qt Widgets dialog program, started the
// same way (Qt told the program's name alone), showing one modal window with a caption, a
// label and a button.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <string>

int main(int argc, char** argv) {
  std::string name = argc > 0 && argv[0] ? argv[0] : "qtdialog";
  int qt_argc = 1;
  char* qt_argv[] = {name.data(), nullptr};
  QApplication app(qt_argc, qt_argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Minimal dialog"));
  dialog.setFixedSize(444, 341);
  auto* label = new QLabel(QStringLiteral("A minimal Qt dialog"), &dialog);
  label->move(10, 10);
  auto* button = new QPushButton(QStringLiteral("E&xit"), &dialog);
  button->move(10, 40);
  QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
  dialog.exec();
  return 0;
}
