// CRollApp: the pipdesk application object. Its start-up runs the dice panel as the program's
// one window and lets the program end when the panel closes.
#pragma once

#include "toolkit/cwinapp.h"

class CRollApp : public tk::CWinApp {
 public:
  // Runs the dice panel modally as the main window (no parent); returns FALSE, so the program
  // ends when the panel is closed by Exit, Esc or the window's close button.
  tk::BOOL InitInstance() override;
  // F1: opens the guide installed with the program (/usr/games/pipdesk reads
  // /usr/share/doc/pipdice/dice.txt, pipdesk.exe the dice.txt beside it; build/pipdesk, not
  // yet installed, the guide its build made), or says in a message box that it cannot be
  // found, naming where the installed guide belongs.
  void OnHelp() override;
};

// The program's one application object, made before main runs.
extern CRollApp theApp;
