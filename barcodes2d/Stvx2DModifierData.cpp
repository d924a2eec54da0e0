// The data of the GS1 patterns checked before anything is written: the
// library refuses a wrong check digit only while the symbol is drawn, and
// draws some malformed data wrongly (a GTIN with a wrong check digit in an
// expanded symbol comes out with another GTIN).
#include <optional>
#include <string>

#include "barcodebase/RetailCheckDigit.h"
#include "barcodes2d/Stvx2DCatalogue.h"
#include "barcodes2d/Stvx2DGS1Data.h"
#include "barcodes2d/Stvx2DModifier.h"
#include "host/base/StringUtils.h"
#include "host/ui/CAlert.h"

namespace {

using mossgate::RetailSymbol;
using stvx2d::GS1Form;

constexpr char kDataBarDataError[] = "0x145A00kDatabarStackedInvalidEntry";
constexpr char kGS1DataError[] = "0x145A00kCompositeDataInvalidEntry";

// What parameter 1 holds, the message that refuses it, and whether
// parameter 2 holds a composite component's GS1 data.
struct DataRow {
  char const* pattern;
  std::optional<GS1Form> gs1;
  std::optional<RetailSymbol> retail;
  char const* message;
  bool composite;
};

DataRow const kData[] = {
    {stvx2d::kDataBarStacked, GS1Form::kGTIN, {}, kDataBarDataError, false},
    {stvx2d::kDataBarExpanded, GS1Form::kElementString, {}, kDataBarDataError, false},
    {stvx2d::kExpandedStacked, GS1Form::kElementString, {}, kDataBarDataError, false},
    {stvx2d::kOmniComposite, GS1Form::kGTIN, {}, kDataBarDataError, true},
    {stvx2d::kStackedComposite, GS1Form::kGTIN, {}, kDataBarDataError, true},
    {stvx2d::kTruncatedComposite, GS1Form::kGTIN, {}, kDataBarDataError, true},
    {stvx2d::kLimitedComposite, GS1Form::kLimitedGTIN, {}, kDataBarDataError, true},
    {stvx2d::kExpandedComposite, GS1Form::kElementString, {}, kDataBarDataError, true},
    {stvx2d::kExpandedStackedComposite, GS1Form::kElementString, {}, kDataBarDataError, true},
    {stvx2d::kGS1128Composite, GS1Form::kElementString, {}, kDataBarDataError, true},
    {stvx2d::kGS1DataMatrix, GS1Form::kElementString, {}, kGS1DataError, false},
    {stvx2d::kEAN13Composite, {}, RetailSymbol::kEAN13, nullptr, true},
    {stvx2d::kEAN8Composite, {}, RetailSymbol::kEAN8, nullptr, true},
    {stvx2d::kUPCAComposite, {}, RetailSymbol::kUPCA, nullptr, true},
    {stvx2d::kUPCEComposite, {}, RetailSymbol::kUPCE, nullptr, true},
};

PMString Text(std::string const& text) { return PMString(text, PMString::kNotTranslatable); }

std::string Value(TslMgrPatternData const& data, int32 number) {
  TslMgrParamInfo const* param = data.FindParam(number);
  return param ? param->GetCurrentValue()->GetPlatformString() : std::string();
}

ErrorCode Refuse(char const* key, std::string const& p1 = {}, std::string const& p2 = {}) {
  PMString message(key);
  message.Translate();
  StringUtils::ReplaceStringParameters(&message, Text(p1), Text(p2));
  CAlert::ErrorAlert(message);
  return kFailure;
}

// The retail number as the linear EAN and UPC patterns check it.
ErrorCode CheckRetail(RetailSymbol symbol, std::string const& value) {
  mossgate::RetailDataProblem const problem = mossgate::CheckRetailData(symbol, value);
  switch (problem.kind) {
    case mossgate::RetailDataProblem::kNone:
      return kSuccess;
    case mossgate::RetailDataProblem::kWrongCheckDigit:
      return Refuse("0xFFD00kWrongCheckDigitStringKey", problem.number, std::string(1, problem.expected));
    case mossgate::RetailDataProblem::kUPCENumberSystem:
      return Refuse("0xFFD00kUPCENumberSystemStringKey", problem.number);
  }
  return kFailure;
}

}  // namespace

ErrorCode Stvx2DModifier::refuseInvalidData(TslMgrPatternData const& data) {
  PMString const& name = *data.GetName();
  for (DataRow const& row : kData) {
    if (name != PMString(row.pattern)) continue;
    std::string const first = Value(data, 1);
    if (row.gs1 && !stvx2d::IsValidGS1Data(first, *row.gs1)) return Refuse(row.message);
    if (row.retail && CheckRetail(*row.retail, first) != kSuccess) return kFailure;
    if (row.composite && !stvx2d::IsValidGS1Data(Value(data, 2), GS1Form::kElementString))
      return Refuse(kGS1DataError);
    return kSuccess;
  }
  return kSuccess;
}
