#pragma once
// A pattern record read back from a document or the defaults is outside input:
// it supplies values, the provider's current pattern of its key the rest.
#include <vector>

#include "values/TslMgrPatternData.h"
#include "host/objects/Persistent.h"
#include "host/ui/CAlert.h"

namespace mossgate {

// After `pattern` was read from `stream`: a damaged record leaves an empty
// pattern (the host keeps its bytes as they are, nothing half read is used);
// otherwise the pattern takes the provider's pattern of its key and the user
// hears which stored values it could not take. False when nothing was read.
inline bool TakeStoredPattern(TslMgrPatternData& pattern, IPMStream* stream) {
  if (stream->IsBad()) {
    pattern = TslMgrPatternData();
    return false;
  }
  std::vector<PMString> notes;
  pattern.TakeCurrentPattern(&notes);
  for (PMString const& note : notes) CAlert::WarningAlert(note);
  return true;
}

}  // namespace mossgate
