#include "CAlert.h"

#include <algorithm>
#include <iostream>

namespace host {

namespace {
std::string Text(PMString s) {
  s.Translate();
  return s.GetUTF8String();
}
}  // namespace

AlertSink& AlertSink::Instance() {
  static AlertSink sink;
  return sink;
}

int16 AlertSink::Show(AlertRecord r) {
  if (handler_) {
    ++showing_;
    int16 answer = handler_(r);
    --showing_;
    return answer;
  }
  static const char* kinds[] = {"Error", "Information", "Warning", "Warning", "Question", "Notice"};
  std::cerr << kinds[r.kind] << ": " << (r.header.empty() ? "" : r.header + ": ") << r.message << "\n";
  return 0;
}

bool AlertSink::IsSuppressed(int32 id) const {
  return std::find(suppressed_.begin(), suppressed_.end(), id) != suppressed_.end();
}

void AlertSink::Suppress(int32 id) {
  if (!IsSuppressed(id)) suppressed_.push_back(id);
}

ScriptedAlerts::ScriptedAlerts(std::vector<int16> answers) : answers_(std::move(answers)) {
  AlertSink::Instance().SetHandler([this](const AlertRecord& r) {
    AlertRecord copy = r;
    int16 answer = 0;
    if (r.kind == AlertRecord::kModal && next_ < answers_.size()) answer = answers_[next_++];
    copy.answer = answer;
    alerts_.push_back(copy);
    return answer;
  });
}

ScriptedAlerts::~ScriptedAlerts() { AlertSink::Instance().ResetHandler(); }

size_t ScriptedAlerts::Count(AlertRecord::Kind k) const {
  return size_t(std::count_if(alerts_.begin(), alerts_.end(), [k](const AlertRecord& r) { return r.kind == k; }));
}

void ShowSystemNotice(const std::string& header, const std::string& message, const std::string& button) {
  AlertRecord r{AlertRecord::kSystemNotice, message, {button}, 0, header};
  AlertSink::Instance().Show(r);
}

}  // namespace host

using host::AlertRecord;
using host::AlertSink;

void CAlert::ErrorAlert(const PMString& m) { AlertSink::Instance().Show({AlertRecord::kError, host::Text(m)}); }
void CAlert::InformationAlert(const PMString& m) {
  AlertSink::Instance().Show({AlertRecord::kInformation, host::Text(m)});
}
void CAlert::WarningAlert(const PMString& m) { AlertSink::Instance().Show({AlertRecord::kWarning, host::Text(m)}); }

int16 CAlert::WarningAlertWithDontShowAgain(const PMString& m, int32 alertID, int32, int32, const PMString&,
                                            const PMString&, const PMString&, int32) {
  auto& sink = AlertSink::Instance();
  if (sink.IsSuppressed(alertID)) return 1;
  AlertRecord r{AlertRecord::kWarningDontShowAgain, host::Text(m), {"OK", "Don't show again"}};
  // Answer 2 ticks "don't show again".
  if (sink.Show(r) == 2) sink.Suppress(alertID);
  return 1;
}

int16 CAlert::ModalAlert(const PMString& m, const PMString& b1, const PMString& b2, const PMString& b3,
                         int16 defaultButton, int16) {
  AlertRecord r{AlertRecord::kModal, host::Text(m), {}};
  for (const PMString* b : {&b1, &b2, &b3})
    if (!b->IsEmpty()) r.buttons.push_back(host::Text(*b));
  int16 answer = AlertSink::Instance().Show(r);
  if (answer < 1 || answer > int16(r.buttons.size())) answer = defaultButton;
  return answer;
}
