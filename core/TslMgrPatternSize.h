#pragma once
// A pattern without a size (a new one from the store) must measure its frame
// when it is linked: artwork of no size cannot be placed.
#include <cmath>

#include "values/TslMgrPatternData.h"

inline bool HasNoSize(const TslMgrPatternData& pattern) {
  return std::fabs(*pattern.GetWidth()) < 1e-8 || std::fabs(*pattern.GetHeight()) < 1e-8;
}
