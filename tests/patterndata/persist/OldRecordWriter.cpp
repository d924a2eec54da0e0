#include "tests/patterndata/persist/OldRecordWriter.h"

#include <cstring>

#include "host/model/IPMStream.h"

namespace persist_test {
namespace {

struct Out {
  std::vector<unsigned char> bytes;
  void Int(uint64_t v, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back((unsigned char)(v >> (8 * i)));
  }
  void Int32(int32_t v) { Int(uint32_t(v), 4); }
  void Bool16(bool v) { Int(v ? 1 : 0, 2); }
  void Real(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Int(bits, 8);
  }
  void Bytes(std::string const& s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
  // Translation state, byte count, UTF-8 bytes.
  void String(std::string const& s, int32_t state) {
    Int32(state);
    Int32(int32_t(s.size()));
    Bytes(s);
  }
  void Standard(std::string const& s, std::optional<int32_t> count = {}) {
    Int32(count.value_or(int32_t(s.size())));
    Bytes(s);
  }
};

}  // namespace

std::vector<unsigned char> WriteRecord(OldRecord const& r) {
  Out out;
  out.String(r.file, 2);  // not translatable
  out.String(r.name, r.nameState);
  out.Standard(r.templateText, r.templateCount);
  out.Standard(r.workingText);
  out.Bool16(r.linked);
  out.Real(r.width);
  out.Real(r.height);
  out.Bool16(r.valuesInFileName);
  out.Int32(r.fileNameCount.value_or(int32_t(r.fileNameParams.size())));
  for (int32_t n : r.fileNameParams) out.Int32(n);
  out.Int32(r.paramCount.value_or(int32_t(r.params.size())));
  for (auto const& p : r.params) {
    out.String(p.name, p.nameState);
    out.String(p.value, 2);
    out.Int(p.swatch, 4);
    out.Int32(p.number);
    out.Int32(p.type);
  }
  return out.bytes;
}

TslMgrPatternData ReadRecord(std::vector<unsigned char> bytes, int32_t major, int32_t minor, bool* bad) {
  host::MemoryStream stream(std::move(bytes));
  TslMgrPatternData pattern;
  pattern.SetVersion(major, minor);
  pattern.ReadWrite(&stream);
  if (bad) *bad = stream.IsBad();
  return pattern;
}

std::vector<OldParam> Numbered(std::vector<OldParam> params) {
  for (size_t i = 0; i < params.size(); ++i) params[i].number = int32_t(i + 1);
  return params;
}

}  // namespace persist_test
