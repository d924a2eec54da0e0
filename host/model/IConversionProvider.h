#pragma once
// A plug-in's conversion provider: rewrites the stored records of that
// plug-in's implementations from older formats when a document is opened,
// before anything reads them. It is a service provider of kConversionService.
#include "host/model/IPMStream.h"
#include "host/model/ModelIDs.h"
#include "host/objects/CPMUnknown.h"

// A format version of one plug-in's stored data.
struct VersionID {
  PluginID plugin;
  int32 major = 0;
  int32 minor = 0;
};

class IConversionProvider : public IPMUnknown {
 public:
  DECLARE_IID(IID_ICONVERSIONPROVIDER);
  enum IterationStatus { kFirstIteration = 0, kSubsequentIteration = 1 };
  virtual int32 CountConversions() = 0;
  // Conversion n goes from one format version to the next.
  virtual void GetNthConversion(int32 n, VersionID* from, VersionID* to) = 0;
  virtual bool16 ShouldConvertImplementation(ImplementationID impl, ClassID cls, int32 n) = 0;
  // Reads one stored record of `length` bytes from `in` and writes its new form
  // to `out`; returns the implementation ID the record is stored under from now on
  // (kInvalidImpl drops the record).
  virtual ImplementationID ConvertTag(ImplementationID impl, ClassID cls, int32 n, int32 length, IPMStream* in,
                                      IPMStream* out, IterationStatus status) = 0;
  virtual PluginID GetPlugIn() = 0;
};

// Base of conversion providers: no conversions until a plug-in adds some.
class CConversionProvider : public CPMUnknown<IConversionProvider> {
 public:
  CConversionProvider(IPMUnknown* boss, PluginID plugin) : CPMUnknown<IConversionProvider>(boss), plugin_(plugin) {}
  int32 CountConversions() override { return 0; }
  void GetNthConversion(int32, VersionID*, VersionID*) override {}
  bool16 ShouldConvertImplementation(ImplementationID, ClassID, int32) override { return kFalse; }
  ImplementationID ConvertTag(ImplementationID impl, ClassID, int32, int32, IPMStream*, IPMStream*,
                              IterationStatus) override {
    return impl;
  }
  PluginID GetPlugIn() override { return plugin_; }

 private:
  PluginID plugin_;
};

namespace host {
// The object whose record is being converted while a provider's ConvertTag
// runs (kInvalidUID otherwise), so that a provider can tell the user which
// object lost data.
HOST_API UID ConvertingObject();
}  // namespace host
