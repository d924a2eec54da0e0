#pragma once
// A pattern's PostScript text (its template, its working text), shared by
// every copy until one of them changes it: a pattern is copied freely, from
// the store into every frame, and its text is mostly the barcode library's,
// the same for every frame of a symbology. Equal texts read back from a
// document are shared too. Reads like a const std::string; Edit() gives the
// one copy that may change.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "host/model/SnapshotBytes.h"

class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text) { Assign(std::move(text)); }   // NOLINT: stands for its text
  SharedText(const char* text) : SharedText(std::string(text)) {}  // NOLINT
  SharedText& operator=(std::string text) {
    Assign(std::move(text));
    return *this;
  }
  SharedText& operator=(const char* text) { return *this = std::string(text); }

  // The same text held by every copy read back or built equal to it (for a
  // long text: short ones are cheaper to copy than to look up).
  static SharedText Interned(std::string text);

  const std::string& str() const;
  operator const std::string&() const { return str(); }  // NOLINT: reads as its text
  // The text to change, made this holder's own first (a change through it
  // ends before the text is read again).
  std::string& Edit();
  // The text cut into chunks for an undo image: cut once, then shared by
  // every holder of this text and every image taken of it.
  const host::SnapshotBytes& Chunks() const;

  std::size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }
  const char* data() const { return str().data(); }
  char operator[](std::size_t i) const { return str()[i]; }
  std::string::const_iterator begin() const { return str().begin(); }
  std::string::const_iterator end() const { return str().end(); }
  template <typename... A>
  std::size_t find(A&&... a) const { return str().find(std::forward<A>(a)...); }
  template <typename... A>
  std::size_t rfind(A&&... a) const { return str().rfind(std::forward<A>(a)...); }
  template <typename... A>
  std::string substr(A&&... a) const { return str().substr(std::forward<A>(a)...); }
  SharedText& operator+=(const std::string& more) {
    Edit() += more;
    return *this;
  }

  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.text_ == b.text_ || a.str() == b.str();
  }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const std::string& a, const SharedText& b) { return a == b.str(); }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
  friend bool operator!=(const SharedText& a, const SharedText& b) { return !(a == b); }
  friend bool operator!=(const SharedText& a, const std::string& b) { return !(a == b); }
  friend bool operator!=(const std::string& a, const SharedText& b) { return !(a == b); }
  friend bool operator!=(const SharedText& a, const char* b) { return !(a == b); }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& t) { return out << t.str(); }

 private:
  static const std::string& Empty();
  void Assign(std::string text);
  // Never changed while another holder shares it (Edit copies first).
  std::shared_ptr<host::ChunkedText> text_;
};

inline const std::string& SharedText::str() const { return text_ ? text_->text : Empty(); }

inline void SharedText::Assign(std::string text) {
  text_ = text.empty() ? nullptr : host::ChunkedText::Make(std::move(text));
}
