#include "host/model/Documents.h"

#include "host/model/DocSignals.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "host/model/DataBase.h"
#include "host/model/ISelection.h"
#include "host/model/ISwatch.h"
#include "host/model/Layout.h"
#include "host/model/ModelImpls.h"
#include "host/model/TextAttributes.h"
#include "host/base/Alerts.h"
#include "host/base/FileLock.h"
#include "host/model/ModelIDs.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host {

void SetDocumentWorkspace(IDocument* doc, UID ws);
void DeclareSubjectImpl();
void DeclareSwatchCommandClasses();
void DeclareScriptClasses();
void ReleaseSelection();
void DropLazyNotifications();

namespace {

// How long a run waits for another that is changing the application defaults.
constexpr double kDefaultsWait = 30;

// The don't-show-again choices of alerts, kept with the defaults.
class IAlertPreferences : public IPMUnknown {
 public:
  DECLARE_IID(IID_IALERTPREFERENCES);
  virtual std::vector<int32> Get() const = 0;
  virtual void Set(const std::vector<int32>& ids) = 0;
};

class AlertPreferencesImpl : public CPMUnknown<IAlertPreferences>, public Persistent {
 public:
  using CPMUnknown::CPMUnknown;
  std::vector<int32> Get() const override { return ids_; }
  void Set(const std::vector<int32>& ids) override {
    if (ids == ids_) return;
    PreDirty();
    ids_ = ids;
  }
  void ReadWrite(IPMStream* s, ImplementationID) override { s->XferInt32s(ids_); }
  std::vector<int32> ids_;
};

// The defaults file as this run read it: another run may write it meanwhile.
struct FileSeen {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  struct timespec mtime {};
  bool operator==(const FileSeen& o) const {
    return exists == o.exists && (!exists || (dev == o.dev && ino == o.ino && size == o.size &&
                                              mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec));
  }
};

FileSeen Look(const IDFile& file) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0) return {};
  return FileSeen{true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

struct ModelState {
  std::vector<std::unique_ptr<DataBase>> documents;
  std::unique_ptr<DataBase> defaults;
  FileSeen defaultsSeen;
  FileLock defaultsLock;
  int defaultsLocks = 0;
  bool hooked = false;
};
ModelState& State() {
  static ModelState s;
  return s;
}

// A closed database may still be referenced; it then deletes itself with its last object.
void Dispose(std::unique_ptr<DataBase> db) {
  if (!db) return;
  if (db->Close()) return;  // unique_ptr deletes it
  db.release();
}

void AddSwatchList(DataBase* db, UID wsUID) {
  InterfacePtr<ISwatchList> list(db, wsUID, IID_ISWATCHLIST);
  UID none = db->NewUID(kNoneSwatchBoss);
  InterfacePtr<IRenderingObject> n(db, none, IID_IRENDERINGOBJECT);
  if (n) n->SetSwatchName(PMString("None", PMString::kNotTranslatable));
  list->AddSwatch(none);
  UID black = NewSwatch(db, SwatchSpec{PMString("Black", PMString::kNotTranslatable), kPMCsCMYK, {0, 0, 0, 1}, kFalse, -1});
  list->SetReservedSwatches(none, black);
}

std::unique_ptr<DataBase> BuildDocument(const PMString& name) {
  auto db = std::make_unique<DataBase>(DataBase::kDocument);
  UID docUID = db->NewUID(kDocBoss);
  db->SetRootUID(docUID);
  InterfacePtr<IDocument> doc(db.get(), docUID, IID_IDOCUMENT);
  doc->SetName(name.IsEmpty() ? PMString("Untitled", PMString::kNotTranslatable) : name);
  UID ws = db->NewUID(kDocWorkspaceBoss);
  SetDocumentWorkspace(doc, ws);
  AddSwatchList(db.get(), ws);
  AddDefaultTextAttributes(db.get(), ws);

  InterfacePtr<ILayerList> layers(doc, IID_ILAYERLIST);
  for (const char* layerName : {"Pages", "Layer 1"}) {
    UID l = db->NewUID(kDocumentLayerBoss);
    InterfacePtr<IDocumentLayer> layer(db.get(), l, IID_IDOCUMENTLAYER);
    layer->SetName(PMString(layerName, PMString::kNotTranslatable));
    layers->AppendLayer(l);
  }
  InterfacePtr<ISpreadList> spreads(doc, IID_ISPREADLIST);
  UID spread = db->NewUID(kSpreadBoss);
  InterfacePtr<IHierarchy> sh(db.get(), spread, IID_IHIERARCHY);
  for (int32 i = 0; i < layers->GetCount(); ++i) {
    UID sl = db->NewUID(kSpreadLayerBoss);
    InterfacePtr<ISpreadLayer> spreadLayer(db.get(), sl, IID_ISPREADLAYER);
    spreadLayer->SetDocLayerUID(layers->GetNthLayerUID(i));
    InterfacePtr<IHierarchy> lh(spreadLayer, IID_IHIERARCHY);
    sh->AddChild(lh);
  }
  spreads->AppendSpread(spread);
  return db;
}

std::unique_ptr<DataBase> BuildDefaults() {
  auto db = std::make_unique<DataBase>(DataBase::kDefaults);
  UID ws = db->NewUID(kWorkspaceBoss);
  db->SetRootUID(ws);
  AddSwatchList(db.get(), ws);
  AddDefaultTextAttributes(db.get(), ws);
  return db;
}

std::filesystem::path ConfigDir() {
  if (const char* d = std::getenv("TESSALY_CONFIG_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::filesystem::path(x) / "tessaly";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".config" / "tessaly";
}

void ApplyAlertPreferences(DataBase* db, bool load) {
  InterfacePtr<IAlertPreferences> prefs(db, db->GetRootUID(), IID_IALERTPREFERENCES);
  if (!prefs) return;
  if (load) AlertSink::Instance().SetSuppressed(prefs->Get());
  else prefs->Set(AlertSink::Instance().Suppressed());
}

DataBase* Find(IDataBase* db) {
  for (auto& d : State().documents)
    if (d.get() == db) return d.get();
  return nullptr;
}

IWorkspace* QuerySessionWorkspace() {
  IDataBase* db = GetApplicationDefaults();
  return db ? static_cast<IWorkspace*>(db->Instantiate(db->GetRootUID(), IID_IWORKSPACE)) : nullptr;
}

void Shutdown() {
  State().hooked = false;
  CloseAllDocuments();
  CloseApplicationDefaults(true);
  ReleaseSelection();
  DropLazyNotifications();
}

}  // namespace

void EnsureModel() {
  // The application forgets its workspace source and hooks at each shutdown.
  auto& app = Application::Instance();
  app.SetWorkspaceSource(&QuerySessionWorkspace, &GetApplicationDefaults);
  if (!State().hooked) {
    State().hooked = true;
    app.AddShutdownHook(&Shutdown);
  }
  auto& om = ObjectModel::Instance();
  if (om.HasClass(kDocBoss)) return;
  DeclareModelClasses();
  DeclareSelectionClasses();
  DeclareCommandClasses();
  DeclareSubjectImpl();
  DeclareSwatchCommandClasses();
  DeclareScriptClasses();
  DeclareTextAttributeClasses();
  DeclarePlaceClasses();
  om.Register<AlertPreferencesImpl>(kAlertPreferencesImpl, kHostPluginID);
  om.AddInToClass(kWorkspaceBoss, IID_IALERTPREFERENCES, kAlertPreferencesImpl, kHostPluginID);
}

void InitModel(Application&) { EnsureModel(); }

UIDRef NewDocument(const PMString& name) {
  EnsureModel();
  auto db = BuildDocument(name);
  DataBase* p = db.get();
  State().documents.push_back(std::move(db));
  SetActiveDocument(p);
  const UIDRef doc(p, p->GetRootUID());
  SendDocumentSignal(kNewDocSignalResponderService, doc);
  p->History().Clear();  // a new document has nothing to undo
  return doc;
}

HostResult OpenDocument(const IDFile& file, UIDRef* opened) {
  *opened = UIDRef::gNull;
  EnsureModel();
  PMString why;
  auto db = DataBase::Open(file, DataBase::kDocument, &why);
  InterfacePtr<IDocument> doc(db ? QueryDocumentOf(db.get()) : nullptr);
  if (db && !doc) why = PMString("Cannot open \"" + file.string() + "\": it holds no document", PMString::kNotTranslatable);
  if (!doc) {
    doc.reset();
    Dispose(std::move(db));
    return HostResult::Failure(why);
  }
  doc.reset();
  DataBase* p = db.get();
  // What the loaded plug-ins cannot read is left out of the document, not
  // dropped without a word (a missing plug-in, a damaged record).
  if (std::vector<std::string> parts = p->UnreadableParts(); !parts.empty()) {
    constexpr size_t kNamed = 8;
    std::string text = "Parts of \"" + file.string() + "\" that no loaded plug-in can read were left out:";
    for (size_t i = 0; i < parts.size() && i < kNamed; ++i) text += (i ? "; " : " ") + parts[i];
    if (parts.size() > kNamed) text += "; and " + std::to_string(parts.size() - kNamed) + " more";
    text += ". They are kept in the file.";
    AlertSink::Instance().Show({AlertRecord::kWarning, text});
  }
  SendDocumentSignal(kBeforeOpenDocSignalResponderService, UIDRef(p, p->GetRootUID()));
  State().documents.push_back(std::move(db));
  SetActiveDocument(p);
  SendDocumentSignal(kAfterOpenDocSignalResponderService, UIDRef(p, p->GetRootUID()));
  *opened = UIDRef(p, p->GetRootUID());
  return {};
}

HostResult SaveDocument(const UIDRef& doc, const IDFile& file) {
  DataBase* db = Find(doc.GetDataBase());
  if (!db) return HostResult::Failure("Cannot save: the document is not open");
  IDFile target = file.empty() && db->GetSysFile() ? *db->GetSysFile() : file;
  if (target.empty()) return HostResult::Failure("Cannot save: the document has no file yet");
  return db->Save(target);
}

ErrorCode CloseDocument(const UIDRef& doc) {
  auto& docs = State().documents;
  for (auto it = docs.begin(); it != docs.end(); ++it) {
    if (it->get() != doc.GetDataBase()) continue;
    SendDocumentSignal(kBeforeCloseDocSignalResponderService, UIDRef(it->get(), (*it)->GetRootUID()));
    it = std::find_if(docs.begin(), docs.end(), [&](auto& d) { return d.get() == doc.GetDataBase(); });
    if (it == docs.end()) return kFailure;  // a responder closed it
    // The front document changes while the closing one is still open, so its
    // observers can let go of it.
    if (GetActiveDocument() == it->get()) {
      IDataBase* next = nullptr;
      for (auto& d : docs)
        if (d.get() != it->get()) next = d.get();
      SetActiveDocument(next);
    }
    std::unique_ptr<DataBase> db = std::move(*it);
    docs.erase(it);
    Dispose(std::move(db));
    return kSuccess;
  }
  return kFailure;
}

void CloseAllDocuments() {
  while (!State().documents.empty()) CloseDocument(UIDRef(State().documents.back().get(), kInvalidUID));
}

std::vector<IDataBase*> GetOpenDocuments() {
  std::vector<IDataBase*> out;
  for (auto& d : State().documents) out.push_back(d.get());
  return out;
}

bool IsOpenDataBase(const IDataBase* db) {
  if (!db) return false;
  if (db == State().defaults.get()) return true;
  for (auto& d : State().documents)
    if (d.get() == db) return true;
  return false;
}

UndoHistory* GetUndoHistory(IDataBase* db) {
  DataBase* d = Find(db);
  return d ? &d->History() : nullptr;
}

namespace {

// Moves the file to "<name>.damaged", or "<name>.damaged.N" when that is
// taken; a hard link refuses a name that exists. Empty when it stays.
IDFile SetAsideDamaged(const IDFile& file) {
  for (int n = 0; n < 1000; ++n) {
    IDFile aside = file;
    aside += n == 0 ? std::string(".damaged") : ".damaged." + std::to_string(n);
    if (link(file.c_str(), aside.c_str()) == 0) {
      unlink(file.c_str());
      return aside;
    }
    if (errno != EEXIST) break;
  }
  return IDFile();
}

}  // namespace

IDFile ApplicationDefaultsFile() { return ConfigDir() / "defaults.tsldb"; }

IDataBase* GetApplicationDefaults() {
  ModelState& s = State();
  if (s.defaults) return s.defaults.get();
  EnsureModel();
  IDFile file = ApplicationDefaultsFile();
  std::error_code ec;
  s.defaultsSeen = Look(file);
  // A damaged file the fresh defaults must replace: it could not be set aside.
  bool replace = false;
  if (std::filesystem::exists(file, ec)) {
    PMString why;
    s.defaults = DataBase::Open(file, DataBase::kDefaults, &why);
    if (!s.defaults) {
      // Keep the unreadable file for the user under a name of its own (an
      // earlier damaged copy is never replaced); start from fresh defaults.
      IDFile aside = SetAsideDamaged(file);
      replace = aside.empty();
      s.defaultsSeen = Look(file);  // the fresh defaults replace no file of another run
      std::string kept = aside.empty() ? std::string() : "; the file is kept as " + aside.string();
      ShowSystemNotice("Application defaults", why.GetUTF8String() + kept + "; fresh defaults are used", "OK");
    }
  }
  if (!s.defaults) {
    s.defaults = BuildDefaults();
    // Fresh defaults are the same in every run: they are written when a run
    // changes them, not for being made (a missing file means the same ones).
    if (!replace) s.defaults->MarkClean();
  } else {
    // Defaults saved before they had text attributes get them now.
    AddDefaultTextAttributes(s.defaults.get(), s.defaults->GetRootUID());
  }
  ApplyAlertPreferences(s.defaults.get(), true);
  return s.defaults.get();
}

HostResult LockApplicationDefaults() {
  ModelState& s = State();
  if (s.defaultsLocks > 0) {
    ++s.defaultsLocks;
    return {};
  }
  std::error_code ec;
  IDFile const file = ApplicationDefaultsFile();
  std::filesystem::create_directories(file.parent_path(), ec);
  if (HostResult locked = s.defaultsLock.Acquire(file, kDefaultsWait); !locked) return locked;
  s.defaultsLocks = 1;
  return {};
}

void UnlockApplicationDefaults() {
  ModelState& s = State();
  if (s.defaultsLocks == 0 || --s.defaultsLocks > 0) return;
  s.defaultsLock.Release();
}

HostResult SaveApplicationDefaults() {
  DataBase* db = static_cast<DataBase*>(GetApplicationDefaults());
  ApplyAlertPreferences(db, false);
  if (HostResult locked = LockApplicationDefaults(); !locked)
    return HostResult::Failure("Cannot save the application defaults: " + locked.Text());
  ModelState& s = State();
  IDFile const file = ApplicationDefaultsFile();
  HostResult result;
  // Another run saved newer defaults since these were read: writing these
  // would undo that run's change, so theirs are kept.
  if (!(Look(file) == s.defaultsSeen)) {
    result = HostResult::Failure("The application defaults were changed by another run meanwhile; this run's "
                                 "changes to them are not saved");
  } else {
    result = db->Save(file);
    if (result) s.defaultsSeen = Look(file);
  }
  UnlockApplicationDefaults();
  return result;
}

void CloseApplicationDefaults(bool save) {
  if (!State().defaults) return;
  // Saved only when this run changed them: a run that only read them must not
  // write back what it read over another run's change.
  if (save) ApplyAlertPreferences(State().defaults.get(), false);
  if (save && State().defaults->IsModified()) {
    if (HostResult saved = SaveApplicationDefaults(); !saved)
      ShowSystemNotice("Application defaults", saved.Text(), "OK");
  }
  Dispose(std::move(State().defaults));
}

}  // namespace host
