// Reading what the host needs from an EPS file's text.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "Interpreter.h"

namespace host {

namespace {

// Four numbers after a DSC keyword, or false ("(atend)", fewer numbers, junk).
bool ParseBox(const std::string& rest, double v[4]) {
  std::istringstream in(rest);
  in.imbue(std::locale::classic());
  for (int i = 0; i < 4; ++i)
    if (!(in >> v[i])) return false;
  return v[2] > v[0] && v[3] > v[1];
}

uint32_t ReadLE32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
         uint32_t(uint8_t(s[at + 3])) << 24;
}

}  // namespace

std::string PostScriptOfEPS(const std::string& eps) {
  // DOS EPS binary header: C5 D0 D3 C6, then offset and length of the PostScript.
  if (eps.size() >= 30 && uint8_t(eps[0]) == 0xC5 && uint8_t(eps[1]) == 0xD0 && uint8_t(eps[2]) == 0xD3 &&
      uint8_t(eps[3]) == 0xC6) {
    uint64_t off = ReadLE32(eps, 4), len = ReadLE32(eps, 8);
    if (off >= eps.size()) return std::string();
    return eps.substr(size_t(off), size_t(std::min<uint64_t>(len, eps.size() - off)));
  }
  return eps;
}

bool ReadBoundingBox(const std::string& epsIn, PMRect* box) {
  const std::string eps = PostScriptOfEPS(epsIn);
  static const std::string kBox = "%%BoundingBox:", kHiRes = "%%HiResBoundingBox:";
  double plain[4], hires[4];
  bool havePlain = false, haveHiRes = false;
  size_t pos = 0;
  while (pos < eps.size()) {
    size_t end = eps.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = eps.size();
    if (eps.compare(pos, 2, "%%") == 0) {
      std::string line = eps.substr(pos, end - pos);
      if (!haveHiRes && line.compare(0, kHiRes.size(), kHiRes) == 0)
        haveHiRes = ParseBox(line.substr(kHiRes.size()), hires);
      else if (!havePlain && line.compare(0, kBox.size(), kBox) == 0)
        havePlain = ParseBox(line.substr(kBox.size()), plain);
    }
    pos = end + 1;
  }
  const double* v = haveHiRes ? hires : havePlain ? plain : nullptr;
  if (!v) return false;
  if (box) *box = PMRect(v[0], v[1], v[2], v[3]);
  return true;
}

std::string EscapePostScriptString(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c == '\\' || c == '(' || c == ')') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c > 0x7E) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", unsigned(c));
      out += buf;
    } else {
      out += char(c);
    }
  }
  return out;
}

}  // namespace host
