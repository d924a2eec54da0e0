#include "ErrorUtils.h"

namespace {
ErrorCode gCode = kSuccess;
PMString gString;
}  // namespace

namespace ErrorUtils {
void PMSetGlobalErrorCode(ErrorCode code, const PMString* errorString) {
  gCode = code;
  gString = errorString ? *errorString : PMString();
}
ErrorCode PMGetGlobalErrorCode() { return gCode; }
PMString PMGetGlobalErrorString() { return gString; }
}  // namespace ErrorUtils

GlobalErrorStatePreserver::GlobalErrorStatePreserver() : code_(gCode), string_(gString) {}
GlobalErrorStatePreserver::~GlobalErrorStatePreserver() {
  gCode = code_;
  gString = string_;
}
