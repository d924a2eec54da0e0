// The barcode provider base; filled in as its parts arrive.
namespace mossgate {
int BarcodeBaseVersion() { return 1; }
}  // namespace mossgate
