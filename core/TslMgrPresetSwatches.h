#pragma once
// Taking a preset's colour swatch from one workspace's database into another's.
#include "values/TslMgrPatternData.h"
#include "host/model/UIDRef.h"

namespace mossgate {

// The swatch of the target that stands for the source swatch: the target's
// "None" for "None", the target's swatch of the same name and colour, a copy made in
// the target's swatch list, or, where the host cannot copy it, the target's
// default swatch (then *substituted becomes true). kInvalidUID when the
// target has no swatches at all.
UID TakeSwatchInto(UIDRef const& source, IDataBase* target, bool* substituted);

// A preset's pattern made fit for the frames of another database: each colour
// swatch taken into that database as above, a substitute with its own colour
// text. Nothing changes when both databases are the same.
void TakeSwatchesInto(TslMgrPatternData* pattern, IDataBase* from, UIDRef const& targetWorkspace, bool* substituted);

// Tells the user that a swatch's colour cannot go into patterns (only CMYK
// colours can), so the pattern keeps its colour; the user may switch it off.
void WarnSwatchColourUnusable();

}  // namespace mossgate
