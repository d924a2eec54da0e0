#pragma once
// The name of the EPS file that linking writes for a frame: readable (barcodes
// are named after their data), ending in the frame's UID, and always a plain
// file name inside the cache folder.
#include <string>

#include "host/model/IPMStream.h"

class TslMgrPatternData;

namespace mossgate {

// The file name, ".eps" included, for the pattern in the frame with this UID.
std::string LinkFileName(const TslMgrPatternData& pattern, UID frame);

}  // namespace mossgate
