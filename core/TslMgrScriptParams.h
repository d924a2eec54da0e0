#pragma once
// The parameters text that scripts read and write: "name:value~" items.
#include "host/base/PMString.h"

class IWorkspace;
class TslMgrPatternData;

namespace mossgate {

// Applies the items of a parameters text to the pattern one at a time, so
// that a value refused anywhere in the text is seen: the first refusal ends
// the walk with its code. Items that name no parameter or hold no value are
// skipped. The pattern is then changed only in part, so callers pass a copy
// and store it only on success.
ErrorCode ApplyParamsText(PMString const& text, TslMgrPatternData* pattern, short keysGiven, IWorkspace* workspace);

}  // namespace mossgate
