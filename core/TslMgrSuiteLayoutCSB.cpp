// The concrete half of the selection suite, on the layout and the text
// selection: finds the frames of the selected items and changes them through
// the core's commands.
#include <optional>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrErrorMessageCache.h"
#include "contracts/ITslMgrParamTypeData.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrSuite.h"
#include "contracts/ITslMgrUtils.h"
#include "contracts/TslMgrCommandSequence.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "core/TslMgrPatternSize.h"
#include "host/base/ErrorUtils.h"
#include "host/base/StringUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/model/ISelection.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace {
// A hierarchy is shallow; the bound only guards against a damaged one.
constexpr int kMaxDepth = 1000;
}  // namespace

// Serves both a layout and a text selection: it turns either into a list of page items, walks each
// item up to the spline item that frames it, and reads or changes the pattern data on that frame.
// Queries mostly look at the first item, while the changing methods go over the whole list inside
// a command sequence. The methods are const because they change the document through commands and
// keep no state here, so each call reads the selection afresh.
class TslMgrSuiteLayoutCSB : public CPMUnknown<ITslMgrSuite> {
 public:
  explicit TslMgrSuiteLayoutCSB(IPMUnknown* boss) : CPMUnknown<ITslMgrSuite>(boss) {}

  bool16 IsSelectedPatternAvailable() const override;
  bool16 CanPatternSelection() const override;
  bool16 IsSingleItemSelected() const override;
  ErrorCode PatternSelection(ITslMgrData* pattern, bool16 replace) const override;
  ErrorCode PatternSelectionWithPreset(ITslMgrPreset* preset, bool16 replace) const override;
  ErrorCode GetSelectionPattern(TslMgrPatternData& pattern) const override;
  bool16 CanGetSelectionPattern() const override;
  bool16 IsSelectionLinkedToPattern() const override;
  ErrorCode GetSelectionSplineItemRef(UIDRef* frame) const override;
  ErrorCode SetParamSelection(ITslMgrData::ParamType type, int n, PMString const& value, PMString* error,
                              UID const* colour) const override;

 private:
  bool GetSelectionItemList(UIDList& items) const;
  // The frame of an item in place; the null reference when there is none.
  void getSplineItemRef(UIDRef& item) const;
  bool IsTextFrameWithStory(UIDRef const& frame) const;
  // The frame's placed artwork, when its first child is an EPS graphic.
  bool getEpsItem(UIDRef const& frame, UIDRef* eps) const;
  void addSplineChildrenToSelection(UIDList const& frames) const;

  // Takes the reference by value, so the caller's item stays as it was and can still be compared
  // with the frame found for it.
  UIDRef FrameOf(UIDRef item) const {
    getSplineItemRef(item);
    return item;
  }
  ErrorCode ApplyToSelection(TslMgrPatternData& pattern, bool16 replace, bool clearError) const;
};

// The layout target is tried first and decides alone when present, even if its list is empty; the
// text target is asked only without it. Callers in this class ignore the returned flag and test
// the list itself, so a new caller should also check for an empty list.
bool TslMgrSuiteLayoutCSB::GetSelectionItemList(UIDList& items) const {
  InterfacePtr<ILayoutTarget> layout(this, IID_ILAYOUTTARGET);
  if (layout) {
    items = layout->GetUIDList(ILayoutTarget::kDontStripStandoffs, ILayoutTarget::kDontStripIfParentLocked);
    return !items.IsEmpty();
  }
  InterfacePtr<ITextTarget> text(this, IID_ITEXTTARGET);
  if (!text) return false;
  // Text stands for the story's first frame, wherever the selected text lies.
  InterfacePtr<ITextModel> story(text->QueryTextModel());
  // The way from text to its frame goes through the first column, then two parents up: the
  // multi-column item and the spline item around it. Any link may be absent, so each step passes
  // null on instead of calling through it, and the list is then left unfilled.
  InterfacePtr<IFrameList> columns(story, IID_IFRAMELIST);
  InterfacePtr<ITextFrameColumn> column(columns ? columns->QueryNthFrame(0) : nullptr);
  InterfacePtr<IHierarchy> h(column, IID_IHIERARCHY);
  InterfacePtr<IHierarchy> multiColumn(h ? h->QueryParent() : nullptr);
  InterfacePtr<IHierarchy> frame(multiColumn ? multiColumn->QueryParent() : nullptr);
  if (frame) items = UIDList(::GetUIDRef(frame));
  return true;
}

// Climbs the hierarchy, moving item along with uid so that on return it names the first spline
// item met, the starting item included. For a graphic 12 inside frame 10, the first pass moves
// item to 10 and the second finds the spline class there and returns. Running out of parents, a
// parent without a hierarchy, or the depth bound all fall through to the null reference.
void TslMgrSuiteLayoutCSB::getSplineItemRef(UIDRef& item) const {
  IDataBase* db = item.GetDataBase();
  UID uid = item.GetUID();
  for (int depth = 0; db && uid != kInvalidUID && depth < kMaxDepth; ++depth) {
    if (db->GetClass(uid) == kSplineItemBoss) return;  // item names its frame
    InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
    if (!h) break;
    uid = h->GetParentUID();
    item = UIDRef(db, uid);
  }
  item = UIDRef::gNull;
}

// Looks only at the first child, which must carry the text column interface for the frame to
// count.
bool TslMgrSuiteLayoutCSB::IsTextFrameWithStory(UIDRef const& frame) const {
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  if (!h || h->GetChildCount() == 0) return false;
  InterfacePtr<ITextFrameColumn> text(frame.GetDataBase(), h->GetChildUID(0), IID_ITEXTFRAMECOLUMN);
  if (!text) return false;
  InterfacePtr<ITextModel> story(frame.GetDataBase(), text->GetTextModelUID(), IID_ITEXTMODEL);
  // An empty story still holds its final paragraph end, so its length is 1; only a greater length
  // means that there is real text to lose.
  return story && story->TotalLength() > 1;
}

// The eps argument may be null when only the answer matters, and it is left untouched when the
// answer is false.
bool TslMgrSuiteLayoutCSB::getEpsItem(UIDRef const& frame, UIDRef* eps) const {
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  if (!h || h->GetChildCount() == 0) return false;
  UID child = h->GetChildUID(0);
  if (frame.GetDataBase()->GetClass(child) != kEPSItem) return false;
  if (eps) *eps = UIDRef(frame.GetDataBase(), child);
  return true;
}

// Adds the first child of each frame to what is already selected. It is called after new artwork
// was made, for frames whose content, not the frame itself, had been selected, because the item
// selected before may have been replaced.
void TslMgrSuiteLayoutCSB::addSplineChildrenToSelection(UIDList const& frames) const {
  if (frames.IsEmpty()) return;
  Utils<ISelectionUtils> selection;
  if (!selection || !selection->GetActiveSelection()) return;
  InterfacePtr<ILayoutSelectionSuite> layout(selection->QueryActiveLayoutSelectionSuite());
  // The target is not used further; its presence tells that this suite sits on a layout selection.
  // With a text selection nothing is added, so the user's text selection stays.
  InterfacePtr<ILayoutTarget> target(this, IID_ILAYOUTTARGET);
  if (!layout || !target) return;
  UIDList children(frames.GetDataBase());
  for (int32 i = 0; i < frames.Length(); ++i) {
    InterfacePtr<IHierarchy> h(frames.GetRef(i), IID_IHIERARCHY);
    if (h && h->GetChildCount() > 0) children.Append(h->GetChildUID(0));
  }
  layout->Select(children, Selection::kAddTo, Selection::kDontScrollSelection);
}

// Judges by the first selected item alone: its frame must carry pattern data, and the name in it
// must be one that a provider currently offers.
bool16 TslMgrSuiteLayoutCSB::IsSelectedPatternAvailable() const {
  UIDList items;
  GetSelectionItemList(items);
  if (items.IsEmpty()) return kFalse;
  InterfacePtr<ITslMgrData> data(FrameOf(items.GetRef(0)), IID_ITSLMGRDATA);
  Utils<ITslMgrUtils> utils;
  return data && utils && utils->IsPatternProviderPresent(*data->GetPatternName());
}

// More than a query: it may put a modal question to the user, so it belongs right before applying,
// not in code that merely updates a menu or panel. The loop stops at the first frame whose content
// would be lost, so one question covers the whole selection. An empty selection gives true without
// asking.
bool16 TslMgrSuiteLayoutCSB::CanPatternSelection() const {
  UIDList items;
  GetSelectionItemList(items);
  Utils<IFrameUtils> frameUtils;
  bool ask = false;
  for (int32 i = 0; i < items.Length() && !ask; ++i) {
    UIDRef const frame = FrameOf(items.GetRef(i));
    InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
    if (!data) continue;
    if (frameUtils && frameUtils->IsTextFrame(frame)) {
      ask = IsTextFrameWithStory(frame);
    } else {
      // The artwork of a pattern never asks.
      InterfacePtr<IGraphicFrameData> content(frame, IID_IGRAPHICFRAMEDATA);
      ask = content && content->HasContent() && !data->IsPatternApplied();
    }
  }
  if (!ask) return kTrue;
  int16 answer = CAlert::ModalAlert(PMString("0xA9B00kFrameHasContentStringKey"), PMString("OK"),
                                    PMString("Cancel"), kNullString, 1, 2);
  // The buttons count from 1, so 2 is Cancel; any other answer lets the pattern be applied.
  return answer == 2 ? kFalse : kTrue;
}

// Counts the selected items as they are, before they are mapped to frames. A text selection counts
// as one item once its frame is found.
bool16 TslMgrSuiteLayoutCSB::IsSingleItemSelected() const {
  UIDList items;
  GetSelectionItemList(items);
  return items.Length() == 1;
}

// A failure is told by the result alone: the error state is put back before the sequence ends, so
// the steps that succeeded are kept.
ErrorCode TslMgrSuiteLayoutCSB::PatternSelection(ITslMgrData* pattern, bool16 replace) const {
  if (!pattern) return kFailure;
  // A copy first: the caller may pass a frame's own data, which the commands change.
  TslMgrPatternData copy = *pattern->Get();
  return ApplyToSelection(copy, replace, true);
}

ErrorCode TslMgrSuiteLayoutCSB::PatternSelectionWithPreset(ITslMgrPreset* preset, bool16 replace) const {
  if (!preset) return kFailure;
  // Checked for a provider before any sequence begins, so a preset whose pattern is gone leaves
  // the document and the undo history alone.
  TslMgrPatternData copy = preset->GetPattern();
  Utils<ITslMgrUtils> utils;
  if (!utils || !utils->IsPatternProviderPresent(*copy.GetName())) {
    // The message is shown here, so the caller reports nothing more.
    CAlert::ErrorAlert(PMString("0xA9B00kTslMgrCouldNotFindPatternStringKey"));
    return kSuccess;
  }
  return ApplyToSelection(copy, replace, false);
}

// Shared by both ways of applying. It gathers the frames, removes old artwork where a replacement
// is wanted, and links all frames in one go through MakePatternLink, which also writes the stored
// data back into pattern. With clearError false, a global error is still set when the sequence
// ends, so the host rolls the sequence back.
ErrorCode TslMgrSuiteLayoutCSB::ApplyToSelection(TslMgrPatternData& pattern, bool16 replace, bool clearError) const {
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  if (!seq) return kFailure;
  seq->SetName(PMString("0xA9B00kApplyPatternCmdStringKey"));
  // Ended before the sequence when the failure is the result's alone: what
  // was done stays, and later commands run.
  std::optional<GlobalErrorStatePreserver> keep;
  if (clearError) keep.emplace();

  // Stays a failure when nothing is selected or the utilities are absent; the sequence that was
  // begun must still be ended, so there is no early return from here on.
  ErrorCode result = kFailure;
  UIDList items;
  GetSelectionItemList(items);
  Utils<ITslMgrUtils> utils;
  if (!items.IsEmpty() && utils) {
    UIDList apply(items.GetDataBase()), reselect(items.GetDataBase());
    // A pattern of no size (a new one from the store) cannot keep a size: measure.
    short measure = replace || HasNoSize(pattern) ? 1 : 0;
    for (int32 i = 0; i < items.Length(); ++i) {
      UIDRef const frame = FrameOf(items.GetRef(i));
      // The frame differs from the item when its content was selected; such frames are remembered
      // so that their new content can be selected afterwards.
      if (frame.GetDataBase() && frame.GetUID() != items[i]) reselect.Append(frame.GetUID());
      InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
      if (!frame.GetDataBase() || !data) continue;
      if (!data->IsPatternApplied()) {
        // The flag is shared by the whole batch and is never lowered again. With three frames,
        // replace false and a sized pattern it starts at 0; if the second frame has no pattern yet
        // it becomes 1, and all three are linked with measuring on.
        measure = 1;
      } else if (replace) {
        UIDRef eps;
        // Only a frame that already has a pattern gets here, so an EPS in a frame without one is
        // not deleted by this step.
        if (getEpsItem(frame, &eps)) {
          InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
          if (!remove) break;
          remove->SetItemList(UIDList(eps));
          if (CmdUtils::ProcessCommand(remove) != kSuccess) break;
        }
      }
      apply.Append(frame.GetUID());
    }
    result = utils->MakePatternLink(apply, &pattern, measure);
    addSplineChildrenToSelection(reselect);
  }

  // Must come before the end of the sequence: an error restored only afterwards would still be set
  // while it ends, and the work would be rolled back. Without clearError the optional is empty and
  // this does nothing.
  keep.reset();
  ErrorCode const ended = CmdUtils::EndCommandSequence(seq);
  // The link's own code is more telling than that of the sequence, so it wins; the end code counts
  // only when the link succeeded.
  return result != kSuccess ? result : ended;
}

// Copies the data of the first item's frame and leaves pattern untouched on failure.
ErrorCode TslMgrSuiteLayoutCSB::GetSelectionPattern(TslMgrPatternData& pattern) const {
  UIDList items;
  GetSelectionItemList(items);
  if (items.IsEmpty()) return kFailure;
  InterfacePtr<ITslMgrData> data(FrameOf(items.GetRef(0)), IID_ITSLMGRDATA);
  if (!data) return kFailure;
  pattern = *data->Get();
  return kSuccess;
}

// Answers for the same frame that GetSelectionPattern reads, the first one, so true here means
// that the data is there to be copied.
bool16 TslMgrSuiteLayoutCSB::CanGetSelectionPattern() const {
  UIDRef frame;
  if (GetSelectionSplineItemRef(&frame) != kSuccess) return kFalse;
  if (!frame.GetDataBase() || frame.GetUID() == kInvalidUID) return kFalse;
  InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
  return data ? kTrue : kFalse;
}

// All selected items must be linked: a single one without a frame, without pattern data or without
// a link makes the answer false, and so does an empty selection.
bool16 TslMgrSuiteLayoutCSB::IsSelectionLinkedToPattern() const {
  UIDList items;
  GetSelectionItemList(items);
  if (items.IsEmpty()) return kFalse;
  for (int32 i = 0; i < items.Length(); ++i) {
    InterfacePtr<ITslMgrData> data(FrameOf(items.GetRef(i)), IID_ITSLMGRDATA);
    if (!data || !data->IsLinkedToPattern()) return kFalse;
  }
  return kTrue;
}

// An empty selection leaves the caller's reference alone, but an item outside any frame sets it to
// the null reference besides returning the failure.
ErrorCode TslMgrSuiteLayoutCSB::GetSelectionSplineItemRef(UIDRef* frame) const {
  UIDList items;
  GetSelectionItemList(items);
  if (!frame || items.IsEmpty()) return kFailure;
  *frame = FrameOf(items.GetRef(0));
  return *frame == UIDRef::gNull ? kFailure : kSuccess;
}

ErrorCode TslMgrSuiteLayoutCSB::SetParamSelection(ITslMgrData::ParamType type, int n, PMString const& value,
                                                  PMString* error, UID const* colour) const {
  UIDList items;
  GetSelectionItemList(items);
  UIDList reselect(items.GetDataBase());
  // Swaps selected content for its frame in place, because the command and the links below work on
  // the frames. Items that already are frames stay and need no reselecting.
  for (int32 i = 0; i < items.Length(); ++i) {
    UIDRef const frame = FrameOf(items.GetRef(i));
    if (frame.GetUID() == items[i]) continue;
    items.Replace(i, frame.GetUID());
    if (frame.GetDataBase()) reselect.Append(frame.GetUID());
  }

  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrSetParamCmdBoss));
  if (!cmd) return kFailure;
  cmd->SetItemList(items);
  InterfacePtr<ITslMgrParamTypeData> typeData(cmd, IID_ITSLMGRPARAMTYPEDATA);
  InterfacePtr<IIntData> position(cmd, IID_IINTDATA);
  InterfacePtr<IStringData> valueData(cmd, IID_ISTRINGDATA);
  if (!typeData || !position || !valueData) return kFailure;
  typeData->Set(type);
  position->Set(n);
  valueData->Set(value);
  // A colour needs the swatch besides its text. A missing one is refused here, before the sequence
  // begins, so nothing has to be undone.
  if (type == ITslMgrData::kColorParam) {
    InterfacePtr<IUIDData> swatch(cmd, IID_IUIDDATA);
    if (!swatch || !colour) return kFailure;
    swatch->Set(items.GetDataBase(), *colour);
  }

  // The value and every frame's new artwork go together: when one frame
  // cannot be regenerated, the sequence ends with its error and the whole
  // change is rolled back, so no frame keeps a value its artwork does not show.
  // The result tells the failure: later commands still run.
  GlobalErrorStatePreserver keep;
  // The preserver above outlives this sequence, since it is destroyed when the method returns. The
  // error is therefore still set when the sequence ends, unlike in ApplyToSelection, where it is
  // put back first.
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  if (!seq) return kFailure;
  ErrorCode result = CmdUtils::ProcessCommand(cmd);
  if (result == kFailure && error) {
    InterfacePtr<IStringData> refusal(cmd, IID_ITSLMGRERRORSTRINGDATA);
    if (refusal) *error = refusal->GetString();
  }
  // Taken from the command's string data after the command has run, not from the value argument;
  // below it serves as the key under which the message cache is asked.
  PMString const paramKey = valueData->GetString();

  if (result == kSuccess) {
    // The first frame sets the pattern name that the others are compared with. If the first holds
    // A, the second B and the third A, only the first and third are regenerated.
    InterfacePtr<ITslMgrData> first(items.GetDataBase() ? items.GetRef(0) : UIDRef(), IID_ITSLMGRDATA);
    PMString const name = first ? *first->GetPatternName() : PMString();
    for (int32 i = 0; i < items.Length(); ++i) {
      InterfacePtr<ITslMgrData> data(items.GetDataBase() ? items.GetRef(i) : UIDRef(), IID_ITSLMGRDATA);
      if (!data) break;
      // Frames that did not take the pattern keep their own content.
      if (*data->GetPatternName() != name) continue;
      result = data->MakeLink(kTrue);
      if (result == kSuccess) continue;
      // The drawing's own account comes first, read while the global error is still set; next
      // comes the cached message for the parameter, and last a general text. One failure ends the
      // loop, as the whole change is undone anyway.
      InterfacePtr<ITslMgrErrorMessageCache> cache(GetExecutionContextSession(), IID_ITSLMGRERRORMESSAGECACHE);
      if (error && result == kTslMgrValuesNotDrawableError && !ErrorUtils::PMGetGlobalErrorString().IsEmpty()) {
        *error = ErrorUtils::PMGetGlobalErrorString();
      } else if (cache && error) {
        PMString message = cache->GetErrorMessage(paramKey);
        *error = message.IsEmpty() ? PMString("0xA9B00kTslMgrParamChangeErrorCodeStringKey") : message;
      }
      break;
    }
  }

  result = TslMgrEndSequence(seq, result);
  // Only after success is there new artwork to select; after a rollback the selection is left
  // alone.
  if (result == kSuccess) addSplineChildrenToSelection(reselect);
  return result;
}

REGISTER_PMINTERFACE(TslMgrSuiteLayoutCSB, kTslMgrSuiteLayoutCSBImpl);
