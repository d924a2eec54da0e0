#pragma once
// The parameters text that scripts read and write: "name:value~" items.
#include <vector>

#include "host/base/PMString.h"

class IWorkspace;
class TslMgrPatternData;

namespace mossgate {

// Applies the items of a parameters text to the pattern one at a time, so
// that a value refused anywhere in the text is seen. Items that name no
// parameter or hold no value are skipped. Without a list of refusals the
// first refusal ends the walk with its code: the pattern is then changed only
// in part, so callers pass a copy and store it only on success. With one, a
// refused item is skipped, its text noted there, and the walk goes on (a
// document being imported keeps every value it can).
ErrorCode ApplyParamsText(PMString const& text, TslMgrPatternData* pattern, short keysGiven, IWorkspace* workspace,
                          std::vector<PMString>* refused = nullptr);

// Tells the user which items of an imported parameters text were not used.
void WarnRefusedItems(std::vector<PMString> const& refused);

}  // namespace mossgate
