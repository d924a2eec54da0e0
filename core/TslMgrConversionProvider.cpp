// Rewrites the core's stored records when a document of an older format is
// opened: format 1.3 to 2.0, then 2.0 to 2.1. A damaged record is dropped with
// an alert naming its object; the rest of the document opens.
#include <vector>

#include "contracts/TslMgrID.h"
#include "core/TslMgrOldRecords.h"
#include "host/base/StringUtils.h"
#include "host/model/IConversionProvider.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"
#include "host/ui/CAlert.h"

namespace {

// The values are the step numbers the host passes as n, so they must stay below CountConversions
// and agree with GetNthConversion.
constexpr int32 kFrom1_3 = 0;
constexpr int32 kFrom2_0 = 1;

// Translates first, because the object has to be put into the translated text and not into the
// key.
void TellDropped(const char* key, PMString const& object) {
  PMString message(key);
  message.Translate();
  StringUtils::ReplaceStringParameters(&message, object);
  CAlert::ErrorAlert(message);
}

}  // namespace

class TslMgrConversionProvider : public CConversionProvider {
 public:
  explicit TslMgrConversionProvider(IPMUnknown* boss) : CConversionProvider(boss, kTslMgrPluginID) {}

  int32 CountConversions() override { return 2; }

  void GetNthConversion(int32 n, VersionID* from, VersionID* to) override {
    if (n == kFrom1_3) {
      *from = VersionID{kTslMgrPluginID, 1, 3};
      *to = VersionID{kTslMgrPluginID, 2, 0};
    } else if (n == kFrom2_0) {
      *from = VersionID{kTslMgrPluginID, 2, 0};
      *to = VersionID{kTslMgrPluginID, 2, 1};
    }
  }

  // A page-item record is taken in both steps, a preset record only in the second: for n = 0 a
  // preset gives kFalse, for n = 1 kTrue.
  bool16 ShouldConvertImplementation(ImplementationID impl, ClassID, int32 n) override {
    if (n == kFrom1_3) return impl == kTslMgrDataPersistImpl;
    if (n == kFrom2_0) return impl == kTslMgrDataPersistImpl || impl == kTslMgrPresetPersistImpl;
    return kFalse;
  }

  ImplementationID ConvertTag(ImplementationID impl, ClassID, int32 n, int32 length, IPMStream* in, IPMStream* out,
                              IterationStatus) override {
    // Returning the tag before anything is read or written leaves an empty or foreign record as it
    // is.
    if (length < 1) return impl;
    bool const pageItem = impl == kTslMgrDataPersistImpl;
    if (!pageItem && !(impl == kTslMgrPresetPersistImpl && n == kFrom2_0)) return impl;
    // Work on a copy: a damaged record must leave the host's streams sound.
    std::vector<uchar> bytes;
    // Checked before the buffer is sized, so a damaged length cannot ask for memory the stream has
    // no bytes for. A short stream then counts as a damaged record.
    bool ok = in->CanRead(uint64_t(length));
    if (ok) {
      bytes.resize(size_t(length));
      in->XferBytes(bytes.data(), length);
    }
    host::MemoryStream src(std::move(bytes));
    host::MemoryStream dst;
    PMString presetName;
    if (ok && pageItem) ok = n == kFrom1_3 ? mossgate::ConvertPageItemFrom1_3(&src, &dst)
                                           : mossgate::ConvertPageItemFrom2_0(&src, &dst);
    else if (ok) ok = mossgate::convert_Presets(&src, &dst, &presetName);
    if (!ok) {
      if (pageItem) {
        PMString frame;
        // A page item is named in the alert by the number of the object being converted.
        frame.AppendNumber(int32(host::ConvertingObject()));
        TellDropped("0xA9B00kTslMgrOldPatternDroppedKey", frame);
      } else {
        // The name is the user's text and must not be looked up as a string key. It is still empty
        // when the record was too short to be read.
        presetName.SetTranslatable(kFalse);
        TellDropped("0xA9B00kTslMgrOldPresetDroppedKey", presetName);
      }
      // Drops the record. Nothing has reached the out stream yet, since the converters write to
      // dst.
      return kInvalidImpl;
    }
    // Only a fully converted record gets here, so out receives all of it or nothing.
    std::vector<uchar> converted = dst.TakeBytes();
    if (!converted.empty()) out->XferBytes(converted.data(), int32(converted.size()));
    return impl;
  }
};

REGISTER_PMINTERFACE(TslMgrConversionProvider, kTslMgrConversionProviderImpl);

class TslMgrConversionServiceProvider : public CServiceProvider {
 public:
  explicit TslMgrConversionServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return kConversionService; }
};

REGISTER_PMINTERFACE(TslMgrConversionServiceProvider, kTslMgrConversionServiceProviderImpl);
