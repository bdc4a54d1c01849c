// roll_expect STATE ACTION...: what the dice panel shows after the given actions, when the
// generator holds STATE once the panel has started. The browser tests read the state of the
// page's engine and compare the page's texts with these, so a roll is judged exactly.
//   ACTION: click=ID (a click on control ID), clear=ID (edit ID emptied) or type=ID:TEXT (TEXT
//   typed into edit ID).
// Prints the parameters line, the results text, the message boxes' texts (apart by lines "~~")
// and the window's caption, apart by lines "--", with "\n" line breaks.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "panel/resource.h"
#include "panel/roll_dlg.h"
#include "panel/roll_template.h"
#include "toolkit/memory/memory_window.h"

namespace {

std::string Shown(const std::string& panel) {
  std::string out;
  for (size_t i = 0; i < panel.size(); ++i) {
    if (panel.compare(i, 3, "\r\r\n") == 0) {
      out += '\n';
      i += 2;
    } else {
      out += panel[i];
    }
  }
  return out;
}

bool Act(tk::memory::MemorySite& site, const std::string& action) {
  if (action.rfind("click=", 0) == 0) {
    site.Click(std::atoi(action.c_str() + 6));
    return true;
  }
  if (action.rfind("clear=", 0) == 0) {
    site.ClearEdit(std::atoi(action.c_str() + 6));
    return true;
  }
  const size_t colon = action.find(':');
  if (action.rfind("type=", 0) == 0 && colon != std::string::npos) {
    site.Type(std::atoi(action.c_str() + 5), action.substr(colon + 1));
    return true;
  }
  std::fprintf(stderr, "roll_expect: '%s' is no action (click=ID, clear=ID or type=ID:TEXT)\n",
               action.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: roll_expect STATE ACTION...\n");
    return 2;
  }
  CRollDlg dlg;
  tk::memory::MemorySite site(res::kRollDialog, dlg);
  dlg.Attach(site);
  dice::srand(static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)));
  for (int i = 2; i < argc; ++i)
    if (!Act(site, argv[i])) return 2;
  std::string text = Shown(site.Item(res::IDC_PARAMS).Text()) + "\n--\n" +
                     Shown(site.Item(res::IDC_RESULTS).Text()) + "\n--\n";
  for (size_t i = 0; i < site.messages().size(); ++i)
    text += (i > 0 ? "\n~~\n" : "") + Shown(site.messages()[i].text);
  text += "\n--\n" + std::string(res::kRollDialog.caption);
  std::fputs(text.c_str(), stdout);
  dlg.Detach();
  return 0;
}
