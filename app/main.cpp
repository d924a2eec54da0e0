// tessaly: the host application. Loads the plug-ins and runs the main job.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "app/Catalogue.h"
#include "app/MainJob.h"
#include "app/Options.h"
#include "app/Presets.h"
#include "app/PanelCommand.h"
#include "app/HostSession.h"
#include "app/Signals.h"
#include "host/objects/Application.h"

namespace {

// Goes to standard error and returns 2, which sets a wrong call apart from the 1 that ListPlugIns
// returns for a plug-in that did not load.
int Usage() {
  std::cerr << "usage: tessaly COMMAND\n"
               "  plugins    load every plug-in and list it with its ID and version\n"
               "  patterns   list the pattern catalogue: key, name, plug-in\n"
               "  apply PATTERN [--set N=VALUE]... [--size WxH] [--doc FILE] [--eps FILE] [--png FILE] [--dpi N]\n"
               "             apply a pattern (its name or key) to a new frame, set parameters (by number or\n"
               "             name), save the document (default tessaly.tsldoc), write its EPS and a picture;\n"
               "             a colour takes a swatch name of the document (Black) or colour text\n"
               "             (\"0 0 0 1 setcmykcolor\")\n"
               "  apply --preset NAME [--set N=VALUE]... [...]\n"
               "             the same with a preset of the document or of the application defaults\n"
               "  show FILE  list the frames of a document that hold a pattern\n"
               "  presets [--doc FILE]\n"
               "             list the presets of the application defaults and of a document\n"
               "  options [isbn-order=on|off] [isbn-colon=on|off]\n"
               "             list the barcode options of the application defaults, or set them\n"
               "  panel [--doc FILE] [--select UID] [--png FILE]\n"
               "             print the pattern panel as it stands for that selection; draw it into a PNG\n";
  return 2;
}

int ListPlugIns() {
  tessaly::HostSession session;
  int refused = 0;
  for (auto& p : host::Application::Instance().PlugIns()) {
    // An entry without a plug-in object has no name, ID or version to show, so the file name and
    // the problem stand in for them. An entry can also have an object and still not be loaded;
    // that case is handled below.
    if (!p.plugin) {
      std::printf("%-24s not loaded: %s\n", p.file.c_str(), p.problem.c_str());
      ++refused;
      continue;
    }
    // The last two fields are empty for a loaded plug-in. Otherwise they add "not loaded:" and the
    // reason to the same line.
    std::printf("%-24s 0x%-8X %d.%d%s%s\n", p.plugin->GetName().c_str(), p.plugin->GetPluginID().Get(),
                p.plugin->GetMajorVersion(), p.plugin->GetMinorVersion(), p.loaded ? "" : "  not loaded: ",
                p.loaded ? "" : p.problem.c_str());
    if (!p.loaded) ++refused;
  }
  // The count is reduced to 0 or 1 because an exit status keeps only its low eight bits: 256
  // refusals returned as they are would read as success.
  return refused ? 1 : 0;
}

}  // namespace

// Picks the command by exact match on the first argument and returns its result as the exit
// status. The commands that take argc and argv get them whole, so their own arguments start at
// index 2; "plugins" and "patterns" ignore further words.
int main(int argc, char** argv) {
  // Has to stay ahead of anything that starts a thread: a thread made earlier would not have the
  // signals blocked, and one of them could end the process there before the clean-up has run.
  tessaly::HandleTerminatingSignals();
  // A file-size limit ends a write with an error instead of the process, so a
  // failed save cleans up after itself like any other failed write.
  std::signal(SIGXFSZ, SIG_IGN);
  // Checked before argv[1] is read, which is null when no command is given.
  if (argc < 2) return Usage();
  std::string cmd = argv[1];
  if (cmd == "plugins") return ListPlugIns();
  if (cmd == "patterns") return tessaly::ListPatterns();
  if (cmd == "apply") return tessaly::Apply(argc, argv);
  if (cmd == "show") return tessaly::Show(argc, argv);
  if (cmd == "presets") return tessaly::ListPresets(argc, argv);
  if (cmd == "options") return tessaly::Options(argc, argv);
  if (cmd == "panel") return tessaly::Panel(argc, argv);
  return Usage();
}
