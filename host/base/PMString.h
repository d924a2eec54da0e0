#pragma once
// PMString: Unicode text (held as UTF-8) plus its translation state. A key
// ("0xA9B001kEAN13PatternName") translates through the plug-ins' string
// tables; a translated or not-translatable string stays as it is.
#include <string>

#include "host/base/Types.h"

class IPMStream;
class PMReal;

class HOST_API PMString {
 public:
  enum TranslationState : int32 { kKey = 0, kTranslated = 1, kNotTranslatable = 2 };

  PMString() = default;
  PMString(const char* utf8, TranslationState s = kKey);
  PMString(const std::string& utf8, TranslationState s = kKey);

  // Text
  const std::string& GetUTF8String() const { return text_; }
  std::string GetPlatformString() const { return text_; }
  void SetString(const std::string& utf8) { text_ = utf8; }
  void SetCString(const char* utf8) { text_ = utf8 ? utf8 : ""; }
  bool IsEmpty() const { return text_.empty(); }
  void clear() { text_.clear(); }
  // Characters are code points.
  int32 CharCount() const;
  PMString& Append(const PMString& s) { text_ += s.text_; return *this; }
  PMString& Append(const char* s) { text_ += s; return *this; }
  PMString& Append(const std::string& s) { text_ += s; return *this; }

  // Numbers as text, independent of the locale (always a point, never inf or nan).
  void AppendNumber(int32 n);
  // precision -1: as many digits as the number needs; otherwise that many decimals,
  // with trailing zeros kept only when trailingZeros is set.
  void AppendNumber(const PMReal& n, int32 precision = 3, bool16 trailingZeros = kFalse, bool16 roundUp = kFalse);
  void AppendNumber(double n, int32 precision = 3, bool16 trailingZeros = kFalse, bool16 roundUp = kFalse);
  // Reads the text as a real number; *error becomes true when it is not one.
  double GetAsDouble(bool* error = nullptr) const;
  int32 GetAsNumber(bool* error = nullptr) const;

  // Item n (counted from 1) between delimiters; nullptr past the last item.
  // Empty items in the middle are items too.
  PMString* GetItem(const PMString& delimiter, int32 n) const;

  PMString& ToUpper();

  bool IsEqual(const PMString& other, bool caseSensitive = true) const;

  // Translation state
  TranslationState GetTranslationState() const { return state_; }
  // The text becomes a key that Translate looks up.
  void SetKey(const PMString& key) { text_ = key.text_; state_ = kKey; }
  void SetKey(const char* key) { text_ = key; state_ = kKey; }
  void SetTranslated() { state_ = kTranslated; }
  void SetTranslatable(bool16 t) { state_ = t ? (state_ == kNotTranslatable ? kKey : state_) : kNotTranslatable; }
  bool16 IsTranslatable() const { return state_ == kKey; }
  bool16 HasTranslated() const { return state_ == kTranslated; }
  // Looks a key up in the string tables; a key nobody knows translates to itself.
  void Translate();

  // Persistent form: state and text.
  void ReadWrite(IPMStream* s);

  friend bool operator==(const PMString& a, const PMString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const PMString& a, const PMString& b) { return a.text_ != b.text_; }
  // Case-sensitive, by code units.
  friend bool operator<(const PMString& a, const PMString& b) { return a.text_ < b.text_; }

 private:
  std::string text_;
  TranslationState state_ = kKey;
};

using WideString = PMString;

namespace host {
// Formats a real number the way PMString::AppendNumber does.
HOST_API std::string FormatReal(double n, int32 precision, bool trailingZeros);
// Code points of UTF-8 text.
HOST_API int32 CountCodePoints(const std::string& utf8);
}  // namespace host
