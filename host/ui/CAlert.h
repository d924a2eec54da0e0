#pragma once
// Alerts: errors, information, warnings and questions, each sent to the one
// sink (host/base/Alerts.h). Nothing waits for a person.
#include "host/base/Alerts.h"
#include "host/base/PMString.h"

class HOST_API CAlert {
 public:
  static void ErrorAlert(const PMString& message);
  static void InformationAlert(const PMString& message);
  static void WarningAlert(const PMString& message);
  // Not shown again once the user ticks "don't show again" for that alert ID.
  static int16 WarningAlertWithDontShowAgain(const PMString& message, int32 alertID = 0, int32 a = 0,
                                             int32 b = 0, const PMString& s1 = PMString(),
                                             const PMString& s2 = PMString(), const PMString& s3 = PMString(),
                                             int32 c = 0);
  // Returns the button chosen, 1 to 3.
  static int16 ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                          const PMString& button3, int16 defaultButton, int16 iconCode);
};
