#pragma once
// Opening a web page in the user's browser.
#include "host/base/PMString.h"

class OrvNetworkUtils {
 public:
  // Only an absolute http or https address is handed to the desktop's opener;
  // anything else gives 1. Without an opener the user is told the address (1).
  static ErrorCode OpenURL(PMString const& url);
};
