// The host's script objects (application, documents, page items) and its
// script utilities.
#include "host/script/IScriptUtils.h"
#include "host/script/ScriptRequest.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/ModelIDs.h"
#include "host/objects/Boss.h"
#include "host/objects/HostIDs.h"
#include "host/objects/ObjectModel.h"

namespace {

constexpr ImplementationID kHostScriptImpl{0x5F01};
constexpr ImplementationID kScriptUtilsImpl{0x5F02};
constexpr ImplementationID kScriptErrorUtilsImpl{0x5F03};

class HostScript : public CScript {
 public:
  explicit HostScript(IPMUnknown* boss) : CScript(boss) {}
  ScriptID GetObjectType(ScriptInfo::RequestContext const&) const override {
    const ClassID cls = GetClass(this);
    if (cls == kDocBoss) return kDocumentObjectScriptElement;
    if (cls == kWorkspaceBoss) return kApplicationObjectScriptElement;
    return kPageItemObjectScriptElement;
  }
};

class ScriptUtils : public CPMUnknown<IScriptUtils> {
 public:
  explicit ScriptUtils(IPMUnknown* boss) : CPMUnknown<IScriptUtils>(boss) {}
  bool16 IsINXRequest(ScriptInfo::RequestContext const& context) const override { return context.interchange; }
  IWorkspace* QueryWorkspace(IScript* object, ScriptInfo::RequestContext const&) const override {
    host::Boss* boss = host::BossOf(object);
    if (!boss) return nullptr;
    IDataBase* db = boss->GetDataBase();
    boss->Release();
    if (!db) return nullptr;
    const UID root = db->GetRootUID();
    InterfacePtr<IDocument> doc(db, root, IID_IDOCUMENT);
    if (doc) {
      InterfacePtr<IWorkspace> ws(doc->GetDocWorkSpace(), IID_IWORKSPACE);
      return ws.forget();
    }
    InterfacePtr<IWorkspace> ws(db, root, IID_IWORKSPACE);
    return ws.forget();
  }
};

class ScriptErrorUtils : public CPMUnknown<IScriptErrorUtils> {
 public:
  explicit ScriptErrorUtils(IPMUnknown* boss) : CPMUnknown<IScriptErrorUtils>(boss) {}
  ErrorCode SetErrorForArgument(IScriptRequestData* data, ScriptID argument, ErrorCode code) override {
    if (auto* request = dynamic_cast<host::ScriptRequest*>(data)) request->RecordArgumentError(argument, code);
    return code;
  }
};

}  // namespace

namespace host {

void DeclareScriptClasses() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<HostScript>(kHostScriptImpl, h);
  om.Register<ScriptUtils>(kScriptUtilsImpl, h);
  om.Register<ScriptErrorUtils>(kScriptErrorUtilsImpl, h);
  for (ClassID cls : {kSplineItemBoss, kDocBoss, kWorkspaceBoss}) om.AddInToClass(cls, IID_ISCRIPT, kHostScriptImpl, h);
  om.AddInToClass(kUtilsBoss, IID_ISCRIPTUTILS, kScriptUtilsImpl, h);
  om.AddInToClass(kUtilsBoss, IID_ISCRIPTERRORUTILS, kScriptErrorUtilsImpl, h);
}

}  // namespace host
