/*
 * Parses all the arguments first, so one bad setting ends the run before the host starts or
 * anything changes. With settings it takes the defaults' lock, starts the host, puts every setting
 * into one command and saves once. With or without settings, a run that gets through ends by
 * printing each known option as the table reports it.
 */
#include "app/Options.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/HostSession.h"
#include "contracts/ITslMgrBarCodeOptions.h"
#include "contracts/TslMgrBarCodeOptionKeys.h"
#include "contracts/TslMgrID.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommand.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace tessaly {

namespace {

struct OptionName {
  char const* name;
  WidgetID id;
};

// Parsing and the final listing both walk this table, so a new row is accepted and printed without
// further code; the usage line is written out by hand and needs its own change.
constexpr OptionName kOptions[] = {
    {"isbn-order", kTslGuiISBNOrderWidgetID},  // ISBN-13 line above the ISBN-10 line
    {"isbn-colon", kTslGuiISBNColonWidgetID},  // "ISBN-13: " and "ISBN-10: "
};

int Usage() {
  std::fprintf(stderr, "tessaly: usage: tessaly options [isbn-order=on|off] [isbn-colon=on|off]\n");
  return 1;
}

// NAME=on or NAME=off; false for anything else.
bool ParseSetting(std::string const& text, WidgetID* id, bool* on) {
  // The split is at the first '=': "isbn-order=on" gives "isbn-order" and "on", while
  // "isbn-order=on=off" gives the value "on=off" and is refused.
  size_t const eq = text.find('=');
  if (eq == std::string::npos) return false;
  std::string const name = text.substr(0, eq), value = text.substr(eq + 1);
  if (value != "on" && value != "off") return false;
  for (OptionName const& option : kOptions) {
    if (name != option.name) continue;
    *id = option.id;
    *on = value == "on";
    return true;
  }
  return false;
}

// Runs the change and saves the defaults; a refused change says why when it can.
HostResult SaveOptions(ICommand* change) {
  // A command that fails returns here, so the defaults are saved only after a change that went
  // through.
  if (CmdUtils::ProcessCommand(change) != kSuccess) return HostResult::Failure(ErrorUtils::PMGetGlobalErrorString());
  return host::SaveApplicationDefaults();
}

}  // namespace

int Options(int argc, char** argv) {
  struct Setting {
    WidgetID id;
    bool on;
  };
  std::vector<Setting> settings;
  for (int i = 2; i < argc; ++i) {
    Setting s{};
    if (!ParseSetting(argv[i], &s.id, &s.on)) {
      std::fprintf(stderr, "tessaly: not an option setting: %s\n", argv[i]);
      return Usage();
    }
    settings.push_back(s);
  }

  // A change holds the defaults' lock from before they are read until they
  // are saved: a change another run makes meanwhile waits and is not undone.
  struct Locked {
    // Stays false when there is nothing to set or the lock was refused, so the destructor releases
    // only a lock this run took.
    bool held = false;
    ~Locked() {
      if (held) host::UnlockApplicationDefaults();
    }
  } locked;
  if (!settings.empty()) {
    HostResult lock = host::LockApplicationDefaults();
    if (!lock) {
      std::fprintf(stderr, "tessaly: the options could not be saved: %s\n", lock.Text().c_str());
      return 1;
    }
    locked.held = true;
  }
  // Built after the lock holder and so destroyed before it: on every return path the host has shut
  // down by the time the lock is released.
  HostSession session;
  InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
  InterfacePtr<ITslMgrBarCodeOptions> table(defaults, IID_ITSLMGRBARCODEOPTIONS);
  if (!defaults || !table) {
    std::fprintf(stderr, "tessaly: the core plug-in is not loaded\n");
    return 1;
  }
  if (!settings.empty()) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrChangeOptionsCmdBoss));
    InterfacePtr<ITslMgrBarCodeOptions> carried(cmd, IID_ITSLMGRBARCODEOPTIONS);
    if (!cmd || !carried) {
      std::fprintf(stderr, "tessaly: the core plug-in is not loaded\n");
      return 1;
    }
    for (Setting const& s : settings)
      carried->AddOption(s.id, kTslMgrOnOffOptionType,
                         PMString(s.on ? "true" : "false", PMString::kNotTranslatable));
    // The command is aimed at the same workspace the table above was taken from.
    cmd->SetItemList(UIDList(::GetUIDRef(defaults)));
    HostResult saved = SaveOptions(cmd);
    if (!saved) {
      std::fprintf(stderr, "tessaly: the options could not be saved: %s\n", saved.Text().c_str());
      return 1;
    }
  }
  for (OptionName const& option : kOptions)
    std::printf("%s=%s\n", option.name, IsBarCodeOptionOn(table, option.id) ? "on" : "off");
  return 0;
}

}  // namespace tessaly
