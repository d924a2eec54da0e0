#include "contracts/ITslMgrData.h"
#include "core/TslMgrOldRecords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "values/TslMgrParamInfo.h"
#include "host/objects/Utils.h"

namespace mossgate {
namespace {

// Smallest stored forms, to bound every count by the bytes that remain.
constexpr uint64_t kMinStringBytes = 8;  // translation state and length
constexpr uint64_t kMinParamBytes = 2 * kMinStringBytes + 3 * 4;
// Name, value, swatch, number, type, two reals, four int32 (flags, two limits, choice count).
constexpr uint64_t kMinOldParamBytes = 2 * kMinStringBytes + 3 * 4 + 2 * 8 + 4 * 4;

// The 22 barcodes of release 2.0 whose first parameter went into the EPS file name.
const char* const kBarcodesOf2_0[] = {
    "0xA9B001kEAN13PatternName",     "0xA9B001kEAN8PatternName",
    "0xA9B001kEAN2PatternName",      "0xA9B001kEAN5PatternName",
    "0xA9B001kISBNPatternName",      "0xA9B001kISSNPatternName",
    "0xA9B001kUPCEPatternName",      "0xA9B001kUPCAPatternName",
    "0xA9B001kPlesseyPatternName",   "0xA9B001kMSIPatternName",
    "0xA9B001kPostnetPatternName",   "0xA9B001kCode2Of5PatternName",
    "0xA9B001kRationalizedCodabarPatternName", "0xA9B001kCode39PatternName",
    "0xA9B001kCode93PatternName",    "0xA9B001kCode11PatternName",
    "0xA9B001kCode128PatternName",   "0xA9B001kRoyalMailPatternName",
    "0xA9B001kInterleaved2of5PatternName", "0xA9B001kITF14PatternName",
    "0xA9B001kKixPatternName",       "0xA9B001kFIMPatternName"};

// True when a name stored by release 2.0 is one of the barcodes whose data went
// into the EPS file name.
bool isBarcodeFromVersion2_0(PMString const& storedName) {
  return std::any_of(std::begin(kBarcodesOf2_0), std::end(kBarcodesOf2_0), [&](const char* key) {
    PMString text(key);
    text.Translate();
    return storedName.IsEqual(text, true);
  });
}

// One record's transfer: reads from `in`, writes to `out`, and remembers damage.
class Transfer {
 public:
  Transfer(IPMStream* in, IPMStream* out) : in_(in), out_(out) {}
  IPMStream* in() const { return in_; }
  IPMStream* out() const { return out_; }
  bool Ok() const { return !damaged_ && !in_->IsBad(); }
  void Damaged() { damaged_ = true; }
  // A count the remaining bytes can hold, each element at least `each` bytes.
  bool Fits(int32 count, uint64_t each) {
    if (count < 0 || !in_->CanRead(uint64_t(count) * each)) damaged_ = true;
    return Ok();
  }

  int32 ReadInt32() {
    int32 v = 0;
    in_->XferInt32(v);
    return v;
  }
  void WriteInt32(int32 v) { out_->XferInt32(v); }
  void CopyBool16() {
    bool16 v = kFalse;
    in_->XferBool(v);
    out_->XferBool(v);
  }
  void CopyReal() {
    PMReal v;
    in_->XferReal(v);
    out_->XferReal(v);
  }
  PMString ReadString() {
    PMString s;
    s.ReadWrite(in_);
    return s;
  }
  void WriteString(PMString s) { s.ReadWrite(out_); }
  void CopyString() { WriteString(ReadString()); }

  // Old form: the number of chunks as decimal text, then the chunks.
  std::string readStandardStringOld() {
    PMString countText = ReadString();
    if (!Ok() || countText.IsEmpty()) return {};
    bool notANumber = false;
    int32 count = countText.GetAsNumber(&notANumber);
    if (notANumber) {
      Damaged();
      return {};
    }
    if (!Fits(count, kMinStringBytes)) return {};
    std::string text;
    for (int32 i = 0; i < count && Ok(); ++i) text += ReadString().GetPlatformString();
    return text;
  }
  // New form: a byte count, then the bytes.
  std::string readStandardStringNew() {
    int32 n = ReadInt32();
    if (!Ok() || !Fits(n, 1)) return {};
    std::string text(size_t(n), '\0');
    if (n) in_->XferBytes(reinterpret_cast<uchar*>(text.data()), n);
    return text;
  }
  void WriteStandardString(std::string text) {
    int32 n = int32(text.size());
    out_->XferInt32(n);
    if (n) out_->XferBytes(reinterpret_cast<uchar*>(text.data()), n);
  }

 private:
  IPMStream* in_;
  IPMStream* out_;
  bool damaged_ = false;
};

// The two combined names of older releases.
void fixPatternName(PMString& name) {
  const char* fixed = nullptr;
  if (name.IsEqual(PMString("Barcode Code-128 and UCC-EAN-128"), true)) fixed = "Barcode Code-128";
  if (name.IsEqual(PMString("Barcode Interleaved 2 of 5 and ITF-14"), true)) fixed = "Barcode Interleaved 2 of 5";
  if (fixed) name = PMString(fixed, PMString::kNotTranslatable);
}

// One parameter of format 1.3. Limits, flags and choices are read but only
// name, value, swatch, number and type are written again.
TslMgrParamInfo readParamInfoOld(Transfer& t, int32 major, int32 minor) {
  TslMgrParamInfo param;
  param.SetVersion(major, minor);
  PMString name = t.ReadString();
  PMString value = t.ReadString();
  UID swatch = kInvalidUID;
  t.in()->XferReference(swatch);
  int32 number = t.ReadInt32();
  int32 type = t.ReadInt32();
  t.in()->XferReal(param.m_Min);
  t.in()->XferReal(param.m_Max);
  param.SetWidgetFlags(t.ReadInt32());
  param.m_MaxChars = t.ReadInt32();
  param.m_MinChars = t.ReadInt32();
  if (major > 0 && minor > 0) param.m_DecimalShift = t.ReadInt32();
  if (major > 0 && minor >= 3) t.ReadString();
  int32 choices = t.ReadInt32();
  if (!t.Ok() || !t.Fits(choices, kMinStringBytes)) return param;
  for (int32 i = 0; i < choices && t.Ok(); ++i) t.ReadString();

  if (Utils<ITslMgrPrivateUtils> utils; utils) utils->ConvertPatternOrParamName(name);
  param.SetParamName(name);
  param.SetColorUID(swatch);
  param.SetParamNumber(number);
  param.SetParamType(ITslMgrData::ParamType(type));
  // A value that breaks the limits just read is not taken.
  param.SetCurrentValue(value, nullptr);
  return param;
}

void convert_PatternData(Transfer& t, int32 major, int32 minor) {
  t.CopyString();  // file path
  PMString name = t.ReadString();
  fixPatternName(name);
  t.WriteString(name);
  for (int i = 0; i < 2; ++i) t.WriteStandardString(t.readStandardStringOld());  // template, working text
  t.CopyBool16();  // linked
  t.CopyReal();    // width
  t.CopyReal();    // height
  int32 count = t.ReadInt32();
  if (!t.Ok() || !t.Fits(count, kMinOldParamBytes)) return;
  std::vector<TslMgrParamInfo> params;
  for (int32 i = 0; i < count && t.Ok(); ++i) params.push_back(readParamInfoOld(t, major, minor));
  if (!t.Ok()) return;
  if (Utils<ITslMgrUtils> utils; utils) utils->SortParamInfoVector(params);
  t.WriteInt32(count);
  for (auto& p : params) p.ReadWrite(t.out());
}

void readWritePatternData(Transfer& t, int32 major, int32 minor) {
  t.CopyString();  // file path
  PMString name = t.ReadString();
  t.WriteString(name);
  for (int i = 0; i < 2; ++i) t.WriteStandardString(t.readStandardStringNew());  // template, working text
  t.CopyBool16();  // linked
  t.CopyReal();    // width
  t.CopyReal();    // height
  bool16 inFileName = isBarcodeFromVersion2_0(name) ? kTrue : kFalse;
  t.out()->XferBool(inFileName);
  // Such a barcode puts its data, parameter 1, into the file name.
  t.WriteInt32(inFileName ? 1 : 0);
  if (inFileName) t.WriteInt32(1);
  int32 count = t.ReadInt32();
  if (!t.Ok() || !t.Fits(count, kMinParamBytes)) return;
  t.WriteInt32(count);
  for (int32 i = 0; i < count && t.Ok(); ++i) {
    TslMgrParamInfo param;
    param.SetVersion(major, minor);  // reading applies the parameter's own upgrades
    param.ReadWrite(t.in());
    if (t.Ok()) param.ReadWrite(t.out());
  }
}

// A page-item record: its data version, then the pattern; always written as 2.0.
template <class Convert>
bool ConvertPageItem(IPMStream* in, IPMStream* out, Convert convert) {
  Transfer t(in, out);
  int32 major = t.ReadInt32();
  int32 minor = t.ReadInt32();
  t.WriteInt32(2);
  t.WriteInt32(0);
  if (t.Ok()) convert(t, major, minor);
  return t.Ok();
}

}  // namespace

bool ConvertPageItemFrom1_3(IPMStream* in, IPMStream* out) { return ConvertPageItem(in, out, convert_PatternData); }

bool ConvertPageItemFrom2_0(IPMStream* in, IPMStream* out) { return ConvertPageItem(in, out, readWritePatternData); }

bool convert_Presets(IPMStream* in, IPMStream* out, PMString* name) {
  Transfer t(in, out);
  int32 major = t.ReadInt32();
  int32 minor = t.ReadInt32();
  t.WriteInt32(major);
  t.WriteInt32(minor);
  PMString presetName = t.ReadString();
  if (name) *name = presetName;
  t.WriteString(presetName);
  if (t.Ok()) readWritePatternData(t, major, minor);
  return t.Ok();
}

}  // namespace mossgate
