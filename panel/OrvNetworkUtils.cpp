#include "panel/OrvNetworkUtils.h"

#include <algorithm>
#include <cctype>

#include "panel/TslGuiID.h"
#include "host/base/StringUtils.h"
#include "host/ui/CAlert.h"
#include "host/ui/URLOpener.h"

namespace {

bool StartsWithNoCase(std::string const& text, std::string const& prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

// An absolute web address: http or https, a host, and only printable ASCII
// without blanks (what a URL may hold unencoded).
bool IsWebAddress(std::string const& text) {
  std::string::size_type rest = 0;
  if (StartsWithNoCase(text, "https://")) rest = 8;
  else if (StartsWithNoCase(text, "http://")) rest = 7;
  else return false;
  if (rest >= text.size() || text.find_first_of("/?#", rest) == rest) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

}  // namespace

ErrorCode OrvNetworkUtils::OpenURL(PMString const& url) {
  std::string const address = url.GetPlatformString();
  if (!IsWebAddress(address)) return kFailure;
  if (host::ui::OpenInBrowser(address) == kSuccess) return kSuccess;
  // Without a browser the user still learns where the page is.
  PMString message(kTslGuiNoWebBrowserKey);
  message.Translate();
  message.SetTranslatable(kFalse);
  StringUtils::ReplaceStringParameters(&message, PMString(address, PMString::kNotTranslatable));
  CAlert::InformationAlert(message);
  return kFailure;
}
