#pragma once
// What a host call that can fail returns: success, or an error code with the
// message that says why. Success holds no text, so it costs no allocation.
#include <string>
#include <utility>

#include "host/base/PMString.h"

class [[nodiscard]] HostResult {
 public:
  HostResult() = default;  // success

  // A failure; its code is never kSuccess.
  static HostResult Failure(PMString message, ErrorCode code = kFailure) {
    HostResult r;
    r.code_ = code == kSuccess ? kFailure : code;
    r.message_ = std::move(message);
    return r;
  }
  // A failure in plain words (UTF-8), shown as it stands.
  static HostResult Failure(const std::string& text, ErrorCode code = kFailure) {
    return Failure(PMString(text, PMString::kNotTranslatable), code);
  }
  static HostResult Failure(const char* text, ErrorCode code = kFailure) { return Failure(std::string(text), code); }
  // The outcome of a call that reports by an error code and a message.
  static HostResult Of(ErrorCode code, PMString message) {
    return code == kSuccess ? HostResult() : Failure(std::move(message), code);
  }

  bool ok() const { return code_ == kSuccess; }
  explicit operator bool() const { return ok(); }
  ErrorCode Code() const { return code_; }
  const PMString& Message() const { return message_; }
  // The message as the user reads it: translated when it is a key.
  std::string Text() const {
    PMString shown = message_;
    if (shown.IsTranslatable()) shown.Translate();
    return shown.GetUTF8String();
  }

 private:
  ErrorCode code_ = kSuccess;
  PMString message_;
};
