#pragma once
// Base of a plug-in's error string service: error code -> string key, read from
// the plug-in's error-string table (resources/<plug-in>/errors-<table>.tsv,
// lines "code<TAB>key", the code in decimal or 0x hexadecimal).
#include <map>

#include "host/objects/CPMUnknown.h"
#include "host/objects/HostInterfaces.h"

class HOST_API CErrorStringService : public CPMUnknown<IErrorStringService> {
 public:
  CErrorStringService(IPMUnknown* boss, PluginID plugin, int32 table);
  bool16 HasUserErrorString(ErrorCode code) override;
  PMString GetUserErrorString(ErrorCode code) override;
  bool16 HasUserErrorDescription(ErrorCode) override { return kFalse; }
  PMString GetUserErrorDescription(ErrorCode) override { return PMString(); }

 private:
  void Load();
  PluginID plugin_;
  int32 table_;
  bool loaded_ = false;
  std::map<ErrorCode, PMString> strings_;
};

namespace ErrorUtils {
// The text key of an error code from the error string services; empty when none knows it.
HOST_API PMString PMGetErrorString(ErrorCode code);
}  // namespace ErrorUtils
