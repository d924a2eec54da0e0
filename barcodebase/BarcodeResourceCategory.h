#pragma once

namespace mossgate {

// The resource category under which every barcode procedure of this system is
// defined and found: the library text, the older library text and the
// resource call that closes every barcode template all use this one name, so
// the barcode plug-ins share one category.
inline constexpr char kBarcodeResourceCategory[] = "com.orvanetessaly.stavix";

}  // namespace mossgate
