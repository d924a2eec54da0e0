#pragma once

#include <string_view>

namespace mossgate {

// The barcode library text as the build step made it from the pinned release
// (comments still in it), and the older five-section text cut from it. Both are
// 8-bit texts with static storage.
std::string_view CarriedLibraryText();
std::string_view CarriedLegacyLibraryText();

}  // namespace mossgate
