// Measuring what a pattern draws. The measurement places a trial rendering
// into a temporary frame and reads the outline of the placed graphic through
// the host's outline service; that service and placing a file into a frame
// are not available yet, so nothing is measured and callers fall back to the
// pattern's nominal size.
#include "TslMgrPatternData.h"

#include "host/base/Geometry.h"

ErrorCode TslMgrPatternData::GetPatternBounds(PMRect* /*bounds*/, UIDRef const& /*item*/) {
  // Measured by the host's outline service once placing into frames exists.
  return kFailure;
}
