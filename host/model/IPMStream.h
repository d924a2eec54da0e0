#pragma once
// A stream that persistent objects read from and write to with the same code:
// each Xfer call writes the value when writing and fills it when reading.
// A short read turns the stream bad; every later read gives zeros.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/base/IDs.h"
#include "host/base/PMReal.h"
#include "host/base/Types.h"

using UID = uint32;
constexpr UID kInvalidUID = 0;

class HOST_API IPMStream {
 public:
  virtual ~IPMStream() = default;
  virtual bool16 IsReading() const = 0;
  bool16 IsWriting() const { return !IsReading(); }

  // Raw bytes; every other transfer is built on these.
  virtual void XferBytes(uchar* buf, int32 count) = 0;
  // Bytes left to read (0 when writing).
  virtual uint64_t Remaining() const = 0;
  bool CanRead(uint64_t n) const { return IsWriting() || Remaining() >= n; }

  bool IsBad() const { return bad_; }
  void SetBad() { bad_ = true; }

  void XferInt32(int32& v);
  void XferInt32(uint32& v);
  void XferBool(bool16& v);
  void XferBool(bool& v);
  void XferReal(PMReal& v);
  void XferReal(double& v);
  // A UID that refers to another object of the same database.
  void XferReference(UID& uid);
  // A UID of an object that this one owns.
  void XferObject(UID& uid) { XferReference(uid); }
  template <typename Tag>
  void XferID(host::StrongId<Tag>& id) {
    uint32 v = id.Get();
    XferInt32(v);
    if (IsReading()) id = host::StrongId<Tag>(v);
  }
  // Length-prefixed 8-bit text.
  void XferString(std::string& s);
  // A count, then that many UIDs (references) or 32-bit numbers; a count
  // beyond the bytes that remain turns the stream bad and reads nothing.
  void XferUIDs(std::vector<UID>& uids);
  void XferInt32s(std::vector<int32>& values);

 protected:
  bool bad_ = false;
};

namespace host {

// Reads from or writes to bytes held in memory.
class HOST_API MemoryStream : public IPMStream {
 public:
  // A writing stream.
  MemoryStream() : reading_(false) {}
  // A reading stream over the given bytes.
  explicit MemoryStream(std::vector<uchar> bytes) : reading_(true), bytes_(std::move(bytes)) {}
  bool16 IsReading() const override { return reading_; }
  void XferBytes(uchar* buf, int32 count) override;
  uint64_t Remaining() const override { return reading_ ? bytes_.size() - pos_ : 0; }
  const std::vector<uchar>& Bytes() const { return bytes_; }
  std::vector<uchar> TakeBytes() { return std::move(bytes_); }

 private:
  bool reading_;
  std::vector<uchar> bytes_;
  size_t pos_ = 0;
};

// Reads a whole file into memory, or collects bytes and writes them to a file on Close.
HOST_API std::unique_ptr<MemoryStream> ReadFileStream(const std::filesystem::path& file);

}  // namespace host
