/*
 * Implements PMString's counting, number formatting, strict number parsing, item splitting and
 * translation on UTF-8 bytes. Formatting and parsing use to_chars and from_chars, so the locale
 * has no effect. Numbers are appended through FormatReal and read back through ParseWhole, which
 * accepts a text only as a whole.
 */
#include "host/base/PMString.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "host/base/PMReal.h"
#include "host/base/StringTable.h"

PMString::PMString(const char* utf8, TranslationState s) : text_(utf8 ? utf8 : ""), state_(s) {}
PMString::PMString(const std::string& utf8, TranslationState s) : text_(utf8), state_(s) {}

namespace host {

int32 CountCodePoints(const std::string& utf8) {
  int32 n = 0;
  // Continuation bytes have the form 10xxxxxx; skipping them counts a two-byte letter once.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string FormatReal(double n, int32 precision, bool trailingZeros) {
  if (!std::isfinite(n)) n = 0.0;
  // Room for the longest plain decimal the shortest form can need: a tiny double takes over 320
  // characters.
  char buf[400];
  std::to_chars_result r;
  if (precision < 0) {
    r = std::to_chars(buf, buf + sizeof buf, n);
  } else {
    r = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed, precision);
  }
  std::string s(buf, r.ptr);
  // With precision 3, 2.5 is first written "2.500" and trimmed to "2.5", and "2.000" loses its
  // point too. The search for a point protects whole numbers such as "100" from losing their
  // zeros.
  if (precision >= 0 && !trailingZeros && s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s.find('e') != std::string::npos) {
    // Shortest form chose an exponent; PostScript and users want plain decimals.
    r = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed);
    s.assign(buf, r.ptr);
  }
  // Rounding a small negative, such as -0.0004 to three decimals, trims down to "-0".
  if (s == "-0") s = "0";
  return s;
}

}  // namespace host

int32 PMString::CharCount() const { return host::CountCodePoints(text_); }

void PMString::AppendNumber(int32 n) { text_ += std::to_string(n); }

void PMString::AppendNumber(const PMReal& n, int32 precision, bool16 trailingZeros, bool16 roundUp) {
  AppendNumber(n.GetValue(), precision, trailingZeros, roundUp);
}

void PMString::AppendNumber(double n, int32 precision, bool16 trailingZeros, bool16) {
  text_ += host::FormatReal(n, precision, trailingZeros != 0);
}

namespace {
// Parses the whole text, blanks around it allowed, as a number of type T.
template <typename T>
bool ParseWhole(const std::string& text, T* v) {
  size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  size_t e = text.find_last_not_of(" \t");
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  // from_chars does not accept a leading plus sign.
  if (*first == '+') ++first;
  auto r = std::from_chars(first, last, *v);
  // The parse must end exactly at the last non-blank character, so "12pt" fails.
  return r.ec == std::errc() && r.ptr == last;
}
}  // namespace

double PMString::GetAsDouble(bool* error) const {
  double v = 0.0;
  // from_chars also reads "inf" and "nan", which are refused here.
  bool bad = !ParseWhole(text_, &v) || !std::isfinite(v);
  if (bad) v = 0.0;
  if (error) *error = bad;
  return v;
}

int32 PMString::GetAsNumber(bool* error) const {
  long long v = 0;
  // Parsing into a wider type lets 2147483648 be read and then refused instead of wrapping.
  bool bad = !ParseWhole(text_, &v) || v > INT32_MAX || v < INT32_MIN;
  if (bad) v = 0;
  if (error) *error = bad;
  return int32(v);
}

// The caller owns the returned string and must delete it.
PMString* PMString::GetItem(const PMString& delimiter, int32 n) const {
  // "a~~b" holds "a", "" and "b"; an empty text holds no item.
  if (n < 1 || delimiter.text_.empty() || text_.empty()) return nullptr;
  size_t start = 0;
  for (int32 i = 1;; ++i) {
    size_t pos = text_.find(delimiter.text_, start);
    if (i == n) {
      std::string item = text_.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
      // A piece of a key is not itself a key, so it must not be looked up.
      return new PMString(item, state_ == kKey ? kNotTranslatable : state_);
    }
    if (pos == std::string::npos) return nullptr;
    start = pos + delimiter.text_.size();
  }
}

PMString& PMString::ToUpper() {
  // Only ASCII letters change; bytes of multi-byte characters lie outside the range and stay
  // intact.
  for (auto& c : text_)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return *this;
}

bool PMString::IsEqual(const PMString& other, bool caseSensitive) const {
  if (caseSensitive) return text_ == other.text_;
  PMString a(*this), b(other);
  return a.ToUpper().text_ == b.ToUpper().text_;
}

void PMString::Translate() {
  if (state_ != kKey) return;
  if (const std::string* t = host::StringTables::Instance().Find(text_)) text_ = *t;
  // Set even when the lookup finds nothing, so a second call returns early and never looks up
  // already translated text.
  state_ = kTranslated;
}

