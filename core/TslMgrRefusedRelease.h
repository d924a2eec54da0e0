#pragma once
// Releases of other plug-ins that the core refuses to work beside: those whose
// major number is at or below `major` and whose minor number is at or below
// `minor` (each number compared on its own, as the released checks did).
#include "decorative/Qltr1ID.h"
#include "host/base/IDs.h"
#include "host/base/Types.h"

class ISession;

struct TslMgrRefusedRelease {
  PluginID plugin;
  int32 major;
  int32 minor;
};

// The barcode plug-in of the first releases.
inline constexpr PluginID kOldBarcodePluginID{0x88900};

// Whether the session holds the plug-in in a release the limit refuses.
bool IsRefusedRelease(ISession* session, TslMgrRefusedRelease const& limit);
