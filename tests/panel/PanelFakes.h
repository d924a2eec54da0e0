#pragma once
// The fake provider beside the real core, linear barcodes and panel in the
// panel tests: one pattern with a parameter of every type, and one with a
// parameter of a type that no row shows.
inline constexpr const char* kAllTypesPattern = "panelfake.AllTypes";
inline constexpr const char* kUntypedPattern = "panelfake.Untyped";
