/*
 * Runs a stored record through the conversion provider and parses the result into a plain struct
 * that tests can compare and print. RunConversions replaces the caller's bytes in place, so each
 * step reads what the step before it wrote. ReadConverted then takes those bytes field by field in
 * the fixed order of the record, as nothing in the stream marks where a field begins.
 */
#include "tests/core/convert/ConvertEnvironment.h"

#include "contracts/TslMgrID.h"
#include "host/base/PMString.h"
#include "host/model/IConversionProvider.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace convert_test {

bool RunConversions(ImplementationID impl, Format format, Bytes* record) {
  InterfacePtr<IConversionProvider> provider(
      static_cast<IConversionProvider*>(CreateObject(kTslMgrConversionProviderBoss, IID_ICONVERSIONPROVIDER)));
  if (!provider) return false;
  // A 1.3 record starts at conversion 0 and a 2.0 record at conversion 1, so the first step runs
  // for the older form alone.
  for (int32 n = format == Format::k1_3 ? 0 : 1; n < provider->CountConversions(); ++n) {
    if (!provider->ShouldConvertImplementation(impl, kInvalidClass, n)) continue;
    host::MemoryStream in(*record);
    host::MemoryStream out;
    ImplementationID id = provider->ConvertTag(impl, kInvalidClass, n, int32(record->size()), &in, &out,
                                               IConversionProvider::kFirstIteration);
    if (in.IsBad() || out.IsBad()) ADD_FAILURE() << "the conversion left a stream bad";
    // An invalid ID means the record was dropped. The caller's bytes then stay as this step
    // received them, because they are replaced only further down.
    if (!id.IsValid()) return false;
    EXPECT_EQ(id, impl);
    *record = out.TakeBytes();
  }
  return true;
}

namespace {

std::string String(IPMStream& s) {
  PMString text;
  text.ReadWrite(&s);
  return text.GetUTF8String();
}
std::string Standard(IPMStream& s) {
  int32 n = 0;
  s.XferInt32(n);
  // The count is checked against the bytes left before the string is allocated. The sign is tested
  // first, since -1 cast to uint64_t would become a huge length.
  if (n < 0 || !s.CanRead(uint64_t(n))) {
    s.SetBad();
    return {};
  }
  std::string text(size_t(n), '\0');
  if (n) s.XferBytes(reinterpret_cast<uchar*>(text.data()), n);
  return text;
}

}  // namespace

Converted ReadConverted(const Bytes& record, bool preset) {
  host::MemoryStream s(record);
  Converted c;
  s.XferInt32(c.major);
  s.XferInt32(c.minor);
  if (preset) c.presetName = String(s);
  c.file = String(s);
  c.name = String(s);
  c.templateText = Standard(s);
  c.workingText = Standard(s);
  s.XferBool(c.linked);
  s.XferReal(c.width);
  s.XferReal(c.height);
  s.XferBool(c.valuesInFileName);
  s.XferInt32s(c.fileNameParams);
  int32 m = 0;
  s.XferInt32(m);
  for (int32 i = 0; i < m && !s.IsBad(); ++i) {
    ConvertedParam p;
    p.name = String(s);
    p.value = String(s);
    // The swatch is read only to move past it; ConvertedParam does not keep it.
    UID swatch = kInvalidUID;
    s.XferReference(swatch);
    s.XferInt32(p.number);
    s.XferInt32(p.type);
    c.params.push_back(p);
  }
  c.whole = !s.IsBad() && s.Remaining() == 0;
  return c;
}

void PrintTo(const Converted& c, std::ostream* os) {
  *os << c.major << "." << c.minor << " ";
  if (!c.presetName.empty()) *os << "preset \"" << c.presetName << "\" ";
  *os << "\"" << c.name << "\" template \"" << c.templateText << "\" " << (c.linked ? "linked " : "")
      << c.width << "x" << c.height << " in-file-name " << c.valuesInFileName << " [";
  for (int32 n : c.fileNameParams) *os << n << " ";
  *os << "] params {";
  for (const auto& p : c.params) *os << " " << p.number << ":" << p.name << "=" << p.value << "(" << p.type << ")";
  *os << " }" << (c.whole ? "" : " NOT WHOLE");
}

}  // namespace convert_test
