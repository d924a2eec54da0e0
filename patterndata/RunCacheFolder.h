#pragma once
// The folder of the application's cache folder that this run writes its
// pattern files into: a folder of its own, made exclusively the first time
// it is needed and removed with its content when the deliverable is unloaded.
// Runs that share one cache folder never meet on a file name.
#include "host/base/IDFile.h"

namespace mossgate {

// False when there is no cache folder or no folder of this run can be made.
bool RunCacheFolder(IDFile* folder);

}  // namespace mossgate
