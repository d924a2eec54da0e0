// Scripts (and the document interchange) reach the pattern of a page item:
// its pattern name, all its parameters as one text, and a method that
// changes one parameter.
#include <memory>
#include <vector>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "core/TslMgrPatternDataStore.h"
#include "core/TslMgrScriptColour.h"
#include "core/TslMgrScriptParams.h"
#include "contracts/TslMgrScriptID.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/ISwatch.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/script/IScriptProvider.h"
#include "host/script/IScriptUtils.h"

namespace {

short RequestKind(IScriptRequestData const* data) {
  Utils<IScriptUtils> utils;
  return utils && utils->IsINXRequest(data->GetRequestContext()) ? 1 : 0;
}

PMString DisplayName(PMString name, short interchange) {
  if (!interchange && name.IsTranslatable()) name.Translate();
  return name;
}

class TslMgrScriptProvider : public CScriptProvider {
 public:
  explicit TslMgrScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) { RecordValues(0xB63F, MakeScriptID("tssy")); }

  ErrorCode HandleMethod(ScriptID methodID, IScriptRequestData* data, IScript* target) override {
    if (!data) return kFailure;
    if (methodID == e_TslChangePatternParam) return handleChangePatternParam(data, target, methodID);
    return CScriptProvider::HandleMethod(methodID, data, target);
  }

  ErrorCode AccessProperty(ScriptID propID, IScriptRequestData* data, IScript* target) override {
    if (!data || !target) return kSuccess;
    if (propID != p_TslPatternName && propID != p_TslPatternParams)
      return CScriptProvider::AccessProperty(propID, data, target);
    short const interchange = RequestKind(data);
    InterfacePtr<ITslMgrData> patternData(target, IID_ITSLMGRDATA);
    if (data->IsPropertyGet()) {
      PMString text;
      if (propID == p_TslPatternName) {
        if (patternData && patternData->Get()) text = DisplayName(*patternData->Get()->GetName(), interchange);
        data->AppendReturnData(target, propID, ScriptData(text));
        return kSuccess;
      }
      if (!patternData) return kTslMgrScriptNotAppliedError;
      ErrorCode const r = handleGetParamValues(patternData, &text, interchange, ::GetUIDRef(target).GetDataBase());
      data->AppendReturnData(target, propID, ScriptData(text));
      return r;
    }
    if (!data->IsPropertyPut()) return kSuccess;
    ScriptData value;
    PMString text;
    if (data->ExtractRequestData(propID, value) != kSuccess || value.GetPMString(text) != kSuccess) return kSuccess;
    if (propID == p_TslPatternName) return handleApplyPattern(&text, target, interchange);
    return handlePutParamValues(&text, target, interchange, data->GetRequestContext());
  }

  bool16 Serves(ScriptID objectType, ScriptID id) const override {
    if (objectType != kPageItemObjectScriptElement) return kFalse;
    return id == p_TslPatternName || id == p_TslPatternParams || id == e_TslChangePatternParam;
  }

  ErrorCode handleApplyPattern(PMString const* name, IScript* target, short interchange) {
    if (!name) return kTslMgrScriptNoInputError;
    Utils<ITslMgrUtils> utils;
    Utils<ITslMgrPrivateUtils> priv;
    if (!utils || !priv) return kFailure;
    PMString key(*name);
    if (interchange) {
      if (!utils->IsPatternProviderPresent(key)) return kTslMgrScriptUnknownPatternError;
    } else {
      key.SetTranslatable(kFalse);
      if (priv->FindPatternNameStringKey(&key) != kSuccess) return kTslMgrScriptUnknownPatternError;
    }
    TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
    TslMgrPatternData const* stored = store ? store->GetPattern(key) : nullptr;
    if (!stored) return kTslMgrScriptUnknownPatternError;
    TslMgrPatternData copy(*stored);
    UIDRef const item = ::GetUIDRef(target);
    UIDList const items(item);
    if (!interchange) return utils->MakePatternLink(items, &copy, 1) ? kTslMgrScriptLinkFailedError : kSuccess;
    copy.SetIsLinkedToPattern(1);
    // A pattern its modifier cannot finish is not stored half built.
    if (utils->UtilsModifyPattern(&copy, item, 1) != kSuccess) return kTslMgrScriptLinkFailedError;
    // A failed store answers "unknown pattern", as the interchange import has always done.
    if (utils->ApplyPatternData(&items, &copy) != kSuccess) return kTslMgrScriptUnknownPatternError;
    return initPatternData(items, key) != kSuccess ? kTslMgrScriptLinkFailedError : kSuccess;
  }

  ErrorCode handleGetParamValues(ITslMgrData* data, PMString* out, short interchange, IDataBase* db) {
    if (!data) return kFailure;
    Utils<ISwatchUtils> swatches;
    InterfacePtr<IDocument> doc(db, db ? db->GetRootUID() : kInvalidUID, IID_IDOCUMENT);
    UIDRef const workspace = doc ? doc->GetDocWorkSpace() : UIDRef::gNull;
    for (int32 i = 1; i <= data->GetNumberOfParams(); ++i) {
      PMString const* name = data->GetParamName(i);
      if (!name) return kFailure;
      PMString value;
      if (interchange && data->GetParamType(i) == ITslMgrData::kColorParam) {
        UID swatch = data->GetColorUID(i);
        if (swatches && db && (swatch == kInvalidUID || !db->IsValidUID(swatch))) swatch = swatches->GetDefaultSwatchUID(db);
        value = mossgate::ScriptColourName(data->GetCurrentValue(i), swatch, db, workspace);
      } else if (PMString const* v = data->GetCurrentValue(i)) {
        value = *v;
      }
      out->Append(DisplayName(*name, interchange));
      out->Append(":");
      out->Append(value);
      out->Append("~");
    }
    return kSuccess;
  }

  ErrorCode handlePutParamValues(PMString const* text, IScript* target, short interchange,
                                 ScriptInfo::RequestContext const& context) {
    if (!text) return kTslMgrScriptNoInputError;
    UIDRef const item = ::GetUIDRef(target);
    if (!item.GetDataBase()) return kFailure;
    InterfacePtr<ITslMgrData> data(item, IID_ITSLMGRDATA);
    if (!data || !data->Get()) return kFailure;
    Utils<ITslMgrUtils> utils;
    Utils<ITslMgrPrivateUtils> priv;
    Utils<IScriptUtils> scriptUtils;
    if (!utils || !priv || !scriptUtils) return kFailure;
    PMString const patternName = *data->Get()->GetName();
    if (!interchange && !utils->IsPatternProviderPresent(patternName)) return kTslMgrScriptUnknownPatternError;
    InterfacePtr<IWorkspace> ws(scriptUtils->QueryWorkspace(target, context));
    if (!ws) return kFailure;
    TslMgrPatternData copy(*data->Get());
    UIDList const items(item);
    if (!interchange) {
      // A script's value the pattern refuses, in any item, fails the whole request; nothing is stored.
      if (mossgate::ApplyParamsText(*text, &copy, interchange, ws) != kSuccess) return kInvalidParameterScriptError;
      return utils->MakePatternLink(items, &copy, 0) ? kTslMgrScriptLinkFailedError : kSuccess;
    }
    // A document being imported keeps every value it can: a refused item is
    // skipped and shown, the others are stored.
    std::vector<PMString> refused;
    (void)mossgate::ApplyParamsText(*text, &copy, interchange, ws, &refused);
    mossgate::WarnRefusedItems(refused);
    if (ErrorCode const modified = utils->UtilsModifyPattern(&copy, item, 1); modified != kSuccess) return modified;
    if (ErrorCode const stored = utils->ApplyPatternData(&items, &copy); stored != kSuccess) return stored;
    ErrorCode const r = initPatternData(items, patternName);
    // The values are stored: the flag only spares the item a second check after opening.
    if (r == kSuccess) (void)priv->SetAfterDocResponderINXState(1);
    return r;
  }

  ErrorCode handleChangePatternParam(IScriptRequestData* data, IScript* target, ScriptID const&) {
    if (!data) return kTslMgrScriptNoInputError;
    ScriptData arg;
    PMString name, value;
    if (data->ExtractRequestData(p_TslParamName, arg) != kSuccess || arg.GetPMString(name) != kSuccess)
      return kTslMgrScriptNoParamNameError;
    if (data->ExtractRequestData(p_TslParamValue, arg) != kSuccess || arg.GetPMString(value) != kSuccess)
      return kTslMgrScriptNoParamValueError;
    UIDRef const item = ::GetUIDRef(target);
    IDataBase* db = item.GetDataBase();
    InterfacePtr<ITslMgrData> patternData(item, IID_ITSLMGRDATA);
    if (!db || !patternData || !patternData->Get()) return kTslMgrScriptNoPatternDataError;
    Utils<ITslMgrUtils> utils;
    Utils<ITslMgrPrivateUtils> priv;
    if (!utils || !priv) return kFailure;
    if (!utils->IsPatternProviderPresent(*patternData->Get()->GetName())) return kTslMgrScriptUnknownPatternError;
    if (!patternData->IsPatternApplied()) return kTslMgrScriptNotAppliedError;
    TslMgrPatternData copy(*patternData->Get());
    name.SetTranslatable(kFalse);
    // A name with no key stays as given; the lookup below refuses it if unknown.
    if (!RequestKind(data)) (void)priv->FindParamNameStringKey(&name, copy);
    TslMgrParamInfo const* param = copy.FindParam(name);
    if (!param) return kTslMgrScriptUnknownParamError;
    int32 const number = param->GetParamNumber();
    if (param->GetParamType() == ITslMgrData::kColorParam) {
      InterfacePtr<IDocument> doc(db, db->GetRootUID(), IID_IDOCUMENT);
      PMString colour;
      UID swatch = kInvalidUID;
      if (ErrorCode r = mossgate::ScriptColourValue(value, db, doc ? doc->GetDocWorkSpace() : UIDRef::gNull, &colour,
                                                    &swatch);
          r != kSuccess)
        return r;
      value = colour;
      if (swatch != kInvalidUID) copy.SetParamColor(number, swatch);
    }
    // A refused value is an error of the request, not a silent no-op.
    if (copy.SetParam(name, value, nullptr) != kSuccess) return kInvalidParameterScriptError;
    if (utils->MakePatternLink(UIDList(item), &copy, 0) != kSuccess) return kTslMgrScriptLinkFailedError;
    InterfacePtr<IScript> script(db, item.GetUID(), IID_ISCRIPT);
    if (script) data->AppendReturnData(target, e_TslChangePatternParam, ScriptData(script.get()));
    return kSuccess;
  }

  ErrorCode initPatternData(UIDList const& items, PMString const& patternName) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrInitPatternDataCmdBoss));
    if (!cmd) return kFailure;
    cmd->SetItemList(items);
    InterfacePtr<IStringData> name(cmd, IID_ISTRINGDATA);
    if (name) name->Set(patternName);
    return CmdUtils::ProcessCommand(cmd);
  }
};

// The service that makes a provider boss known to the host's script dispatch.
class TslMgrScriptServiceProvider : public CServiceProvider {
 public:
  explicit TslMgrScriptServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return kScriptProviderService; }
};

}  // namespace

REGISTER_PMINTERFACE(TslMgrScriptProvider, kTslMgrScriptProviderImpl);
REGISTER_PMINTERFACE(TslMgrScriptServiceProvider, kTslMgrScriptServiceProviderImpl);
