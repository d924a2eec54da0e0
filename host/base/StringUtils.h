#pragma once
#include "host/base/PMString.h"

namespace StringUtils {
// Replaces ^1, ^2, ... in the text by the given values.
HOST_API void ReplaceStringParameters(PMString* text, const PMString& p1, const PMString& p2 = PMString(),
                                      const PMString& p3 = PMString(), const PMString& p4 = PMString());
// Text as the user interface shows it (printable text stays as it is).
HOST_API PMString ConvertToUIString(const PMString& s);
}  // namespace StringUtils

extern HOST_API const PMString kNullString;
