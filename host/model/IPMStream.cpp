/*
 * Turns numbers, references, strings and lists into little-endian bytes and back. The typed
 * transfers all end in XferBytes, which MemoryStream implements by appending to its byte vector or
 * copying out of it. One sequence of calls serves both directions, so the order and width of the
 * transfers are the stored format, and changing either breaks the reading of existing records.
 * Failure stays set in the stream, so a caller can run a whole sequence and check IsBad
 * afterwards.
 */
#include "host/model/IPMStream.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "host/base/PMString.h"

namespace {
// Shifting makes the result independent of the machine's byte order: an int32 of 258 is stored as
// 02 01 00 00. The unsigned type keeps the bit pattern of negative values, so -1 becomes FF FF FF
// FF.
template <typename T>
void XferLE(IPMStream& s, T& v) {
  uchar b[sizeof(T)];
  using U = std::make_unsigned_t<T>;
  if (s.IsReading()) {
    s.XferBytes(b, int32(sizeof b));
    U u = 0;
    for (size_t i = 0; i < sizeof b; ++i) u |= U(b[i]) << (8 * i);
    v = T(u);
  } else {
    U u = U(v);
    for (size_t i = 0; i < sizeof b; ++i) b[i] = uchar(u >> (8 * i));
    s.XferBytes(b, int32(sizeof b));
  }
}
}  // namespace

void IPMStream::XferInt32(int32& v) { XferLE(*this, v); }
void IPMStream::XferInt32(uint32& v) { XferLE(*this, v); }
// Takes two bytes in the stream; any nonzero value reads back as kTrue.
void IPMStream::XferBool(bool16& v) {
  int16 x = v ? 1 : 0;
  XferLE(*this, x);
  if (IsReading()) v = x ? kTrue : kFalse;
}
void IPMStream::XferBool(bool& v) {
  bool16 b = v;
  XferBool(b);
  if (IsReading()) v = b != 0;
}
void IPMStream::XferReal(double& v) {
  int64 bits;
  std::memcpy(&bits, &v, sizeof bits);
  XferLE(*this, bits);
  if (IsReading()) std::memcpy(&v, &bits, sizeof bits);
}
void IPMStream::XferReal(PMReal& v) {
  double d = v.GetValue();
  XferReal(d);
  if (IsReading()) v = PMReal(d);
}
void IPMStream::XferReference(UID& uid) { XferInt32(uid); }
void IPMStream::XferString(std::string& s) {
  int32 len = int32(s.size());
  XferInt32(len);
  if (IsReading()) {
    // Checked before the string is sized, because a damaged length such as -1 would become a huge
    // size_t.
    if (len < 0 || !CanRead(uint64_t(len))) { SetBad(); s.clear(); return; }
    s.assign(size_t(len), '\0');
  }
  if (len > 0) XferBytes(reinterpret_cast<uchar*>(s.data()), len);
}

namespace {
template <typename T, typename Xfer>
void XferCounted(IPMStream* s, std::vector<T>& v, Xfer xfer) {
  int32 n = int32(v.size());
  s->XferInt32(n);
  if (s->IsReading()) {
    v.clear();
    // Each element takes 4 bytes, so a count of 3 needs 12. The product is 64-bit because a large
    // count times 4 would overflow 32 bits.
    if (n < 0 || !s->CanRead(uint64_t(n) * 4)) {
      s->SetBad();
      return;
    }
    v.resize(size_t(n));
  }
  for (auto& x : v) xfer(x);
}
}  // namespace

void IPMStream::XferUIDs(std::vector<UID>& uids) {
  XferCounted(this, uids, [this](UID& u) { XferReference(u); });
}
void IPMStream::XferInt32s(std::vector<int32>& values) {
  XferCounted(this, values, [this](int32& v) { XferInt32(v); });
}

namespace host {

void MemoryStream::XferBytes(uchar* buf, int32 count) {
  if (count <= 0) return;
  if (!reading_) {
    // Records are written a few bytes at a time: room for a small one at once.
    if (bytes_.capacity() == 0) bytes_.reserve(std::max<size_t>(256, size_t(count)));
    bytes_.insert(bytes_.end(), buf, buf + count);
    return;
  }
  // pos_ never passes the end, so the subtraction cannot wrap. With 3 bytes left and 4 wanted, the
  // buffer is zeroed and those 3 are skipped.
  if (bad_ || bytes_.size() - pos_ < size_t(count)) {
    bad_ = true;
    std::memset(buf, 0, size_t(count));
    pos_ = bytes_.size();
    return;
  }
  std::memcpy(buf, bytes_.data() + pos_, size_t(count));
  pos_ += size_t(count);
}

std::unique_ptr<MemoryStream> ReadFileStream(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // An empty file still gives a stream, with nothing remaining; nullptr means the file could not
  // be opened.
  if (!in) return nullptr;
  std::vector<uchar> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::make_unique<MemoryStream>(std::move(bytes));
}

}  // namespace host

// A string: its translation state, its length and its UTF-8 bytes.
void PMString::ReadWrite(IPMStream* s) {
  int32 state = state_;
  s->XferInt32(state);
  int32 len = int32(text_.size());
  s->XferInt32(len);
  if (s->IsReading()) {
    if (len < 0 || !s->CanRead(uint64_t(len))) {
      s->SetBad();
      text_.clear();
      state_ = kKey;
      return;
    }
    text_.assign(size_t(len), '\0');
    if (len) s->XferBytes(reinterpret_cast<uchar*>(text_.data()), len);
    // An out-of-range state falls back to kKey, while the text is kept.
    state_ = (state >= kKey && state <= kNotTranslatable) ? TranslationState(state) : kKey;
  } else if (len) {
    s->XferBytes(reinterpret_cast<uchar*>(text_.data()), len);
  }
}
