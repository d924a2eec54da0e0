#pragma once
// Taking a preset's colour swatch from one workspace's database into another's.
#include "host/model/UIDRef.h"

namespace mossgate {

// The swatch of the target that stands for the source swatch: a copy made in
// the target's swatch list, or, where the host cannot copy it, the target's
// default swatch (then *substituted becomes true). kInvalidUID when the
// target has no swatches at all.
UID TakeSwatchInto(UIDRef const& source, IDataBase* target, bool* substituted);

}  // namespace mossgate
