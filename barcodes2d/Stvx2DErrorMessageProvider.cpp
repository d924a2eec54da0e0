// The messages the core shows when a change of a two-dimensional parameter
// cannot be regenerated: parameter name key -> message key.
#include <map>

#include "contracts/ITslMgrErrorMessageProvider.h"
#include "barcodes2d/Stvx2DID.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

namespace {

// The left key must be spelled exactly as in the parameter's own row:
// "0x145A00kRowsColsParamName", for instance, is also the key that the GS1 DataMatrix row passes
// to RowsColumnsParam.
constexpr std::pair<char const*, char const*> kMessages[] = {
    {"0x145A00kAztecCodeParamName", "0x145A00kAztecCodeDefaultError"},
    {"0x145A00kUsingBitstreamParamName", "0x145A00kUsingBitstreamDefaultError"},
    {"0x145A00kAztecFormatOptionParamName", "0x145A00kAztecFormatDefaultError"},
    {"0x145A00kReaderInitParamName", "0x145A00kReaderInitError"},
    {"0x145A00kDataMatrixEncodingParamName", "0x145A00kDataMatrixEncodingError"},
    {"0x145A00kRowsColsParamName", "0x145A00kRowsColsError"},
    {"0x145A00kMicroPDFRowsColsParamName", "0x145A00kInvalPDFRowsColsErrorKey"},
    {"0x145A00kDataMatrixParamName", "0x145A00kDataMatrixDataError"},
    {"0x145A00kMaxiCodeModeParamName", "0x145A00kMaxiCodeModeError"},
    {"0x145A00kMaxiCodeParamName", "0x145A00kMaxiCodeDataError"},
    {"0x145A00kUsingCodewordsParamName", "0x145A00kUsingCodewordsError"},
    {"0x145A00kQRCodeParamName", "0x145A00kQRCodeParamError"},
    {"0x145A00kQRCodeFormatOptionParamName", "0x145A00kQRCodeFormatOptionParamError"},
    {"0x145A00kErrCorrectLevelParamName", "0x145A00kErrCorrectLevelError"},
    {"0x145A00kErrAddCharsLevelParamName", "0x145A00kErrAddCharsLevelError"},
    {"0x145A00kLayersParamName", "0x145A00kLayersError"},
};

}  // namespace

// Keeps no state of its own; everything it answers comes from kMessages, so a new message needs
// only a new line there.
class Stvx2DErrorMessageProvider : public CPMUnknown<ITslMgrErrorMessageProvider> {
 public:
  explicit Stvx2DErrorMessageProvider(IPMUnknown* boss) : CPMUnknown<ITslMgrErrorMessageProvider>(boss) {}

  // Builds a fresh map on each call and returns it by value, so a caller may change its map
  // without touching the table.
  std::map<PMString, PMString> GetErrorMessageMap() override {
    std::map<PMString, PMString> map;
    // emplace keeps the first entry of a key, so a second line for the same parameter would be
    // dropped without notice; the keys above are all distinct.
    for (auto const& [param, message] : kMessages) map.emplace(PMString(param), PMString(message));
    return map;
  }
};

// Ties the class to its implementation ID, by which the host refers to it.
REGISTER_PMINTERFACE(Stvx2DErrorMessageProvider, kStvx2DErrorMessageProviderImpl);
