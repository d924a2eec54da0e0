/*
 * Alerts passed to the single AlertSink go to the installed handler, whose answer Show returns;
 * with no handler they print to standard error and the answer is 0. ScriptedAlerts installs a
 * handler that captures its own object, so its destructor must clear the handler before the object
 * goes.
 */
#include "host/base/Alerts.h"

#include <algorithm>
#include <iostream>

namespace host {

AlertSink& AlertSink::Instance() {
  static AlertSink sink;
  return sink;
}

int16 AlertSink::Show(AlertRecord r) {
  if (handler_) {
    // A count rather than a flag: if a handler shows another alert, IsShowing stays true when the
    // inner one returns.
    ++showing_;
    int16 answer = handler_(r);
    --showing_;
    return answer;
  }
  // Indexed by AlertRecord::Kind, so the order must match that enum.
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
    // Only modal alerts use up an answer; once the script runs out, 0 stands for the default
    // button.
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
