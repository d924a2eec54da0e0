#pragma once
// The widget flags that builders hand to TslMgrParamInfo::Set. The record
// stores any value of 0 or less as -1 (no flags), so the two negative values
// only say what kind of field the parameter was written for.
#include "host/base/Types.h"

// Options, choices, colours and percentages.
inline constexpr int32 kWidgetFlagsNone = -40;
// Typed entries: the data to encode, sizes and positions.
inline constexpr int32 kWidgetFlagsEntry = -36;
// Kept as given: an empty value is held to the minimum-characters check.
inline constexpr int32 kWidgetFlagsSuffix = 24;
// Kept as given: the text's horizontal offset.
inline constexpr int32 kWidgetFlagsTextXOffset = 28;
// Kept as given: an option shown to the user that may stay empty.
inline constexpr int32 kWidgetFlagsOptional = 60;
