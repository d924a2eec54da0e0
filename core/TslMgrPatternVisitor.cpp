#include "core/TslMgrPatternVisitor.h"

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrParamTypeData.h"
#include "contracts/ITslMgrUtils.h"
#include "contracts/TslMgrID.h"
#include "core/TslMgrPresetSwatches.h"
#include "host/base/ErrorUtils.h"
#include "host/base/StringUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDataBase.h"
#include "host/model/IPageItem.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace {

bool UsesSwatch(UIDList const* swatches, UID swatch) {
  return swatches && swatch != kInvalidUID && swatches->Contains(swatch);
}

}  // namespace

bool16 TslMgrPatternVisitor::ManipulateItem(IHierarchy* item) {
  // What fails for one item stays with that item: the walk goes on, and the
  // command that started it does not inherit the failure.
  GlobalErrorStatePreserver keep;
  switch (m_Mode) {
    case kColorDeletedMode:
      ColorDeleted(item);
      return kTrue;
    case kColorUpdatedMode:
      ColorUpdated(item);
      return kTrue;
    case kCheckAppliedMode: {
      // Getting the interface loads the stored data, and with it its read-time upgrades.
      InterfacePtr<ITslMgrData> data(item, IID_ITSLMGRDATA);
      if (data) (void)data->IsPatternApplied();
      return kTrue;
    }
    case kRefreshPatternMode:
      return RefreshPattern(item);
    default:
      return kFalse;
  }
}

bool TslMgrPatternVisitor::SetColour(IHierarchy* item, int n, UID swatch, PMString const& colour) {
  if (colour.IsEmpty()) return false;
  GlobalErrorStatePreserver keep;  // a refused colour leaves the item's other colours to be set
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrSetParamCmdBoss));
  InterfacePtr<ITslMgrParamTypeData> type(cmd, IID_ITSLMGRPARAMTYPEDATA);
  InterfacePtr<IIntData> number(cmd, IID_IINTDATA);
  InterfacePtr<IUIDData> uid(cmd, IID_IUIDDATA);
  InterfacePtr<IStringData> value(cmd, IID_ISTRINGDATA);
  if (!cmd || !type || !number || !uid || !value) return false;
  UIDRef const ref = ::GetUIDRef(item);
  type->Set(ITslMgrData::kColorParam);
  number->Set(n);
  uid->Set(ref.GetDataBase(), swatch);
  value->Set(colour);
  cmd->SetItemList(UIDList(ref));
  return CmdUtils::ProcessCommand(cmd) == kSuccess;
}

void TslMgrPatternVisitor::Regenerate(IHierarchy* item, InterfacePtr<ITslMgrData>& data, short measure) {
  GlobalErrorStatePreserver keep;  // counted, and reported after the walk
  Utils<ITslMgrUtils> utils;
  if (!utils || utils->MakePatternLink(UIDList(::GetUIDRef(item)), data, measure) != kSuccess) ++m_Failures;
}

void TslMgrPatternVisitor::ColorDeleted(IHierarchy* item) {
  InterfacePtr<ITslMgrData> data(item, IID_ITSLMGRDATA);
  Utils<ITslMgrUtils> utils;
  if (!item || !data || !utils || m_Replacement == kInvalidUID) return;
  PMString const colour = utils->ConverColorToPostscript(m_Replacement, m_Workspace);
  bool changed = false;
  for (int n = 1; n <= data->GetNumberOfParams(); ++n) {
    if (data->GetParamType(n) != ITslMgrData::kColorParam || !UsesSwatch(m_Swatches, data->GetColorUID(n))) continue;
    if (colour.IsEmpty()) {
      // The replacement has no colour a pattern can draw (RGB, Lab, None):
      // the parameter refers to it, so it never names the deleted swatch,
      // and keeps the colour it is drawn with; the user is told.
      mossgate::WarnSwatchColourUnusable();
      PMString const* old = data->GetCurrentValue(n);
      if (old && !old->IsEmpty()) (void)SetColour(item, n, m_Replacement, *old);
      continue;
    }
    changed = SetColour(item, n, m_Replacement, colour) || changed;
  }
  // A frame whose artwork the user unembedded keeps it: its parameters change, its content does not.
  if (changed && data->IsPatternApplied()) Regenerate(item, data, 0);
}

void TslMgrPatternVisitor::ColorUpdated(IHierarchy* item) {
  InterfacePtr<ITslMgrData> data(item, IID_ITSLMGRDATA);
  Utils<ITslMgrUtils> utils;
  if (!item || !data || !utils || !data->IsPatternApplied()) return;
  bool changed = false;
  for (int n = 1; n <= data->GetNumberOfParams(); ++n) {
    UID const swatch = data->GetColorUID(n);
    if (data->GetParamType(n) != ITslMgrData::kColorParam || !UsesSwatch(m_Swatches, swatch)) continue;
    PMString const colour = utils->ConverColorToPostscript(swatch, m_Workspace);
    if (colour.IsEmpty()) {
      mossgate::WarnSwatchColourUnusable();  // the parameter keeps its colour
      continue;
    }
    changed = SetColour(item, n, swatch, colour) || changed;
  }
  if (changed) Regenerate(item, data, 0);
}

bool16 TslMgrPatternVisitor::RefreshPattern(IHierarchy* item) {
  InterfacePtr<ITslMgrData> data(item, IID_ITSLMGRDATA);
  if (!data || !data->IsPatternApplied()) return kTrue;
  Regenerate(item, data, 1);
  return kTrue;
}

void TslMgrPatternVisitor::ReportFailures() const {
  if (m_Failures == 0) return;
  PMString message("0xA9B00kTslMgrRegenerationFailedWarningKey");
  message.Translate();
  PMString count;
  count.AppendNumber(m_Failures);
  StringUtils::ReplaceStringParameters(&message, count);
  CAlert::WarningAlert(message);
}

namespace mossgate {

void WalkDocument(const UIDRef& document, ItemManipulator* visitor) {
  InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
  InterfacePtr<ISpreadList> spreads(doc, IID_ISPREADLIST);
  if (!spreads) return;
  IDataBase* db = document.GetDataBase();
  for (int32 i = 0; i < spreads->GetSpreadCount(); ++i) {
    UID uid = spreads->GetNthSpreadUID(i);
    if (uid == kInvalidUID) return;
    InterfacePtr<ISpread> spread(db, uid, IID_ISPREAD);
    // A spread that cannot be walked, or a walk that stops, ends the whole visit.
    if (!spread || !spread->ManipulateItems(visitor, 0)) return;
  }
}

}  // namespace mossgate
