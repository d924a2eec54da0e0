// The core's public utilities on the host's utils boss.
#include <algorithm>
#include <cmath>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrErrorMessageCache.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrUtils.h"
#include "patterndata/PostScriptValue.h"
#include "contracts/TslMgrCommandSequence.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "core/TslMgrPatternDataStore.h"
#include "core/TslMgrPatternSize.h"
#include "core/TslMgrPatternVisitor.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/fonts/IFontMgr.h"
#include "host/model/IDocument.h"
#include "host/model/ISwatch.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace {

// A strict comparison, as std::sort requires: with <= equal numbers would break its ordering
// rules. Entries with the same number may end up in either order.
bool compareParamInfoPredicate(const TslMgrParamInfo& a, const TslMgrParamInfo& b) {
  return a.GetParamNumber() < b.GetParamNumber();
}

// The make-link command over the frames; 1 when it cannot be made.
ErrorCode ProcessMakeLink(const UIDList& frames, short measure) {
  // Both pointers are tested together, after the query, so a command that could not be created and
  // one without its flag end the same way. Any measure other than 0 counts as true.
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrMakeLinkCmdBoss));
  InterfacePtr<IBoolData> measureData(cmd, IID_IBOOLDATA);
  if (!cmd || !measureData) return kFailure;
  measureData->Set(measure != 0);
  cmd->SetItemList(frames);
  return CmdUtils::ProcessCommand(cmd);
}

}  // namespace

// Offers pattern lookup, colour and font helpers and the ways of putting a pattern on frames.
// Applying runs in two steps that must keep their order: a set-data command stores the pattern on
// the frames, then a make-link command draws from what was stored. The ApplyPattern methods first
// build a copy from the store's pattern and the frame's values and then go through
// MakePatternLink. The class has no fields; patterns live in the shared store and messages in the
// session.
class TslMgrUtils : public CPMUnknown<ITslMgrUtils> {
 public:
  explicit TslMgrUtils(IPMUnknown* boss) : CPMUnknown<ITslMgrUtils>(boss) {}

  PMString ConverColorToPostscript(UID swatch, const UIDRef& workspace) override;
  ErrorCode MakePatternLink(const UIDList& frames, TslMgrPatternData* pattern, short measure) override;
  ErrorCode MakePatternLink(const UIDList& frames, InterfacePtr<ITslMgrData>& data, short measure) override;
  ErrorCode MakePatternLink(const UIDList& frames, ITslMgrPreset* preset, short measure) override;
  ErrorCode ApplyPattern(const PMString& name, const UIDRef& frame, const std::map<PMString, PMString>& values,
                         PMString* error) override;
  ErrorCode ApplyPattern(const PMString& name, const UIDRef& frame, const std::map<int, PMString>& values) override;
  ErrorCode ApplyPatternData(const UIDList* frames, const TslMgrPatternData* pattern) override;
  ErrorCode GetFontStyleList(const PMString& family, std::vector<PMString>& styles) const override;
  void VisitAllPatterns(const UIDRef& document, TslMgrVisitorMode mode) const override;

  ErrorCode UtilsModifyPattern(TslMgrPatternData* pattern, const UIDRef& frame, short reset) override {
    TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
    return store ? store->ModifyPatternInStore(pattern, frame, reset) : kFailure;
  }

  // Compares the exact name with the list that the session's accessor gives, so it answers for the
  // present set of providers and says nothing about frames that still hold the name.
  bool IsPatternProviderPresent(PMString name) const override {
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    if (!accessor) return false;
    const auto& names = accessor->GetPatternNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  // Parameter numbers start at 1, not 0. Names are appended in number order after whatever the
  // vector already holds, so a caller that wants only these passes an empty one.
  ErrorCode GetParamNames(const WideString& patternName, std::vector<PMString>& names) override {
    const TslMgrPatternData* pattern = TslMgrPatternDataStore::Instance()->GetPattern(PMString(patternName));
    if (!pattern) return kFailure;
    for (int n = 1; n <= int(pattern->m_Params.size()); ++n)
      if (const TslMgrParamInfo* p = pattern->FindParam(n)) names.push_back(*p->GetParamName());
    return kSuccess;
  }

  void SortParamInfoVector(std::vector<TslMgrParamInfo>& params) const override {
    std::sort(params.begin(), params.end(), compareParamInfoPredicate);
  }

 private:
  // The store's pattern with the frame's current values, ready to apply; 1 when there is none.
  ErrorCode PrepareApply(const PMString& name, const UIDRef& frame, TslMgrPatternData* copy, short* measure);
};

// Gives the PostScript that sets a swatch's colour, or an empty string when the swatch is invalid,
// is the None swatch or is not CMYK; callers must be ready for the empty result. A process colour
// becomes its four components and setcmykcolor. A spot colour becomes the components, the name in
// parentheses with findcmykcustomcolor, then the tint with setcustomcolor.
PMString TslMgrUtils::ConverColorToPostscript(UID swatch, const UIDRef& workspace) {
  PMString result;
  IDataBase* db = workspace.GetDataBase();
  Utils<ISwatchUtils> swatches;
  if (swatch == kInvalidUID || !db || !swatches) return result;
  if (swatch == swatches->GetNoneSwatchUID(db)) return result;
  InterfacePtr<IColorData> color(db, swatch, IID_ICOLORDATA);
  InterfacePtr<IRenderingObject> named(db, swatch, IID_IRENDERINGOBJECT);
  InterfacePtr<ITintData> tint(named, IID_ITINTDATA);
  if (!color || !named || !tint) return result;
  // Only CMYK colours can be written.
  if (color->GetColorSpace() != kPMCsCMYK) return result;
  // PostScript takes operands before the operator, so the components come first in both forms,
  // each followed by a space that parts it from what comes next.
  for (const PMReal& component : color->GetColorData()) {
    result.AppendNumber(component, 5, kFalse, kTrue);
    result.Append(" ");
  }
  if (!swatches->IsSpotColor(UIDRef(db, swatch))) {
    result.Append("setcmykcolor");
    return result;
  }
  // The name is data inside a PostScript string: escaped, and 8-bit clean.
  result.Append("(");
  result.Append(mossgate::EscapePostScriptString(named->GetSwatchName().GetPlatformString()));
  result.Append(") findcmykcustomcolor ");
  PMReal t = tint->GetTint();
  // A tint of -1 is written as full strength, compared with a small tolerance because it is a real
  // number. For -1 the sum is 0 and t becomes 1; for 0.5 the sum is 1.5 and t stays 0.5.
  if (std::fabs(t + 1.0) < 1e-8) t = 1.0;
  result.AppendNumber(t, -1, kFalse, kFalse);
  result.Append(" setcustomcolor");
  return result;
}

// Stores the pattern on the frames without drawing anything. The pattern travels in the command's
// own data interface, so it has to be set before the command is processed.
ErrorCode TslMgrUtils::ApplyPatternData(const UIDList* frames, const TslMgrPatternData* pattern) {
  if (!frames || !pattern) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrSetDataCmdBoss));
  if (!cmd) return kFailure;
  cmd->SetItemList(*frames);
  InterfacePtr<ITslMgrData> data(cmd, IID_ITSLMGRDATA);
  if (!data) return kFailure;
  data->Set(*pattern);
  return CmdUtils::ProcessCommand(cmd);
}

// The pattern goes both ways here: it is stored on the frames and, after a successful link,
// overwritten with the data of the first frame. On failure it stays as the caller gave it, and any
// failure to store comes back as plain kFailure.
ErrorCode TslMgrUtils::MakePatternLink(const UIDList& frames, TslMgrPatternData* pattern, short measure) {
  if (!pattern || ApplyPatternData(&frames, pattern) != kSuccess) return kFailure;
  ErrorCode result = ProcessMakeLink(frames, measure);
  if (result != kSuccess) return result;
  // The caller gets what was stored: measured size, file, link state.
  InterfacePtr<ITslMgrData> first(frames.GetDataBase() ? frames.GetRef(0) : UIDRef(), IID_ITSLMGRDATA);
  if (first) *pattern = *first->Get();
  return kSuccess;
}

ErrorCode TslMgrUtils::MakePatternLink(const UIDList& frames, InterfacePtr<ITslMgrData>& data, short measure) {
  if (!data) return kFailure;
  // Copied before any command runs, since data may belong to one of the very frames that are about
  // to change.
  const TslMgrPatternData pattern = *data->Get();
  if (ErrorCode r = ApplyPatternData(&frames, &pattern); r != kSuccess) return r;
  return ProcessMakeLink(frames, measure);
}

// Works on a copy of the preset's pattern, so sizes and link state found while linking are not
// written back to the preset.
ErrorCode TslMgrUtils::MakePatternLink(const UIDList& frames, ITslMgrPreset* preset, short measure) {
  if (!preset) return kFailure;
  const TslMgrPatternData pattern = preset->GetPattern();
  if (ErrorCode r = ApplyPatternData(&frames, &pattern); r != kSuccess) return r;
  return ProcessMakeLink(frames, measure);
}

// Builds the pattern in a fixed order: the store's version, over it the values that the frame
// already has, then the defaults. Parameters that the caller does not name thus keep the frame's
// values. The measure is 0 only when the frame already has a pattern and the finished copy has a
// size; a frame without a pattern always gives 1.
ErrorCode TslMgrUtils::PrepareApply(const PMString& name, const UIDRef& frame, TslMgrPatternData* copy,
                                    short* measure) {
  TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
  const TslMgrPatternData* p = store ? store->GetPattern(name) : nullptr;
  InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
  if (!p || !data) return kFailure;
  *copy = *p;
  copy->CopyParamValues(*data->Get());
  // Colours take the document's default swatch now, as a frame's stored
  // pattern has them after its first link, so the modifier sees the same values.
  copy->InitParams(frame.GetDataBase());
  // The store's pattern holds no size, so the frame is measured.
  *measure = data->IsPatternApplied() && !HasNoSize(*copy) ? 0 : 1;
  return kSuccess;
}

namespace {

// Why changed values could not be regenerated: the providers' message for the
// first changed parameter that has one, else the general message.
PMString RegenerationMessage(const std::map<PMString, PMString>& values) {
  InterfacePtr<ITslMgrErrorMessageCache> cache(GetExecutionContextSession(), IID_ITSLMGRERRORMESSAGECACHE);
  // The map runs in the order of its keys, so the first parameter is the first by name, not the
  // one that was changed first.
  for (const auto& [param, value] : values) {
    PMString message = cache ? cache->GetErrorMessage(param) : PMString();
    if (!message.IsEmpty()) return message;
  }
  return PMString("0xA9B00kTslMgrParamChangeErrorCodeStringKey");
}

}  // namespace

// Applies a stored pattern with values given by parameter name. The order matters: the pattern is
// looked up and all values are accepted into a copy before the sequence begins, so an unknown
// pattern or a refused value leaves the frame untouched.
ErrorCode TslMgrUtils::ApplyPattern(const PMString& name, const UIDRef& frame,
                                    const std::map<PMString, PMString>& values, PMString* error) {
  // Declared before everything else and so destroyed last, after the sequence has ended: the end
  // still sees the error and can roll back, while the caller learns of the failure only through
  // the result and the text.
  GlobalErrorStatePreserver keep;
  TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
  // Tested here although PrepareApply looks the pattern up again, so that a missing pattern gets
  // its own message. With an error string the caller does the reporting; without one an alert is
  // shown.
  if (!store || !store->GetPattern(name)) {
    if (error) *error = PMString("0xA9B00kTslMgrCouldNotFindPatternStringKey");
    else CAlert::ErrorAlert(PMString("0xA9B00kInvalidPatternErrorKey"));
    return kFailure;
  }
  TslMgrPatternData copy;
  short measure = 1;
  if (PrepareApply(name, frame, &copy, &measure) != kSuccess) return kFailure;
  for (const auto& [param, value] : values)
    if (copy.SetParam(param, value, error) != kSuccess) return kFailure;

  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  if (!seq) return kFailure;
  // The link may write stored data back into copy, which is local, so the caller's values are not
  // affected.
  ErrorCode result = MakePatternLink(UIDList(frame), &copy, measure);
  // Values the drawing could not finish come with the fill's own account of them.
  PMString const notDrawable =
      result == kTslMgrValuesNotDrawableError ? ErrorUtils::PMGetGlobalErrorString() : PMString();
  // A failure abandons the sequence: the frame keeps what it had.
  result = TslMgrEndSequence(seq, result);
  // The text about the drawing was taken before the sequence ended and goes before the providers'
  // message. With no such text and no changed values, the caller's string is left as it was.
  if (result != kSuccess && error && !notDrawable.IsEmpty()) *error = notDrawable;
  else if (result != kSuccess && error && !values.empty()) *error = RegenerationMessage(values);
  return result;
}

// The same with values given by parameter number. There is no error string to fill, so a missing
// pattern is shown in an alert.
ErrorCode TslMgrUtils::ApplyPattern(const PMString& name, const UIDRef& frame,
                                    const std::map<int, PMString>& values) {
  TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
  if (!store || !store->GetPattern(name)) {
    CAlert::ErrorAlert(PMString("0xA9B00kInvalidPatternErrorKey"));
    return kFailure;
  }
  TslMgrPatternData copy;
  short measure = 1;
  if (PrepareApply(name, frame, &copy, &measure) != kSuccess) return kFailure;
  const int count = int(copy.m_Params.size());
  int set = 0;
  // Goes by the pattern's own numbers, from 1 to the count, and not by the map's. With three
  // parameters and values for 2 and 5, only 2 is set; the 5 is never looked up and does no harm.
  for (int n = 1; n <= count && set < count; ++n) {
    auto it = values.find(n);
    if (it == values.end()) continue;
    copy.SetParam(n, it->second, nullptr);
    ++set;
  }
  return MakePatternLink(UIDList(frame), &copy, measure);
}

// An unknown family has its own error code, apart from the plain failure of a missing font
// manager. Styles are appended to the vector in the order of the family's faces.
ErrorCode TslMgrUtils::GetFontStyleList(const PMString& family, std::vector<PMString>& styles) const {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IFontMgr> fonts(session, IFontMgr::kDefaultIID);
  if (!fonts) return kFailure;
  InterfacePtr<IFontFamily> fontFamily(fonts->QueryFontFamily(family));
  if (!fontFamily) return kTslMgrFontFamilyNotFoundError;
  for (int32 i = 0; i < fontFamily->GetNumFaces(); ++i) {
    PMReal size = 0.7;
    InterfacePtr<IPMFont> face(fonts->QueryFace(fontFamily, i, 0, &size, 0));
    // A face that cannot be had ends the list early, yet the call still succeeds with the styles
    // found so far.
    if (!face) break;
    styles.push_back(face->GetStyleName());
  }
  return kSuccess;
}

// The mode tells the visitor what to do with each pattern it meets. Failures are reported after
// the walk, from the same visitor, and still under the preserver, which is destroyed after it.
void TslMgrUtils::VisitAllPatterns(const UIDRef& document, TslMgrVisitorMode mode) const {
  GlobalErrorStatePreserver keep;  // the walk's failures are reported, never left for the caller
  TslMgrPatternVisitor visitor(mode);
  mossgate::WalkDocument(document, &visitor);
  visitor.ReportFailures();
}

REGISTER_PMINTERFACE(TslMgrUtils, kTslMgrUtilsImpl);
