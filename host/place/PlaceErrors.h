#pragma once
// How the place machinery reports a failure: global error code 1 with a
// message that is shown as it stands.
#include <string>

#include "host/base/ErrorUtils.h"

namespace host::place {

inline PMString Text(const std::string& s) { return PMString(s, PMString::kNotTranslatable); }

inline void Fail(const std::string& message) {
  PMString s = Text(message);
  ErrorUtils::PMSetGlobalErrorCode(kFailure, &s);
}

}  // namespace host::place
