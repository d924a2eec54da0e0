#pragma once
#include <cstdint>

#include "host/base/HostAPI.h"

using int16 = std::int16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uchar = unsigned char;
using bool16 = std::int16_t;

using ErrorCode = int32;
constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;

constexpr bool16 kTrue = 1;
constexpr bool16 kFalse = 0;
