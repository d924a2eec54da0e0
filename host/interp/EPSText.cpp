// Reading what the host needs from an EPS file's text.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string_view>

#include "host/interp/Interpreter.h"

namespace host {

namespace {

// Four numbers after a DSC keyword, or false ("(atend)", fewer numbers, junk).
bool ParseBox(std::string_view rest, double v[4]) {
  std::istringstream in{std::string(rest)};
  // Keeps the decimal point a "." whatever locale the program has set globally.
  in.imbue(std::locale::classic());
  for (int i = 0; i < 4; ++i)
    if (!(in >> v[i])) return false;
  // An empty or reversed box, such as "0 0 0 0", counts as no box. By then v is overwritten, so
  // callers go by the result alone.
  return v[2] > v[0] && v[3] > v[1];
}

bool IsAtEnd(std::string_view rest) {
  size_t const at = rest.find_first_not_of(" \t");
  return at != std::string_view::npos && rest.substr(at, 7) == "(atend)";
}

// Needs four bytes from at on; PostScriptView checks for 30 first. The uint8_t casts keep a byte
// like 0x80 from being sign-extended over the higher ones.
uint32_t ReadLE32(std::string_view s, size_t at) {
  return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
         uint32_t(uint8_t(s[at + 3])) << 24;
}

}  // namespace

// The result points into the caller's bytes, so they must outlive it. Text without the binary
// header comes back whole, so a second pass over plain PostScript is harmless.
std::string_view PostScriptView(std::string_view eps) {
  // DOS EPS binary header: C5 D0 D3 C6, then offset and length of the PostScript.
  if (eps.size() >= 30 && uint8_t(eps[0]) == 0xC5 && uint8_t(eps[1]) == 0xD0 && uint8_t(eps[2]) == 0xD3 &&
      uint8_t(eps[3]) == 0xC6) {
    uint64_t off = ReadLE32(eps, 4), len = ReadLE32(eps, 8);
    if (off >= eps.size()) return std::string_view();
    // A length beyond the end is cut to what is there: 100 bytes with offset 30 and length 500
    // give 70.
    return eps.substr(size_t(off), size_t(std::min<uint64_t>(len, eps.size() - off)));
  }
  return eps;
}

std::string PostScriptOfEPS(const std::string& eps) { return std::string(PostScriptView(eps)); }

bool ReadBoundingBox(const std::string& epsIn, PMRect* box) { return ReadBoundingBox(std::string_view(epsIn), box); }

// On false, *box is left as it was; box may be null when only the answer matters.
bool ReadBoundingBox(std::string_view epsIn, PMRect* box) {
  const std::string_view eps = PostScriptView(epsIn);
  static constexpr std::string_view kBox = "%%BoundingBox:", kHiRes = "%%HiResBoundingBox:",
                                    kEndComments = "%%EndComments";
  double plain[4], hires[4];
  bool havePlain = false, haveHiRes = false, deferred = false, inHeader = true;
  size_t pos = 0;
  while (pos < eps.size()) {
    size_t end = eps.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = eps.size();
    std::string_view const line = eps.substr(pos, end - pos);
    pos = end + 1;
    // The box stands in the header comments; only "(atend)" sends the reader on to the trailer.
    if (inHeader && (line.empty() || line[0] != '%' || line.substr(0, kEndComments.size()) == kEndComments)) {
      inHeader = false;
      if (!deferred) break;
    }
    if (line.substr(0, 2) != "%%") continue;
    // A line that fails to parse leaves the flag unset, so a later one can still supply the box.
    if (!haveHiRes && line.substr(0, kHiRes.size()) == kHiRes) {
      std::string_view const rest = line.substr(kHiRes.size());
      haveHiRes = ParseBox(rest, hires);
      deferred = deferred || (inHeader && IsAtEnd(rest));
    } else if (!havePlain && line.substr(0, kBox.size()) == kBox) {
      std::string_view const rest = line.substr(kBox.size());
      havePlain = ParseBox(rest, plain);
      deferred = deferred || (inHeader && IsAtEnd(rest));
    }
  }
  const double* v = haveHiRes ? hires : havePlain ? plain : nullptr;
  if (!v) return false;
  // The lower y goes in second and is read back as top, so top is less than bottom here.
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
      // Three digits always, so a digit that follows is not taken into the escape: a newline and
      // "1" become \0121.
      std::snprintf(buf, sizeof buf, "\\%03o", unsigned(c));
      out += buf;
    } else {
      out += char(c);
    }
  }
  return out;
}

}  // namespace host
