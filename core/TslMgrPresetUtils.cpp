// The one way to create, duplicate, copy, delete, rename and change presets:
// builds and processes the preset commands, chooses free names and takes
// colour swatches from one workspace into another.
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrParamData.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "contracts/TslMgrCommandSequence.h"
#include "contracts/TslMgrID.h"
#include "core/TslMgrPatternDataStore.h"
#include "core/TslMgrPresetSwatches.h"
#include "core/TslMgrPresetWorkspace.h"
#include "host/base/ErrorUtils.h"
#include "host/base/StringUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDataBase.h"
#include "host/model/ISwatch.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace {

// Tried after the base name: the base name, a blank and 1 to this number.
constexpr int kMaxNameNumber = 998;

// A null workspace becomes the null reference, whose invalid UID makes AddPreset and
// DeleteUIDInSequence refuse it.
UIDRef WorkspaceRef(IWorkspace* ws) { return ws ? ::GetUIDRef(ws) : UIDRef::gNull; }

// The first of "base", "base 1", "base 2" ... that no preset of the table has.
bool FreeName(ITslMgrStyleNameTable* table, PMString const& base, PMString* name) {
  // Pass 0 tries the base alone. With "A" and "A 1" taken the result is "A 2"; the last candidate
  // is "A 998". After that the answer is false and *name is left as it was.
  for (int n = 0; n <= kMaxNameNumber; ++n) {
    PMString candidate = base;
    if (n > 0) {
      candidate.Append(" ");
      candidate.AppendNumber(n);
    }
    if (table->FindByName(candidate) != kInvalidUID) continue;
    *name = candidate;
    return true;
  }
  return false;
}

// The add-preset command on a workspace; *created receives the new preset.
ErrorCode AddPreset(IWorkspace* ws, PMString const& name, TslMgrPatternData const& pattern, UIDRef* created = nullptr) {
  UIDRef where = WorkspaceRef(ws);
  if (where.GetUID() == kInvalidUID) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrAddPresetCmdBoss));
  InterfacePtr<ITslMgrPreset> preset(cmd, IID_ITSLMGRPRESET);
  if (!cmd || !preset) return kFailure;
  // The new preset's name and pattern travel on the command's own preset interface, while the item
  // list says which workspace receives it.
  preset->SetName(name);
  preset->SetPattern(pattern);
  cmd->SetItemList(UIDList(where));
  ErrorCode r = CmdUtils::ProcessCommand(cmd);
  InterfacePtr<IUIDData> made(cmd, IID_IUIDDATA);
  // *created is written only on success, so after a failure the caller's reference still has its
  // earlier value.
  if (r == kSuccess && created && made) *created = made->GetRef();
  return r;
}

// Serves both renaming and changing the pattern, which differ only in the command class. The text
// goes on the command and the preset is its item.
ErrorCode ProcessStringCommand(ClassID cls, UIDRef const& preset, PMString const& text) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
  InterfacePtr<IStringData> data(cmd, IID_ISTRINGDATA);
  if (!cmd || !data || preset.GetUID() == kInvalidUID) return kFailure;
  data->Set(text);
  cmd->SetItemList(UIDList(preset));
  return CmdUtils::ProcessCommand(cmd);
}

// Each sequence begun in this class must be ended here once, with the result of the work done in
// it. That is why the steps sit in helpers that return an error code: an early return there still
// leads back to this call.
ErrorCode EndSequence(ICommandSequence* seq, ErrorCode result) {
  return TslMgrEndSequence(seq, result);
}

}  // namespace

// Keeps no state: each call works from the workspace or preset reference it is given. Presets
// change only through commands, and deleting and copying, which may need several, wrap them in a
// command sequence.
class TslMgrPresetUtils : public CPMUnknown<ITslMgrPresetUtils> {
 public:
  explicit TslMgrPresetUtils(IPMUnknown* boss) : CPMUnknown<ITslMgrPresetUtils>(boss) {}

  // The CreatePreset overloads differ in where the pattern and the name come from and all end in
  // AddPreset. The trailing short is not used. None of them tests here whether the name is taken;
  // a caller that cares asks the name table first.
  ErrorCode CreatePreset(IWorkspace* ws, PMString const& name, PMString const& patternName, short) override {
    TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
    TslMgrPatternData const* pattern = store ? store->GetPattern(patternName) : nullptr;
    // A preset of no pattern could never be applied.
    return pattern ? AddPreset(ws, name, *pattern) : kFailure;
  }
  ErrorCode CreatePreset(IWorkspace* ws, PMString const& name, ITslMgrData* data, short) override {
    return data ? AddPreset(ws, name, *data->Get()) : kFailure;
  }
  ErrorCode CreatePreset(IWorkspace* ws, ITslMgrPreset* preset, short) override {
    return preset ? AddPreset(ws, preset->GetPresetName(), preset->GetPattern()) : kFailure;
  }
  ErrorCode CreatePreset(IWorkspace* ws, PMString const& name, TslMgrPatternData const& pattern, short) override {
    return AddPreset(ws, name, pattern);
  }

  ErrorCode DuplicatePreset(IWorkspace* ws, ITslMgrPreset* source, PMString const* newName) override {
    InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(ws);
    if (!table || !source) return kFailure;
    // The wanted name is only a starting point. Without one, a source called "A" gives "A copy",
    // or "A copy 1" if that is taken; with "B" given and taken, the copy becomes "B 1".
    PMString base = newName ? *newName : source->GetPresetName();
    if (!newName) base.Append(" copy");
    PMString name;
    if (!FreeName(table, base, &name)) return kFailure;
    return AddPreset(ws, name, source->GetPattern());
  }

  ErrorCode DeletePreset(IWorkspace* ws, PMString const& name) override {
    ICommandSequence* seq = CmdUtils::BeginCommandSequence();
    if (!seq) return kFailure;
    seq->SetUndoability(ICommand::kAutoUndo);
    seq->SetName(PMString("0xA9B00kTslMgrDeletePresetCmdNameKey"));
    // The argument is evaluated before the call, so the deletion runs while the sequence is still
    // open.
    return EndSequence(seq, DeleteInSequence(ws, name));
  }

  UID GetPresetUID(IWorkspace* ws, PMString const& name) override {
    InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(ws);
    return table ? table->FindByName(name) : kInvalidUID;
  }
  int32 GetNumberOfPresets(IWorkspace* ws) override {
    InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(ws);
    return table ? table->GetNumStyles() : 0;
  }
  UID GetPresetUID(IWorkspace* ws, int index) override {
    InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(ws);
    return table ? table->GetNthStyle(index) : kInvalidUID;
  }
  UIDRef GetPresetUIDRef(IWorkspace* ws, PMString const& name) override {
    UID uid = GetPresetUID(ws, name);
    return uid == kInvalidUID ? UIDRef::gNull : UIDRef(ws->GetDataBase(), uid);
  }
  bool PresetExistsWithName(IWorkspace* ws, PMString const& name) override {
    return GetPresetUID(ws, name) != kInvalidUID;
  }

  ErrorCode SetParam(IWorkspace* ws, PMString const& presetName, PMString const& paramName,
                     PMString const& value) override {
    // Where several presets share the name, the one the name table finds is changed. A caller that
    // already holds the preset should use the overload taking a reference.
    UIDRef preset = GetPresetUIDRef(ws, presetName);
    if (preset.GetUID() == kInvalidUID) return kFailure;
    return ProcessSetParam(preset, [&](ITslMgrParamData* data) { data->Set(paramName, value); });
  }

  ErrorCode SetParam(UIDRef const& presetRef, int n, PMString const& value, UID const* colour) override {
    InterfacePtr<ITslMgrPreset> preset(presetRef, IID_ITSLMGRPRESET);
    // The command's data is addressed by parameter name, so the number is translated first. A
    // number the preset doesn't have gives no name and ends in kFailure.
    PMString const* name = preset ? preset->GetParamName(n) : nullptr;
    if (!name) return kFailure;
    // Capturing by reference is fine, because ProcessSetParam runs the function before it returns
    // and does not keep it.
    return ProcessSetParam(presetRef, [&](ITslMgrParamData* data) {
      // A swatch is stored together with the parameter's number; without one, only name and value
      // are set.
      if (colour) data->Set(*name, value, n, *colour);
      else data->Set(*name, value);
    });
  }

  ErrorCode SetPresetPattern(UIDRef const& preset, PMString const& patternName) override {
    GlobalErrorStatePreserver keep;  // a refusal is told here, not left for the caller
    ErrorCode r = ProcessStringCommand(kTslMgrSetPresetPatternCmdBoss, preset, patternName);
    if (r == kSuccess) return r;
    PMString message("0xA9B00kTslMgrFailedSetPresetPatternErrorKey");
    // Translated before the pattern name is filled in, since the place for it is in the translated
    // text and not in the key.
    message.Translate();
    StringUtils::ReplaceStringParameters(&message, patternName);
    CAlert::ErrorAlert(message);
    return r;
  }

  ErrorCode SetPresetName(UIDRef const& preset, PMString const& name) override {
    GlobalErrorStatePreserver keep;  // a refusal is told here, not left for the caller
    ErrorCode r = ProcessStringCommand(kTslMgrSetPresetNameCmdBoss, preset, name);
    if (r == kSuccess) return r;
    // Read while the preserver is still in scope, before it puts the earlier error state back. If
    // the command left no text, no alert appears and only the error code tells of the refusal.
    PMString message = ErrorUtils::PMGetGlobalErrorString();
    if (!message.IsEmpty()) CAlert::ErrorAlert(message);
    return r;
  }

  ErrorCode CopyPreset(UIDRef const& preset, IWorkspace* from, IWorkspace* to, short replace) override;

  // Goes through every listed preset and rewrites the colour parameters that use oldSwatch.
  // Passing the same UID twice means that the swatch was edited: the reference stays and only the
  // colour text is renewed. No sequence is opened here, so a caller that wants a single undo step
  // has to open one.
  ErrorCode ReplaceColor(UIDRef const& workspace, UID const& oldSwatch, UID newSwatch) override {
    InterfacePtr<ITslMgrStyleNameTable> table(workspace, IID_ITSLMGRSTYLENAMETABLE);
    IDataBase* db = workspace.GetDataBase();
    if (oldSwatch == kInvalidUID || newSwatch == kInvalidUID || !db || !table) return kFailure;
    // With no presets there is nothing to convert, and no warning about an unusable colour can
    // appear.
    if (table->GetNumStyles() == 0) return kSuccess;
    Utils<ITslMgrUtils> utils;
    PMString const colour = utils ? utils->ConverColorToPostscript(newSwatch, workspace) : PMString();
    // A swatch of no colour a pattern can draw (RGB, Lab, None) gives no
    // colour text: a preset keeps the text it has, and the user is told. An
    // edited swatch then changes nothing; a deleted one is still replaced, so
    // that no preset names a swatch that is gone.
    bool const edited = oldSwatch == newSwatch;
    bool warned = false;
    ErrorCode result = kSuccess;
    for (int32 i = 0; i < table->GetNumStyles(); ++i) {
      UIDRef ref(db, table->GetNthStyle(i));
      InterfacePtr<ITslMgrPreset> p(ref, IID_ITSLMGRPRESET);
      if (!p) return kFailure;
      for (int n = 1; n <= p->GetNumberOfParams(); ++n) {
        if (p->GetParamType(n) != ITslMgrData::kColorParam || p->GetColorUID(n) != oldSwatch) continue;
        PMString value = colour;
        if (value.IsEmpty()) {
          // Shown once per call, and only when a preset really uses the swatch.
          if (!warned) mossgate::WarnSwatchColourUnusable();
          warned = true;
          PMString const* old = p->GetCurrentValue(n);
          // For an edited swatch the parameter stays as it is. For a replaced one the old text is
          // stored again with the new swatch, unless there is no old text to store.
          if (edited || !old || old->IsEmpty()) continue;
          value = *old;
        }
        // The refusal is this preset's: the next presets are still written.
        GlobalErrorStatePreserver keep;
        if (SetParam(ref, n, value, &newSwatch) != kSuccess) {
          result = kFailure;
          // Leaves only the parameter loop. The remaining parameters of this preset are skipped,
          // the next preset is taken up, and the call as a whole still returns kFailure.
          break;
        }
      }
    }
    return result;
  }

  ErrorCode DeletePreset(IWorkspace* ws, UIDRef const& preset) override {
    ICommandSequence* seq = CmdUtils::BeginCommandSequence();
    if (!seq) return kFailure;
    seq->SetUndoability(ICommand::kAutoUndo);
    seq->SetName(PMString("0xA9B00kTslMgrDeletePresetCmdNameKey"));
    InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(ws);
    // UIDs are unique only within one database, so UID 20 of a document must not delete UID 20 of
    // the application's workspace. The databases are compared first, and then the UID has to be in
    // the workspace's list.
    bool const listed = table && ws && preset.GetDataBase() == ws->GetDataBase() && Lists(table, preset.GetUID());
    return EndSequence(seq, listed ? DeleteUIDInSequence(ws, preset.GetUID()) : kFailure);
  }

 private:
  // Creates the command, lets the caller's function fill in its data, and processes it on the
  // preset. The data must be complete before ProcessCommand, which is why filling is a step in the
  // middle.
  template <class Fill>
  static ErrorCode ProcessSetParam(UIDRef const& preset, Fill fill) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrSetPresetParamCmdBoss));
    InterfacePtr<ITslMgrParamData> data(cmd, IID_ITSLMGRPARAMDATA);
    if (!cmd || !data) return kFailure;
    fill(data.get());
    cmd->SetItemList(UIDList(preset));
    return CmdUtils::ProcessCommand(cmd);
  }

  static bool Lists(ITslMgrStyleNameTable* table, UID uid) {
    for (int32 i = 0; i < table->GetNumStyles(); ++i)
      if (table->GetNthStyle(i) == uid) return true;
    return false;
  }

  // Inside an open sequence: the first preset of that name.
  static ErrorCode DeleteInSequence(IWorkspace* ws, PMString const& name) {
    // A name that isn't found is a failure, so the sequence the caller opened ends with an error.
    InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(ws);
    UID const uid = table ? table->FindByName(name) : kInvalidUID;
    return uid == kInvalidUID ? kFailure : DeleteUIDInSequence(ws, uid);
  }

  // Inside an open sequence: the delete-preset command, then the host's
  // delete-UID command should the preset still be there.
  static ErrorCode DeleteUIDInSequence(IWorkspace* ws, UID uid) {
    UIDRef where = WorkspaceRef(ws);
    IDataBase* db = where.GetDataBase();
    InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(ws);
    if (!db || where.GetUID() == kInvalidUID || !table || uid == kInvalidUID) return kFailure;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrDeletePresetCmdBoss));
    InterfacePtr<IUIDListData> doomed(cmd, IID_IUIDLISTDATA);
    if (!cmd || !doomed) return kFailure;
    // The preset to delete goes in the command's UID list, while its item list names the workspace
    // that loses it.
    doomed->Set(UIDList(UIDRef(db, uid)));
    cmd->SetItemList(UIDList(where));
    if (ErrorCode r = CmdUtils::ProcessCommand(cmd); r != kSuccess) return r;
    // The usual end: the UID is gone and nothing more is needed. Sending the host's command for a
    // UID that no longer exists is avoided this way.
    if (!db->IsValidUID(uid)) return kSuccess;
    InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteUIDCmdBoss));
    if (!remove) return kFailure;
    remove->SetName(PMString("Delete UID", PMString::kNotTranslatable));
    remove->SetItemList(UIDList(UIDRef(db, uid)));
    return CmdUtils::ProcessCommand(remove);
  }

  ErrorCode CopyInSequence(ITslMgrPreset* source, IDataBase* fromDb, IWorkspace* to, short replace);
};

ErrorCode TslMgrPresetUtils::CopyPreset(UIDRef const& preset, IWorkspace* from, IWorkspace* to, short replace) {
  InterfacePtr<ITslMgrPreset> source(preset, IID_ITSLMGRPRESET);
  // Everything is tested before the sequence begins, so these refusals have nothing to close.
  // CopyInSequence relies on it and uses the target's table and the source untested.
  if (!mossgate::PresetTableOf(from) || !mossgate::PresetTableOf(to) || !preset.GetDataBase() || !source)
    return kFailure;
  // One step: the replaced preset, the copy, its swatches and colours go and come back together.
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  if (!seq) return kFailure;
  seq->SetName(PMString("0xA9B00kTslMgrAddPresetCmdNameKey"));
  return EndSequence(seq, CopyInSequence(source, preset.GetDataBase(), to, replace));
}

// Adds the preset with its pattern as it stands, then corrects the colour parameters one by one
// when the databases differ. Any error returned here ends the sequence in CopyPreset with that
// error.
ErrorCode TslMgrPresetUtils::CopyInSequence(ITslMgrPreset* source, IDataBase* fromDb, IWorkspace* to, short replace) {
  InterfacePtr<ITslMgrStyleNameTable> table = mossgate::PresetTableOf(to);
  PMString name = source->GetPresetName();
  if (table->FindByName(name) != kInvalidUID) {
    // With 1 the preset of that name is deleted first, which frees the name for the copy. With any
    // other value it stays, and the copy of "A" is called "A copy", then "A copy 1".
    if (replace == 1) {
      if (ErrorCode r = DeleteInSequence(to, name); r != kSuccess) return r;
    } else {
      PMString base = name;
      base.Append(" copy");
      if (!FreeName(table, base, &name)) return kFailure;
    }
  }
  name.SetTranslatable(kFalse);
  UIDRef copy;
  // At this point the copy has the source's pattern, whose swatch UIDs belong to the source's
  // database. The reference received in copy lets the loop below correct exactly this preset,
  // whatever others are called.
  if (ErrorCode r = AddPreset(to, name, source->GetPattern(), &copy); r != kSuccess) return r;

  IDataBase* toDb = to->GetDataBase();
  if (toDb == fromDb) return kSuccess;  // the swatches are already this database's
  Utils<ITslMgrUtils> utils;
  bool substituted = false;
  for (int n = 1; n <= source->GetNumberOfParams(); ++n) {
    if (source->GetParamType(n) != ITslMgrData::kColorParam) continue;
    UID from = source->GetColorUID(n);
    if (from == kInvalidUID) continue;  // the copy took the default swatch when it was added
    bool substitute = false;
    UID swatch = mossgate::TakeSwatchInto(UIDRef(fromDb, from), toDb, &substitute);
    PMString const* value = source->GetCurrentValue(n);
    // A substitute swatch brings its own colour; a copied one keeps the source's value.
    PMString colour = substitute && utils ? utils->ConverColorToPostscript(swatch, ::GetUIDRef(to))
                                          : (value ? *value : PMString());
    bool copied = false;
    {
      GlobalErrorStatePreserver keep;  // a refused colour gives way to the default one below
      // Text and swatch are set in one call, so the copy doesn't hold a new swatch beside the old
      // colour.
      copied = SetParam(copy, n, colour, &swatch) == kSuccess;
    }
    if (!copied) {
      // Never leave a swatch of the other database behind: the default colour, or no copy at all.
      substitute = true;
      swatch = Utils<ISwatchUtils>()->GetDefaultSwatchUID(toDb);
      colour = utils ? utils->ConverColorToPostscript(swatch, ::GetUIDRef(to)) : PMString();
      // The preserver's scope has ended, so a failure of this second attempt is not hidden: it
      // ends the copying with an error.
      if (ErrorCode r = SetParam(copy, n, colour, &swatch); r != kSuccess) return r;
    }
    substituted = substituted || substitute;
  }
  // One warning after the loop, however many swatches were replaced, and with the name the copy
  // finally got, which may differ from the source's.
  if (substituted) {
    PMString message("0xA9B00kTslMgrPresetSwatchSubstitutedWarningKey");
    message.Translate();
    StringUtils::ReplaceStringParameters(&message, name);
    CAlert::WarningAlert(message);
  }
  return kSuccess;
}

REGISTER_PMINTERFACE(TslMgrPresetUtils, kTslMgrPresetUtilsImpl);
