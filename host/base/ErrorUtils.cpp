/*
 * One error code and string serve the whole process; a GlobalErrorStatePreserver copies both on
 * construction and writes them back on destruction.
 */
#include "host/base/ErrorUtils.h"

namespace {
ErrorCode gCode = kSuccess;
PMString gString;
PMString gLastFailure;
}  // namespace

namespace ErrorUtils {
void PMSetGlobalErrorCode(ErrorCode code, const PMString* errorString) {
  gCode = code;
  gString = errorString ? *errorString : PMString();
  // A success, or a failure without text, leaves the earlier failure string in place.
  if (code != kSuccess && !gString.IsEmpty()) gLastFailure = gString;
}
ErrorCode PMGetGlobalErrorCode() { return gCode; }
PMString PMGetGlobalErrorString() { return gString; }
PMString PMGetLastFailureString() { return gLastFailure; }
}  // namespace ErrorUtils

GlobalErrorStatePreserver::GlobalErrorStatePreserver() : code_(gCode), string_(gString) {}
GlobalErrorStatePreserver::~GlobalErrorStatePreserver() {
  gCode = code_;
  gString = string_;
}
