/*
 * Goes through the bytes once, escaping control characters and copying the rest, so multi-byte
 * UTF-8 text stays whole.
 */
#include "app/PrintableText.h"

#include <cstdio>

namespace tessaly {

std::string PrintableText(const std::string& utf8, bool keepLineBreaks) {
  std::string out;
  out.reserve(utf8.size());
  auto escaped = [&out](unsigned code) {
    // Codes here stay below 0x100, so "\x9B" and its null take five of the eight bytes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02X", code);
    out += buf;
  };
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c == '\n' && keepLineBreaks) {
      out += '\n';
    } else if (c < 0x20 || c == 0x7F) {
      escaped(c);
    } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      // C2 9B becomes "\x9B", and ++i skips its second byte; C2 A9 is copied unchanged.
      escaped(static_cast<unsigned char>(utf8[++i]));  // a C1 control, U+0080-U+009F
    } else {
      out += char(c);
    }
  }
  return out;
}

}  // namespace tessaly
