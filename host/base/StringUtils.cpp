#include "host/base/StringUtils.h"

const PMString kNullString;

namespace StringUtils {

void ReplaceStringParameters(PMString* text, const PMString& p1, const PMString& p2, const PMString& p3,
                             const PMString& p4) {
  if (!text) return;
  const PMString* params[] = {&p1, &p2, &p3, &p4};
  const std::string& in = text->GetUTF8String();
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '^' && i + 1 < in.size() && in[i + 1] >= '1' && in[i + 1] <= '4') {
      out += params[in[i + 1] - '1']->GetUTF8String();
      ++i;
    } else {
      out += in[i];
    }
  }
  text->SetString(out);
}

PMString ConvertToUIString(const PMString& s) { return s; }

}  // namespace StringUtils
