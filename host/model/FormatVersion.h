#pragma once
// Format versions of plug-ins' stored data. A plug-in that registers none
// stores its own version number.
#include "host/base/IDs.h"
#include "host/base/Types.h"

namespace host {

// A plug-in's stored format version.
struct FormatVersion {
  int32 major = 0;
  int32 minor = 0;
  friend bool operator==(const FormatVersion& a, const FormatVersion& b) { return a.major == b.major && a.minor == b.minor; }
};

HOST_API void SetFormatVersion(PluginID plugin, FormatVersion v);
HOST_API FormatVersion GetFormatVersion(PluginID plugin);

}  // namespace host
