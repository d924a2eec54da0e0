#pragma once
// The host's global error state: a code and the string key that explains it.
#include "host/base/PMString.h"

namespace ErrorUtils {
HOST_API void PMSetGlobalErrorCode(ErrorCode code, const PMString* errorString = nullptr);
HOST_API ErrorCode PMGetGlobalErrorCode();
HOST_API PMString PMGetGlobalErrorString();
// The string of the last failure that came with one, whatever restored the
// state since: why a step deep inside failed, for reports (a benchmark's).
HOST_API PMString PMGetLastFailureString();
}  // namespace ErrorUtils

// Keeps the global error state as it was for the lifetime of the object.
class HOST_API GlobalErrorStatePreserver {
 public:
  GlobalErrorStatePreserver();
  ~GlobalErrorStatePreserver();
  GlobalErrorStatePreserver(const GlobalErrorStatePreserver&) = delete;
  GlobalErrorStatePreserver& operator=(const GlobalErrorStatePreserver&) = delete;

 private:
  ErrorCode code_;
  PMString string_;
};
