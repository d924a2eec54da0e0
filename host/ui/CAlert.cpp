#include "host/ui/CAlert.h"

namespace host {

namespace {
std::string Text(PMString s) {
  s.Translate();
  return s.GetUTF8String();
}
}  // namespace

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
