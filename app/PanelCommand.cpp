/*
 * Prints the pattern panel's widget tree and, when asked, draws it to a PNG, optionally with a
 * document open and one of its objects selected. Arguments are parsed before the host starts. Run
 * reports failure through its return value, so Panel closes the panels and then the documents
 * either way, while the session is still up.
 */
#include "app/PanelCommand.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/HostSession.h"
#include "app/PrintableText.h"
#include "host/model/Documents.h"
#include "host/model/IDataBase.h"
#include "host/model/ISelection.h"
#include "host/ui/IPanelMgr.h"
#include "host/ui/WidgetDump.h"
#include "panel/TslGuiID.h"

namespace tessaly {

namespace {

// The pattern panel's view resource.
constexpr uint32 kPanelResource = 100;

int Fail(const std::string& message) {
  std::fprintf(stderr, "tessaly: %s\n", message.c_str());
  return 1;
}

struct PanelOptions {
  std::string doc, png;
  UID select = kInvalidUID;
};

bool Parse(int argc, char** argv, PanelOptions* o, std::string* error) {
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    // Every option takes a value, so a last argument standing alone is an error: "--doc" gives
    // "--doc needs a value", "x" gives "unknown argument x".
    if (i + 1 >= argc) {
      *error = a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument " + a;
      return false;
    }
    std::string v = argv[++i];
    if (a == "--doc") {
      o->doc = v;
    } else if (a == "--png") {
      o->png = v;
    } else if (a == "--select") {
      bool bad = false;
      int32 uid = PMString(v).GetAsNumber(&bad);
      if (bad || uid <= 0) {
        *error = "--select takes the UID of a frame (tessaly show FILE lists them)";
        return false;
      }
      o->select = UID(uid);
    } else {
      *error = "unknown option " + a;
      return false;
    }
  }
  // Checked after the loop so the two options may come in either order. Run relies on it: with a
  // selection asked for, a document has been opened before its database is used.
  if (o->select != kInvalidUID && o->doc.empty()) *error = "--select needs --doc";
  return error->empty();
}

int Run(const PanelOptions& o) {
  UIDRef doc;
  if (!o.doc.empty()) {
    if (HostResult opened = host::OpenDocument(IDFile(o.doc), &doc); !opened) return Fail(opened.Text());
  }
  IControlView* panel = host::ui::OpenPanel(kTslGuiPluginID, kPanelResource);
  if (!panel) return Fail("the panel plug-in is not loaded");
  if (o.select != kInvalidUID) {
    IDataBase* db = doc.GetDataBase();
    if (!db->IsValidUID(o.select)) return Fail("the document has no object " + std::to_string(o.select));
    // Selected once the panel is open and before the dump, so the tree is read with the selection
    // made.
    host::SelectItems(UIDList(UIDRef(db, o.select)));
  }
  std::fputs(PrintableText(host::ui::DumpWidgetTree(panel), true).c_str(), stdout);
  // The text is already out by now, so a failed drawing still leaves the dump on stdout, with exit
  // code 1.
  if (!o.png.empty()) {
    auto r = host::ui::DrawWidgetTree(panel, o.png);
    if (!r.ok) return Fail("cannot draw the panel: " + r.errorMessage);
  }
  return 0;
}

}  // namespace

int Panel(int argc, char** argv) {
  PanelOptions options;
  std::string error;
  if (!Parse(argc, argv, &options, &error)) return Fail(error);
  HostSession session;
  int result = Run(options);
  host::ui::CloseAllPanels();
  host::CloseAllDocuments();
  return result;
}

}  // namespace tessaly
