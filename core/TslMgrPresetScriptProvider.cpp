// Scripts (and the document interchange) reach the presets of the
// application and of documents as a collection of script objects: count,
// list, create, duplicate, delete, rename, repattern, set parameters, and
// apply a preset to a page item. Every change goes through the preset
// utilities' commands, so each request is one undo step.
#include <algorithm>
#include <vector>

#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "core/TslMgrPresetSwatches.h"
#include "core/TslMgrPresetWorkspace.h"
#include "core/TslMgrScriptColour.h"
#include "core/TslMgrScriptParams.h"
#include "contracts/TslMgrScriptID.h"
#include "host/base/StringUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/ISwatch.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/script/IScriptProvider.h"
#include "host/script/IScriptUtils.h"
#include "host/ui/CAlert.h"

namespace {

// Gives 1 for an interchange request and 0 for an ordinary script. The handlers use it to decide
// whether names travel as stored keys (1) or as the translated text a user sees (0). Without the
// script utilities the request counts as an ordinary script.
short RequestKind(IScriptRequestData const* data) {
  Utils<IScriptUtils> utils;
  return utils && utils->IsINXRequest(data->GetRequestContext()) ? 1 : 0;
}

// Looks the workspace up from the script object and the request's context, so the same handlers
// work on the application's presets and on a document's. The pointer is empty when the script
// utilities, the object or the request is missing.
InterfacePtr<IWorkspace> WorkspaceOf(IScript* object, IScriptRequestData const* data) {
  Utils<IScriptUtils> utils;
  if (!utils || !object || !data) return InterfacePtr<IWorkspace>();
  return InterfacePtr<IWorkspace>(utils->QueryWorkspace(object, data->GetRequestContext()));
}

// The script face of a single preset. Its parent is the workspace that holds it, found anew at
// each call and not remembered here.
class TslMgrPresetScript : public CScript {
 public:
  explicit TslMgrPresetScript(IPMUnknown* boss) : CScript(boss) {}
  ScriptID GetObjectType(ScriptInfo::RequestContext const&) const override { return c_TslPreset; }
  IPMUnknown* QueryParent(PMIID const& iid, ScriptInfo::RequestContext const& context) const override {
    Utils<IScriptUtils> utils;
    if (!utils) return nullptr;
    // QueryWorkspace is given a non-const script object, hence the cast in this const method. The
    // pointer returned below carries the reference that QueryInterface added, so the caller has to
    // release it.
    InterfacePtr<IWorkspace> ws(utils->QueryWorkspace(const_cast<TslMgrPresetScript*>(this), context));
    return ws ? ws->QueryInterface(iid) : nullptr;
  }
};

// HandleMethod and AccessProperty pick a handler by ID and leave what they don't know to
// RepresentScriptProvider. Except for create and apply, the target is the preset itself, and a
// handler asks it for ITslMgrPreset. Handlers don't write to a preset directly: they work on
// copies and hand changes to ITslMgrPresetUtils.
class TslMgrPresetScriptProvider : public RepresentScriptProvider {
 public:
  explicit TslMgrPresetScriptProvider(IPMUnknown* boss) : RepresentScriptProvider(boss) {
    RecordValues(0xA9B0F, c_TslPreset);
  }

  ErrorCode HandleMethod(ScriptID methodID, IScriptRequestData* data, IScript* target) override {
    // The handlers use data and target without testing them again, so this test has to stay ahead
    // of the dispatch.
    if (!data || !target) return kFailure;
    if (methodID == e_Create) return handleCreatePreset(data, target);
    if (methodID == e_TslApplyPreset) return handleSetPreset(data, target);
    // With true the parameter name is converted to a UI string first; the older provider at the
    // end of the file passes false.
    if (methodID == e_TslSetPresetParam) return handleSetParam(data, target, true);
    if (methodID == e_Delete) return handleDeletePreset(data, target);
    if (methodID == e_TslDuplicatePreset) return handleDuplicate(data, target);
    return RepresentScriptProvider::HandleMethod(methodID, data, target);
  }

  ErrorCode AccessProperty(ScriptID propID, IScriptRequestData* data, IScript* target) override {
    if (!data || !target) return kFailure;
    if (propID == p_TslPatternName) return accessPatternName(propID, data, target);
    if (propID == p_Name) return accessNameProp(propID, data, target);
    if (propID == p_TslPatternParams) return accessParamsProp(data, target);
    return RepresentScriptProvider::AccessProperty(propID, data, target);
  }

  int32 GetNumObjects(IScriptRequestData const* data, IScript* parent) override {
    InterfacePtr<IWorkspace> ws = WorkspaceOf(parent, data);
    Utils<ITslMgrPresetUtils> presets;
    // With no workspace or no preset utilities a script sees an empty collection, not an error.
    return ws && presets ? presets->GetNumberOfPresets(ws) : 0;
  }

  // Here n counts from 0, while parameter numbers in this file count from 1. With three presets, 0
  // to 2 are good, and 3 or -1 ends in kTslMgrScriptNoPresetError. Nothing is appended to objects
  // on a failure.
  ErrorCode AppendNthObject(IScriptRequestData const* data, IScript* parent, int32 n,
                            std::vector<InterfacePtr<IScript>>& objects) override {
    if (!data || !parent) return kFailure;
    InterfacePtr<ITslMgrStyleNameTable> table(parent, IID_ITSLMGRSTYLENAMETABLE);
    if (!table) {
      // A parent that has no name table of its own may still be a document; then the table of the
      // document's workspace is used.
      InterfacePtr<IDocument> doc(parent, IID_IDOCUMENT);
      UIDRef const wsRef = doc ? doc->GetDocWorkSpace() : UIDRef::gNull;
      if (wsRef.GetDataBase() && wsRef.GetUID() != kInvalidUID)
        table = InterfacePtr<ITslMgrStyleNameTable>(wsRef, IID_ITSLMGRSTYLENAMETABLE);
    }
    if (!table) return kFailure;
    // The range is tested first, so an index outside the list never reaches the table.
    UID const uid = n >= 0 && n < table->GetNumStyles() ? table->GetNthStyle(n) : kInvalidUID;
    if (uid == kInvalidUID) return kTslMgrScriptNoPresetError;
    InterfacePtr<IWorkspace> ws = WorkspaceOf(parent, data);
    if (!ws) return kFailure;
    IDataBase* db = ws->GetDataBase();
    if (!db) return kTslMgrScriptNotAppliedError;
    // A UID has a meaning only within its database, so the script object is opened in the
    // workspace's database, where the listed preset lives.
    InterfacePtr<IScript> script(db, uid, IID_ISCRIPT);
    if (!script) return kTslMgrScriptNotAppliedError;
    objects.push_back(script);
    return kSuccess;
  }

  // Creating belongs to the application and to documents, applying to page items, and the rest to
  // the preset itself. A method or property added to the dispatchers above is reported as served
  // only when it is listed here too.
  bool16 Serves(ScriptID objectType, ScriptID id) const override {
    if (objectType == kApplicationObjectScriptElement || objectType == kDocumentObjectScriptElement)
      return id == c_TslPreset || id == e_Create;
    if (objectType == kPageItemObjectScriptElement) return id == e_TslApplyPreset;
    if (objectType != c_TslPreset) return kFalse;
    return id == e_TslSetPresetParam || id == e_Delete || id == e_TslDuplicatePreset || id == p_Name ||
           id == p_TslPatternName || id == p_TslPatternParams;
  }

  // Settles the name, creates the preset with the first pattern the data accessor lists, and
  // returns the new script object. A script that wants another pattern sets p_TslPatternName
  // afterwards.
  ErrorCode handleCreatePreset(IScriptRequestData* data, IScript* target) {
    InterfacePtr<IWorkspace> ws = WorkspaceOf(target, data);
    if (!ws) return kFailure;
    InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(ws);
    if (!table) return kFailure;
    PMString name;
    ScriptData given;
    // A missing or empty argument is no error and leads to a default name. An argument that is
    // there but is not text, or is an empty string, is refused below.
    if (data->ExtractRequestData(p_Name, given) != kSuccess || given.IsEmpty()) {
      PMString base("0xA9B00kNewPatternPresetKey");
      base.Translate();
      // Once translated, the base is finished text and no longer a key, so the number can be added
      // to it as it stands.
      base.SetTranslatable(kFalse);
      name = base;
      // Until a free name is found: the list is finite, so one is.
      for (int32 n = 1; table->FindByName(name) != kInvalidUID; ++n) {
        // Rebuilt from the base on each pass, so that numbers don't pile up. With the base and
        // "base 1" both taken, the second pass yields "base 2" and the third test ends the loop.
        name = base;
        name.Append(" ");
        name.AppendNumber(n);
      }
    } else if (given.GetPMString(name) != kSuccess || name.IsEmpty()) {
      Utils<IScriptErrorUtils> errors;
      return errors ? errors->SetErrorForArgument(data, p_Name, kInvalidParameterScriptError)
                    : kInvalidParameterScriptError;
    } else if (table->FindByName(name) != kInvalidUID) {
      // A name chosen by the script is not altered to make it free; a clash is reported instead.
      return kTslMgrScriptPresetExistsError;
    }
    name.SetTranslatable(kFalse);
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    // The list must not be empty, because front() is called on it below.
    if (!accessor || accessor->GetPatternNames().empty()) return kFailure;
    Utils<ITslMgrPresetUtils> presets;
    if (!presets) return kFailure;
    ErrorCode const r = presets->CreatePreset(ws, name, accessor->GetPatternNames().front(), 0);
    if (r != kSuccess) return r;
    // CreatePreset returns only an error code, so the new preset is found by its name, which was
    // tested as free above.
    UID const uid = presets->GetPresetUID(ws, name);
    AppendPreset(data, target, ws, uid, e_Create);
    return r;
  }

  // Here the target is the page item and the preset comes as an argument, the reverse of the
  // handlers that change a preset.
  ErrorCode handleSetPreset(IScriptRequestData* data, IScript* target) {
    UIDList const items(::GetUIDRef(target));
    ScriptData arg;
    if (data->ExtractRequestData(p_TslPreset, arg) != kSuccess) return kFailure;
    InterfacePtr<IPMUnknown> object(arg.QueryObject(IID_ISCRIPT));
    if (!object) return kFailure;
    InterfacePtr<ITslMgrPreset> preset(object, IID_ITSLMGRPRESET);
    if (!preset) return kTslMgrScriptNoPresetError;
    Utils<ITslMgrUtils> utils;
    if (!utils) return kFailure;
    // Tested before the command sequence opens, so a preset whose pattern has no provider changes
    // nothing in the document.
    if (!utils->IsPatternProviderPresent(preset->GetPatternName())) return kTslMgrScriptUnknownPatternError;
    PMString const name("0xA9B00kApplyPatternCmdStringKey", PMString::kNotTranslatable);
    // The sequence gets the address of name, so name is declared first and outlives it.
    CmdUtils::SequenceContext sequence(&name);
    // The preset of another workspace (the application's, another
    // document's) names swatches of that database: the frame gets this
    // document's own swatches for them, in the same step.
    TslMgrPatternData pattern = preset->GetPattern();
    IDataBase* db = items.GetDataBase();
    // The document is the root object of the page item's database. Without one, the pattern keeps
    // the swatches it came with.
    InterfacePtr<IDocument> doc(db, db ? db->GetRootUID() : kInvalidUID, IID_IDOCUMENT);
    bool substituted = false;
    if (doc)
      mossgate::TakeSwatchesInto(&pattern, ::GetUIDRef(preset).GetDataBase(), doc->GetDocWorkSpace(), &substituted);
    // One warning covers the whole preset, however many of its swatches were replaced.
    if (substituted) {
      PMString message("0xA9B00kTslMgrPresetSwatchSubstitutedWarningKey");
      message.Translate();
      StringUtils::ReplaceStringParameters(&message, preset->GetPresetName());
      CAlert::WarningAlert(message);
    }
    ErrorCode const r = utils->MakePatternLink(items, &pattern, 1);
    // The script receives false as its return value when linking fails, in addition to the error
    // code.
    data->AppendReturnData(target, e_TslApplyPreset, ScriptData(bool16(r == kSuccess)));
    return r;
  }

  // Also the older scripting version's 'espp', whose name is used as given.
  ErrorCode handleSetParam(IScriptRequestData* data, IScript* target, bool convertName) {
    // Name and value are both required. The preset's own pattern turns the name into a parameter
    // number, and the change is then sent with that number and the preset's reference.
    ScriptData arg;
    PMString name, value;
    if (data->ExtractRequestData(p_TslParamName, arg) != kSuccess || arg.GetPMString(name) != kSuccess) return kFailure;
    if (convertName) name = StringUtils::ConvertToUIString(name);
    if (data->ExtractRequestData(p_TslParamValue, arg) != kSuccess || arg.GetPMString(value) != kSuccess)
      return kFailure;
    InterfacePtr<IWorkspace> ws = WorkspaceOf(target, data);
    InterfacePtr<ITslMgrPreset> preset(target, IID_ITSLMGRPRESET);
    if (!ws || !preset) return kSuccess;
    name.SetTranslatable(kFalse);
    Utils<ITslMgrPrivateUtils> priv;
    // A name with no key stays as given; the lookup below refuses it if unknown.
    if (!RequestKind(data) && priv) (void)priv->FindParamNameStringKey(&name, preset->GetPattern());
    Utils<ITslMgrPresetUtils> presets;
    if (!presets) return kFailure;
    // The preset is the request's object: others may share its name.
    TslMgrParamInfo const* param = preset->GetPattern().FindParam(name);
    if (!param) return kFailure;
    if (param->GetParamType() == ITslMgrData::kColorParam) {
      // A colour goes in only as a swatch name or a colour text the system writes.
      PMString colour;
      UID swatch = kInvalidUID;
      if (ErrorCode r = mossgate::ScriptColourValue(value, ws->GetDataBase(), ::GetUIDRef(ws), &colour, &swatch);
          r != kSuccess)
        return r;
      // The swatch is passed only when ScriptColourValue found one. With a null pointer SetParam
      // stores the colour text alone.
      return presets->SetParam(::GetUIDRef(preset), param->GetParamNumber(), colour,
                               swatch != kInvalidUID ? &swatch : nullptr);
    }
    return presets->SetParam(::GetUIDRef(preset), param->GetParamNumber(), value, nullptr);
  }

  ErrorCode handleDeletePreset(IScriptRequestData* data, IScript* target) {
    InterfacePtr<ITslMgrPreset> preset(target, IID_ITSLMGRPRESET);
    if (!preset) return kFailure;
    InterfacePtr<IWorkspace> ws = WorkspaceOf(target, data);
    Utils<ITslMgrPresetUtils> presets;
    if (!ws || !presets) return kFailure;
    // Passing the reference and not the name makes sure that, of two presets with the same name,
    // the one the script addressed is deleted.
    return presets->DeletePreset(ws, ::GetUIDRef(preset));
  }

  // Makes the copy through the preset utilities and then returns its script object, which has to
  // be searched for, as the utilities report only success or failure.
  ErrorCode handleDuplicate(IScriptRequestData* data, IScript* target) {
    InterfacePtr<ITslMgrPreset> preset(target, IID_ITSLMGRPRESET);
    if (!preset) return kFailure;
    ScriptData arg;
    PMString name;
    // A missing or empty argument means the default name: a preset called "A" gives "Copy of A".
    if (data->ExtractRequestData(p_TslPreset, arg) == kSuccess && !arg.IsEmpty()) {
      if (arg.GetPMString(name) != kSuccess) return kInvalidParameterScriptError;  // a name must be text
    } else {
      name = PMString("Copy of ", PMString::kNotTranslatable);
      name.Append(preset->GetPresetName());
    }
    name.SetTranslatable(kFalse);
    InterfacePtr<IWorkspace> ws = WorkspaceOf(target, data);
    InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(ws);
    Utils<ITslMgrPresetUtils> presets;
    if (!ws || !table || !presets) return kFailure;
    // The copy can't be looked up by the name asked for, because DuplicatePreset adds a number
    // when that name is taken. Asked for "A" beside an existing "A", it makes "A 1", and a search
    // for "A" would return the old preset. So the UIDs are noted before and compared after.
    std::vector<UID> before;
    for (int32 i = 0; i < table->GetNumStyles(); ++i) before.push_back(table->GetNthStyle(i));
    // A name is always passed here, which keeps DuplicatePreset from adding its own " copy".
    ErrorCode const r = presets->DuplicatePreset(ws, preset, &name);
    if (r != kSuccess) return r;
    // The copy is the one preset the list did not hold before.
    for (int32 i = 0; i < table->GetNumStyles(); ++i) {
      UID const uid = table->GetNthStyle(i);
      if (std::find(before.begin(), before.end(), uid) != before.end()) continue;
      AppendPreset(data, target, ws, uid, e_TslDuplicatePreset);
      break;
    }
    return r;
  }

  ErrorCode accessNameProp(ScriptID propID, IScriptRequestData* data, IScript* target) {
    InterfacePtr<ITslMgrPreset> preset(target, IID_ITSLMGRPRESET);
    if (!preset) return kObjectNotSupportedScriptError;
    if (data->IsPropertyGet()) {
      // Built again from the UTF-8 text as not translatable, so a preset name that happens to
      // equal a string key comes back unchanged.
      PMString name(preset->GetPresetName().GetUTF8String(), PMString::kNotTranslatable);
      data->AppendReturnData(target, propID, ScriptData(name));
      return kSuccess;
    }
    if (!data->IsPropertyPut()) return kFailure;
    PMString name;
    if (ErrorCode r = PutText(data, propID, &name); r != kSuccess) return r;
    Utils<ITslMgrPresetUtils> presets;
    // A refused name is shown to the user by SetPresetName itself; the error code still goes back
    // to the script.
    return presets ? presets->SetPresetName(::GetUIDRef(preset), name) : kFailure;
  }

  ErrorCode accessPatternName(ScriptID propID, IScriptRequestData* data, IScript* target) {
    InterfacePtr<ITslMgrPreset> preset(target, IID_ITSLMGRPRESET);
    if (!preset) return kObjectNotSupportedScriptError;
    short const interchange = RequestKind(data);
    if (data->IsPropertyGet()) {
      PMString name(preset->GetPatternName());
      // Ordinary scripts read the translated pattern name, while interchange keeps the key, which
      // does not depend on the language of the user interface.
      if (!interchange && name.IsTranslatable()) name.Translate();
      data->AppendReturnData(target, propID, ScriptData(name));
      return kSuccess;
    }
    if (!data->IsPropertyPut()) return kFailure;
    PMString key;
    if (ErrorCode r = PutText(data, propID, &key); r != kSuccess) return r;
    Utils<ITslMgrPrivateUtils> priv;
    Utils<ITslMgrPresetUtils> presets;
    if (!priv || !presets) return kFailure;
    // The reverse of reading: the name a script gives is replaced by its key, and a name without
    // one stops here. Interchange text is passed on as it is.
    if (!interchange && priv->FindPatternNameStringKey(&key) != kSuccess) return kTslMgrScriptUnknownPatternError;
    return presets->SetPresetPattern(::GetUIDRef(preset), key);
  }

  // Reads or writes all parameters as one text of "name:value~" items. Parameters a and b with the
  // values 1 and 2 read as "a:1~b:2~", with a "~" after the last item too.
  ErrorCode accessParamsProp(IScriptRequestData* data, IScript* target) {
    InterfacePtr<IWorkspace> ws = WorkspaceOf(target, data);
    short const interchange = RequestKind(data);
    InterfacePtr<ITslMgrPreset> preset(target, IID_ITSLMGRPRESET);
    if (data->IsPropertyGet()) {
      if (!preset) return kFailure;
      IDataBase* db = ws ? ws->GetDataBase() : nullptr;
      PMString text;
      for (int32 i = 1; i <= preset->GetNumberOfParams(); ++i) {
        PMString const* key = preset->GetParamName(i);
        if (!key) break;
        PMString name(*key);
        if (!interchange && name.IsTranslatable()) name.Translate();
        PMString value;
        // A colour is written as ScriptColourName gives it, from both its text and its swatch. For
        // other types a missing value leaves nothing between ":" and "~".
        if (preset->GetParamType(i) == ITslMgrData::kColorParam)
          value = mossgate::ScriptColourName(preset->GetCurrentValue(i), preset->GetColorUID(i), db,
                                             ws ? ::GetUIDRef(ws) : UIDRef::gNull);
        else if (PMString const* v = preset->GetCurrentValue(i))
          value = *v;
        text.Append(name);
        text.Append(":");
        text.Append(value);
        text.Append("~");
      }
      data->AppendReturnData(target, p_TslPatternParams, ScriptData(text));
      return kSuccess;
    }
    if (!data->IsPropertyPut()) return kFailure;
    ScriptData arg;
    PMString text;
    if (data->ExtractRequestData(p_TslPatternParams, arg) != kSuccess || arg.GetPMString(text) != kSuccess || !preset ||
        !ws)
      return kFailure;
    Utils<ITslMgrUtils> utils;
    Utils<ITslMgrPresetUtils> presets;
    if (!utils || !presets) return kFailure;
    // The text is applied to a copy first, so for a script one bad item returns an error before
    // the preset is touched. The loop below then compares the copy with the preset.
    TslMgrPatternData copy(preset->GetPattern());
    // Only ordinary scripts are held to this; an import can still store values for a pattern whose
    // provider is absent.
    if (!interchange && !utils->IsPatternProviderPresent(preset->GetPatternName()))
      return kTslMgrScriptUnknownPatternError;
    if (interchange) {
      // A document being imported keeps every value it can: a refused item
      // is skipped and shown, the others are stored.
      std::vector<PMString> refused;
      (void)mossgate::ApplyParamsText(text, &copy, interchange, ws, &refused);
      mossgate::WarnRefusedItems(refused);
    } else if (ErrorCode r = mossgate::ApplyParamsText(text, &copy, interchange, ws); r != kSuccess) {
      return r;
    }
    // Through the set-parameter command, so the change can be undone, and in
    // one sequence, so it is undone in one step (or dropped whole when a
    // command fails).
    CmdUtils::SequenceContext sequence;
    UIDRef const ref = ::GetUIDRef(preset);
    for (int32 i = 1; i <= preset->GetNumberOfParams(); ++i) {
      TslMgrParamInfo const* param = copy.FindParam(i);
      PMString const* old = preset->GetCurrentValue(i);
      if (!param || !param->GetCurrentValue()) continue;
      UID const swatch = param->GetColorUID();
      bool const sameValue = old && *old == *param->GetCurrentValue();
      // An unchanged parameter causes no command. The swatch is compared as well, since the same
      // colour text may now belong to another swatch.
      if (sameValue && swatch == preset->GetColorUID(i)) continue;
      // A swatch pointer goes along for colour parameters only, so other parameters take the form
      // of SetParam that stores just a value.
      bool const colour = param->GetParamType() == ITslMgrData::kColorParam;
      if (ErrorCode r = presets->SetParam(ref, i, *param->GetCurrentValue(), colour ? &swatch : nullptr); r != kSuccess)
        return r;
    }
    return kSuccess;
  }

 private:
  // Fetches the new text of a property being set. An empty text is refused, and an accepted one is
  // marked as not translatable, so it is kept as typed. The contents of *text count only when the
  // result is kSuccess.
  static ErrorCode PutText(IScriptRequestData* data, ScriptID propID, PMString* text) {
    ScriptData value;
    if (ErrorCode r = data->ExtractRequestData(propID, value); r != kSuccess) return r;
    if (ErrorCode r = value.GetPMString(*text); r != kSuccess) return r;
    if (text->IsEmpty()) return kInvalidParameterScriptError;
    text->SetTranslatable(kFalse);
    return kSuccess;
  }

  // Adds the preset's script object to the reply. If it can't be opened, the reply just lacks it:
  // the preset has been made by then, and the request still succeeds.
  static void AppendPreset(IScriptRequestData* data, IScript* target, IWorkspace* ws, UID uid, ScriptID id) {
    if (uid == kInvalidUID || !ws->GetDataBase()) return;
    InterfacePtr<IScript> script(ws->GetDataBase(), uid, IID_ISCRIPT);
    if (script) data->AppendReturnData(target, id, ScriptData(script.get()));
  }
};

// The older scripting version: only setting a parameter, as 'espp', with the name as given.
class TslMgrPresetScriptProvider50 : public TslMgrPresetScriptProvider {
 public:
  explicit TslMgrPresetScriptProvider50(IPMUnknown* boss) : TslMgrPresetScriptProvider(boss) {
    RecordValues(0xA9B1A, c_TslPreset);
  }
  ErrorCode HandleMethod(ScriptID methodID, IScriptRequestData* data, IScript* target) override {
    if (!data || !target) return kFailure;
    if (methodID == e_TslChangePatternParam) return handleSetParam(data, target, false);
    // Goes straight to RepresentScriptProvider, past the parent class, so create, delete,
    // duplicate and apply are not handled in this version.
    return RepresentScriptProvider::HandleMethod(methodID, data, target);
  }
  ErrorCode AccessProperty(ScriptID propID, IScriptRequestData* data, IScript* target) override {
    if (!data || !target) return kFailure;
    // Passes over the parent class here too; otherwise the name, pattern and parameter properties
    // would be reachable through inheritance.
    return RepresentScriptProvider::AccessProperty(propID, data, target);
  }
  bool16 Serves(ScriptID objectType, ScriptID id) const override {
    return objectType == c_TslPreset && id == e_TslChangePatternParam;
  }
};

}  // namespace

// The three classes have internal linkage, so they can be registered only in this file.
REGISTER_PMINTERFACE(TslMgrPresetScript, kTslMgrPresetScriptImpl);
REGISTER_PMINTERFACE(TslMgrPresetScriptProvider, kTslMgrPresetScriptProviderImpl);
REGISTER_PMINTERFACE(TslMgrPresetScriptProvider50, kTslMgrPresetScriptProvider50Impl);
