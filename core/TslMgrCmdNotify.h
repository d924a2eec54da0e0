#pragma once
// The notification of the core's commands: observers of the items' document
// hear of the change under the pattern-data protocol.
#include "contracts/TslMgrID.h"
#include "host/commands/ICommand.h"
#include "host/model/IPageItem.h"
#include "host/objects/Utils.h"

inline void NotifyPatternDataChange(UIDList const& items, ClassID change, ICommand* cmd) {
  if (items.IsEmpty()) return;
  Utils<IPageItemUtils> utils;
  if (utils) utils->NotifyDocumentObservers(items.GetDataBase(), change, IID_ITSLMGRDATA, cmd);
}
