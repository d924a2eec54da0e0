// The matrix and stacked symbols: PDF417, MicroPDF417, Data Matrix, QR Code,
// Aztec Code, MaxiCode and Code One, one row each.
#include "Stvx2DCatalogue.h"
#include "Stvx2DPatternProvider.h"
#include "Stvx2DSymbolRow.h"

namespace {

using mossgate::BarcodeLibraryText;
using stvx2d::kNoFlags;
using stvx2d::kOrdinalRule;
using stvx2d::kShown;
using stvx2d::ParamRow;
using stvx2d::SymbolRow;
using T = ITslMgrData;

// Two whole numbers joined by one comma (rows first), or nothing; matched
// against the whole value.
constexpr char kRowsColumnsRule[] = "^([0-9]+\\,[0-9]+)?$";

SymbolRow const& PDF417() {
  // The columns option is written whole by the modifier ("/columns N"), so an
  // empty value leaves no bare option name in the dictionary.
  static SymbolRow const row{
      stvx2d::kPDF417, &BarcodeLibraryText::m_Header, &BarcodeLibraryText::m_RenMatrix, nullptr, "ENCODER pdf417",
      " /compact compactplaceholder eclevelplaceholder columnsplaceholder rowsplaceholder /rowmult  "
      "strechfactorplaceholder /raw rawplaceholder /parse parseplaceholder  >> def opts  /pdf417",
      {
          {"0x145A00kPDF417ParamName", T::kTextParam, "This is PDF417", {}, false, {}, {}, kNoFlags, {kOrdinalRule}},
          {"0x145A00kUsingCodewordsParamName", T::kBooleanParam, "false"},
          {"0x145A00kErrCorrectLevelParamName", T::kIntegerParam, nullptr, {}, false, 0, 8, kShown},
          {"0x145A00kColumnsParamName", T::kIntegerParam, "1", {}, false, 1, 30, stvx2d::kNoFlagsNumeric},
          {"0x145A00kRowsParamName", T::kIntegerParam, nullptr, {}, false, 1, 90, kShown},
          {"0xA9B00kBarcodeHeight", T::kPercentParam, "100"},
          {"0x145A00kCompactParamName", T::kBooleanParam, "false"},
      }};
  return row;
}

SymbolRow const& MicroPDF417() {
  static SymbolRow const row{
      stvx2d::kMicroPDF417, &BarcodeLibraryText::m_Header, &BarcodeLibraryText::m_RenMatrix, nullptr,
      "ENCODER micropdf417",
      "rowsplaceholder columnsplaceholder strechfactorplaceholder /raw false  /parse true  >> def opts  /micropdf417",
      {
          {"0x145A001kmicropdf417ParamName", T::kTextParam, "This is micro PDF417", {}, false, {}, {}, kNoFlags,
           {kOrdinalRule}},
          {"0x145A00kMicroPDFRowsColsParamName", T::kTextParam, nullptr, {}, false, {}, {}, kShown,
           {{kRowsColumnsRule, 1, "0x145A00kInvalPDFRowsColsErrorKey"}}},
          {"0x145A00kRowMultiplierParamName", T::kIntegerParam, nullptr, {}, false, {}, {}, kShown},
      }};
  return row;
}

SymbolRow const& DataMatrix() {
  static SymbolRow const row{
      stvx2d::kDataMatrix, &BarcodeLibraryText::m_LegacyHeader, &BarcodeLibraryText::m_LegacyRenMatrix,
      &BarcodeLibraryText::m_LegacyDataMatrix, nullptr,
      "rowsplaceholder columnsplaceholder  /encoding (encodingplaceholder) /parse parseplaceholder  >> def opts  "
      "/datamatrix",
      {
          {"0x145A00kDataMatrixParamName", T::kTextParam, "Welcome to Data Matrix", {}, false, {}, {}, kNoFlags,
           {kOrdinalRule}},
          {"0x145A00kDataMatrixEncodingParamName", T::kChoiceParam, "text",
           {"text", "c40", "edifact", "ascii", "raw", "byte"}},
          {"0x145A00kRowsColsParamName", T::kTextParam, nullptr, {}, false, {}, {}, kShown,
           {{kRowsColumnsRule, 1, "0x145A00kInvalRowsColsErrorKey"}}},
      }};
  return row;
}

SymbolRow const& QRCode() {
  static SymbolRow const row{
      stvx2d::kQRCode, &BarcodeLibraryText::m_Header, &BarcodeLibraryText::m_RenMatrix, nullptr, "ENCODER qrcode",
      " /format (formatplaceholder) eclevelplaceholderversionplaceholder /raw rawplaceholder /parse true  >> def "
      "opts  /qrcode",
      {
          {"0x145A00kQRCodeParamName", T::kTextParam, "https://www.orvane.example/tessaly", {}, false, {}, {},
           kNoFlags, {kOrdinalRule}},
          {"0x145A00kQRCodeFormatOptionParamName", T::kChoiceParam, "full", {"full", "micro"}},
          {"0x145A00kVersionParamName", T::kTextParam, nullptr, {}, false, {}, {}, kShown,
           {{"^[1-9]$|^[1-3][0-9]$|^40$|^M[1-4]$|^$", 1, "0x145A00kInvalidVersionErrorKey"}}},
          {"0x145A00kUsingBitstreamParamName", T::kBooleanParam, "false"},
          {"0x145A00kErrCorrectLevelParamName", T::kTextParam, nullptr, {}, false, {}, {}, kShown,
           {{"^[LMQH]$|^$", 1, "0x145A00kInvalidQRErrorLevelKey"}}},
      }};
  return row;
}

SymbolRow const& AztecCode() {
  static SymbolRow const row{
      stvx2d::kAztecCode, &BarcodeLibraryText::m_Header, &BarcodeLibraryText::m_RenMatrix, nullptr,
      "ENCODER azteccode",
      "eclevelplaceholder /raw rawplaceholder /readerinit readerinitplaceholderlayersplaceholderecaddcharsplaceholder "
      "/parse true  /format (formatplaceholder)  >> def opts  /azteccode",
      {
          {"0x145A00kAztecCodeParamName", T::kTextParam, "Welcome to Aztec Code", {}, false, {}, {}, kNoFlags,
           {kOrdinalRule}},
          {"0x145A00kAztecFormatOptionParamName", T::kChoiceParam, "full", {"full", "compact", "rune"}},
          {"0x145A00kUsingBitstreamParamName", T::kBooleanParam, "false"},
          {"0x145A00kReaderInitParamName", T::kBooleanParam, "false"},
          {"0x145A00kErrCorrectLevelParamName", T::kIntegerParam, nullptr, {}, false, {}, {}, kShown},
          {"0x145A00kErrAddCharsLevelParamName", T::kIntegerParam, nullptr, {}, false, {}, {}, kShown},
          {"0x145A00kLayersParamName", T::kIntegerParam, nullptr, {}, false, {}, {}, kShown},
      }};
  return row;
}

SymbolRow const& MaxiCode() {
  static SymbolRow const row{
      stvx2d::kMaxiCode, &BarcodeLibraryText::m_Header, &BarcodeLibraryText::m_RenMaxiMatrix, nullptr,
      "ENCODER maxicode", "modeplaceholder /parse true  >> def opts  /maxicode",
      {
          {"0x145A00kMaxiCodeParamName", T::kTextParam, "This is Maxi Code", {}, false, {}, {}, kNoFlags,
           {kOrdinalRule}},
          {"0x145A00kMaxiCodeModeParamName", T::kIntegerParam, nullptr, {}, false, {}, {}, kShown,
           {{"^([2-6]$|$)", 1, "0x145A00kInvalidModeErrorKey"}}},
      }};
  return row;
}

SymbolRow const& CodeOne() {
  static SymbolRow const row{
      stvx2d::kCodeOne, &BarcodeLibraryText::m_Header, &BarcodeLibraryText::m_RenMatrix, nullptr, "ENCODER codeone",
      "versionplaceholder  /raw false  /parse true  >> def opts  /codeone",
      {
          {"0x145A001kcodeoneParamName", T::kTextParam, "This is Code 1", {}, false, {}, {}, kNoFlags,
           {kOrdinalRule}},
          {"0x145A00kVersionParamName", T::kChoiceParam, "",
           {"", "0xA9B00kLetterAKey", "0xA9B00kLetterBKey", "0xA9B00kLetterCKey", "0xA9B00kLetterDKey",
            "0xA9B00kLetterEKey", "0xA9B00kLetterFKey", "0xA9B00kLetterGKey", "0xA9B00kLetterHKey",
            "0x145A00kT16VersionKey", "0x145A00kT32VersionKey", "0x145A00kS10VersionKey", "0x145A00kS20VersionKey",
            "0x145A00kS30VersionKey"},
           true, {}, {}, kNoFlags,
           // The carried library release fails on every S version.
           {{"^0x145A00kS[0-9]+VersionKey$", 0, "0x145A00kCodeOneSVersionErrorKey"}}},
      }};
  return row;
}

}  // namespace

TslMgrPatternData Stvx2DPatternProvider::getPDF417() const { return BuildSymbol(PDF417()); }
TslMgrPatternData Stvx2DPatternProvider::getMicroPDF417() const { return BuildSymbol(MicroPDF417()); }
TslMgrPatternData Stvx2DPatternProvider::getDataMatrix() const { return BuildSymbol(DataMatrix()); }
TslMgrPatternData Stvx2DPatternProvider::getQRCode() const { return BuildSymbol(QRCode()); }
TslMgrPatternData Stvx2DPatternProvider::getAztecCode() const { return BuildSymbol(AztecCode()); }
TslMgrPatternData Stvx2DPatternProvider::getMaxiCode() const { return BuildSymbol(MaxiCode()); }
TslMgrPatternData Stvx2DPatternProvider::getCode1() const { return BuildSymbol(CodeOne()); }
