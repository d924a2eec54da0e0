#include "core/TslMgrRefusedRelease.h"

#include "host/objects/HostIDs.h"
#include "host/objects/HostInterfaces.h"
#include "host/objects/InterfacePtr.h"

bool IsRefusedRelease(ISession* session, TslMgrRefusedRelease const& limit) {
  if (!session) return false;
  InterfacePtr<IPlugInList> list(session, IID_IPLUGINLIST);
  if (!list || !list->HasPlugIn(limit.plugin)) return false;
  return list->GetMajorVersionNumber(limit.plugin) <= limit.major &&
         list->GetMinorVersionNumber(limit.plugin) <= limit.minor;
}
