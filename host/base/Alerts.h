#pragma once
// Where alerts go. Every alert goes to one sink: the application prints it,
// tests record it and answer questions from a script. Nothing waits for a
// person. The alerts themselves (CAlert) are the ui's.
#include <functional>
#include <string>
#include <vector>

#include "host/base/HostAPI.h"
#include "host/base/Types.h"

namespace host {

struct AlertRecord {
  AlertRecord() = default;
  AlertRecord(int k, std::string m, std::vector<std::string> b = {}, int16 a = 0, std::string h = {})
      : kind(Kind(k)), message(std::move(m)), buttons(std::move(b)), answer(a), header(std::move(h)) {}
  enum Kind { kError, kInformation, kWarning, kWarningDontShowAgain, kModal, kSystemNotice };
  Kind kind = kError;
  std::string message;              // translated text
  std::vector<std::string> buttons;  // modal alerts and notices
  int16 answer = 0;                 // the button chosen (1-based)
  std::string header;               // system notices
};

class HOST_API AlertSink {
 public:
  static AlertSink& Instance();
  // Receives every alert; for modal alerts it returns the button chosen
  // (0 means "the default button").
  using Handler = std::function<int16(const AlertRecord&)>;
  void SetHandler(Handler h) { handler_ = std::move(h); }
  void ResetHandler() { handler_ = nullptr; }
  int16 Show(AlertRecord r);
  // True while an alert is up (its handler has not returned yet).
  bool IsShowing() const { return showing_ > 0; }
  // Don't-show-again suppressions by alert ID; kept in the application defaults.
  bool IsSuppressed(int32 id) const;
  void Suppress(int32 id);
  const std::vector<int32>& Suppressed() const { return suppressed_; }
  void SetSuppressed(std::vector<int32> ids) { suppressed_ = std::move(ids); }

 private:
  Handler handler_;
  std::vector<int32> suppressed_;
  int showing_ = 0;
};

// Records alerts and answers modal questions in turn from a script (tests).
class HOST_API ScriptedAlerts {
 public:
  explicit ScriptedAlerts(std::vector<int16> answers = {});
  ~ScriptedAlerts();
  const std::vector<AlertRecord>& Alerts() const { return alerts_; }
  size_t Count(AlertRecord::Kind k) const;
  void Clear() { alerts_.clear(); }

 private:
  std::vector<AlertRecord> alerts_;
  std::vector<int16> answers_;
  size_t next_ = 0;
};

// The system's load-time notice (in place of the platform's user notification).
HOST_API void ShowSystemNotice(const std::string& header, const std::string& message, const std::string& button);

}  // namespace host
