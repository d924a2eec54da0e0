#include "TslMgrPatternVisitor.h"

#include "ITslMgrData.h"
#include "ITslMgrUtils.h"
#include "host/model/IPageItem.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

bool16 TslMgrPatternVisitor::ManipulateItem(IHierarchy* item) {
  switch (m_Mode) {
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

bool16 TslMgrPatternVisitor::RefreshPattern(IHierarchy* item) {
  InterfacePtr<ITslMgrData> data(item, IID_ITSLMGRDATA);
  if (!data || !data->IsPatternApplied()) return kTrue;
  Utils<ITslMgrUtils> utils;
  if (!utils) return kFalse;
  // A failed regeneration ends the walk of the spread and of the document.
  return utils->MakePatternLink(UIDList(::GetUIDRef(item)), data, 1) == kSuccess;
}
