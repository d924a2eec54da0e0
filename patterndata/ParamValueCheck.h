#pragma once
// What a new value must be before a pattern takes it, whoever gives it (the
// panel, a preset, a script, the command line): a choice one of its possible
// values, a number a number within its parameter's limits.
#include "TslMgrParamInfo.h"

namespace mossgate {

// 0 when the parameter may take the value; 1 with the message in *error
// (when given) otherwise. An empty value passes: the panel stores one when a
// number box is cleared. A choice without possible values takes any value.
[[nodiscard]] ErrorCode CheckNewParamValue(TslMgrParamInfo const& param, PMString const& value, PMString* error);

}  // namespace mossgate
