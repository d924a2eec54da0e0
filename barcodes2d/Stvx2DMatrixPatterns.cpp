// The matrix and stacked symbols: PDF417, MicroPDF417, Data Matrix, QR Code,
// Aztec Code, MaxiCode and Code One, one row each.
#include "barcodebase/BarcodePatternRow.h"
#include "barcodes2d/Stvx2DCatalogue.h"
#include "barcodes2d/Stvx2DPatternProvider.h"
#include "barcodes2d/Stvx2DPatternRows.h"

namespace {

using mossgate::BarcodeParamRow;
using mossgate::BarcodePatternRow;
using mossgate::Literal;
using mossgate::ParamRule;
using mossgate::ProviderText;
using mossgate::Section;
using mossgate::TemplatePiece;
using P = CBarcodePatternProvider;
using stvx2d::kColor;
using stvx2d::Matrix;
using stvx2d::RowsColumnsParam;
using R = BarcodeParamRow;

// The data of every symbol: a caret must be followed by three digits.
BarcodeParamRow Data(char const* key, char const* value) {
  // The data row of the patterns that need no further rule on their text. The Aztec pattern writes
  // its data row out in full because it also refuses empty text, so a change to the base rule here
  // has to be repeated there.
  return {.key = key, .value = value, .baseRule = &P::addOrdinalNumberValidation};
}

// The words ending in "placeholder" are matched by their text in
// Stvx2DModifier::modifyPDF417Postscript, so a change of spelling here, "strechfactorplaceholder"
// included, needs the same change there. That one stands after a fixed /rowmult and receives the
// height as a factor: 100 percent becomes 1. rawplaceholder and parseplaceholder receive opposite
// values, both taken from the codewords parameter.
BarcodePatternRow const kPDF417{
    stvx2d::kPDF417,
    // The columns option is written whole by the modifier ("/columns N"), so
    // an empty value leaves no bare option name in the dictionary.
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenMatrix), Section("ENCODER pdf417")},
           " /compact compactplaceholder eclevelplaceholder columnsplaceholder rowsplaceholder /rowmult  "
           "strechfactorplaceholder /raw rawplaceholder /parse parseplaceholder  >> def opts  /pdf417"),
    {Data("0x145A00kPDF417ParamName", "This is PDF417"),
     {.kind = R::kBool, .key = "0x145A00kUsingCodewordsParamName"},
     {.kind = R::kInteger, .key = "0x145A00kErrCorrectLevelParamName", .widgetFlags = kWidgetFlagsOptional, .lowest = 0, .highest = 8},
     {.kind = R::kInteger,
      .key = "0x145A00kColumnsParamName",
      .value = "1",
      .widgetFlags = kWidgetFlagsEntry,
      .lowest = 1,
      .highest = 30},
     {.kind = R::kInteger, .key = "0x145A00kRowsParamName", .widgetFlags = kWidgetFlagsOptional, .lowest = 1, .highest = 90},
     // A height of nothing draws an empty box.
     {.kind = R::kPercentage, .key = "0xA9B00kBarcodeHeight", .defaultValue = 100, .lowest = 1,
     .highest = mossgate::kBarcodeHeightHighest},
     {.kind = R::kBool, .key = "0x145A00kCompactParamName"},
     kColor}};

// Here strechfactorplaceholder takes a whole option, "/rowmult 3" for a multiplier of 3, which is
// why the template has no /rowmult of its own as PDF417 has. Rows and columns share one parameter:
// "11,1" becomes "/rows 11" and "/columns 1". These replacements bring no leading space, so the
// spaces between the placeholders must stay.
BarcodePatternRow const kMicroPDF417{
    stvx2d::kMicroPDF417,
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenMatrix), Section("ENCODER micropdf417")},
           "rowsplaceholder columnsplaceholder strechfactorplaceholder /raw false  /parse true  >> def opts  "
           "/micropdf417"),
    {Data("0x145A001kmicropdf417ParamName", "This is micro PDF417"),
     RowsColumnsParam("0x145A00kMicroPDFRowsColsParamName", "0x145A00kInvalPDFRowsColsErrorKey"),
     {.kind = R::kInteger, .key = "0x145A00kRowMultiplierParamName", .widgetFlags = kWidgetFlagsOptional, .lowest = 1,
      .highest = 100},
     kColor}};

// The encoding parameter fills two places: its name goes inside the parentheses already in the
// template, and it decides parseplaceholder, which becomes false for "raw" and true for the other
// choices. The text for columnsplaceholder may also carry " /format (rectangle)" when rows and
// columns differ, so the template names no /format itself.
BarcodePatternRow const kDataMatrix{
    stvx2d::kDataMatrix,
    // The older library text's header, renderer and encoder only.
    Matrix({ProviderText(&P::m_LegacyHeader), ProviderText(&P::m_LegacyRenMatrix),
            ProviderText(&P::m_LegacyDataMatrix)},
           "rowsplaceholder columnsplaceholder  /encoding (encodingplaceholder) /parse parseplaceholder  >> def opts  "
           "/datamatrix"),
    {Data("0x145A00kDataMatrixParamName", "Welcome to Data Matrix"),
     {.kind = R::kChoice,
      .key = "0x145A00kDataMatrixEncodingParamName",
      .value = "text",
      .choices = {"text", "c40", "edifact", "ascii", "raw", "byte"}},
     RowsColumnsParam("0x145A00kRowsColsParamName", "0x145A00kInvalRowsColsErrorKey"),
     kColor}};

// eclevelplaceholder and versionplaceholder touch because their replacements start with a space of
// their own, as in " /eclevel (M) /version (5)", and an empty value leaves nothing behind. The
// version rule takes 1 to 40, M1 to M4 or nothing, so "41" and "05" are refused. A rule sees one
// value alone; whether version and level suit the chosen format is decided in
// modifyQRCodePostscript, which also repeats these two expressions and must be kept in step.
BarcodePatternRow const kQRCode{
    stvx2d::kQRCode,
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenMatrix), Section("ENCODER qrcode")},
           " /format (formatplaceholder) eclevelplaceholderversionplaceholder /raw rawplaceholder /parse true  >> def "
           "opts  /qrcode"),
    {Data("0x145A00kQRCodeParamName", "https://www.orvane.example/tessaly"),
     {.kind = R::kChoice, .key = "0x145A00kQRCodeFormatOptionParamName", .value = "full", .choices = {"full", "micro"}},
     {.key = "0x145A00kVersionParamName",
      .widgetFlags = kWidgetFlagsOptional,
      .rules = {{"^[1-9]$|^[1-3][0-9]$|^40$|^M[1-4]$|^$", true, "0x145A00kInvalidVersionErrorKey"}}},
     {.kind = R::kBool, .key = "0x145A00kUsingBitstreamParamName"},
     {.key = "0x145A00kErrCorrectLevelParamName",
      .widgetFlags = kWidgetFlagsOptional,
      .rules = {{"^[LMQH]$|^$", true, "0x145A00kInvalidQRErrorLevelKey"}}},
     kColor}};

// A rule marked false refuses the text that matches it, so "^$" turns away empty data; rules
// marked true, as in the QR row, refuse what does not match. The three placeholders after
// /readerinit run together because the first receives a bare true or false and the next two bring
// their own leading space: "/readerinit true /layers 4 /ecaddchars 3". The narrower demand on the
// data of a rune, a number from 0 to 255, depends on the format and is therefore tested in the
// modifier.
BarcodePatternRow const kAztecCode{
    stvx2d::kAztecCode,
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenMatrix), Section("ENCODER azteccode")},
           "eclevelplaceholder /raw rawplaceholder /readerinit "
           "readerinitplaceholderlayersplaceholderecaddcharsplaceholder /parse true  /format (formatplaceholder)  >> "
           "def opts  /azteccode"),
    // Empty data draw a symbol no reader takes.
    {{.key = "0x145A00kAztecCodeParamName",
      .value = "Welcome to Aztec Code",
      .rules = {{"^$", false, "0x145A00kAztecDataEmptyError"}},
      .baseRule = &P::addOrdinalNumberValidation},
     {.kind = R::kChoice,
      .key = "0x145A00kAztecFormatOptionParamName",
      .value = "full",
      .choices = {"full", "compact", "rune"}},
     {.kind = R::kBool, .key = "0x145A00kUsingBitstreamParamName"},
     {.kind = R::kBool, .key = "0x145A00kReaderInitParamName"},
     // The error correction is a percentage of the symbol's codewords, and the largest symbol has 1,437 of them.
     {.kind = R::kInteger, .key = "0x145A00kErrCorrectLevelParamName", .widgetFlags = kWidgetFlagsOptional, .lowest = 0, .highest = 90},
     {.kind = R::kInteger, .key = "0x145A00kErrAddCharsLevelParamName", .widgetFlags = kWidgetFlagsOptional, .lowest = 0, .highest = 1437},
     // Compact symbols have 1 to 4 layers, full ones 1 to 32.
     {.kind = R::kInteger, .key = "0x145A00kLayersParamName", .widgetFlags = kWidgetFlagsOptional, .lowest = 1, .highest = 32},
     kColor}};

// The mode rule takes one digit from 2 to 6 or nothing: "4" passes, "1" and "23" do not. An empty
// mode is a real choice, since the modifier then leaves the option out, or picks mode 2 or 3
// itself when the data hold a structured carrier header. This symbol uses a renderer text of its
// own, m_RenMaxiMatrix.
BarcodePatternRow const kMaxiCode{
    stvx2d::kMaxiCode,
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenMaxiMatrix), Section("ENCODER maxicode")},
           "modeplaceholder /parse true  >> def opts  /maxicode"),
    {Data("0x145A00kMaxiCodeParamName", "This is Maxi Code"),
     {.kind = R::kInteger,
      .key = "0x145A00kMaxiCodeModeParamName",
      .widgetFlags = kWidgetFlagsOptional,
      .rules = {{"^([2-6]$|$)", true, "0x145A00kInvalidModeErrorKey"}}},
     kColor}};

// The choices are string keys, marked by choiceKeys, and the modifier translates the chosen one
// into the encoder's version name. The refusing rule is therefore written against the key, not the
// translated text: "0x145A00kS10VersionKey" matches it, "0x145A00kT16VersionKey" does not. The
// empty first choice leaves /version out.
BarcodePatternRow const kCodeOne{
    stvx2d::kCodeOne,
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenMatrix), Section("ENCODER codeone")},
           "versionplaceholder  /raw false  /parse true  >> def opts  /codeone"),
    {Data("0x145A001kcodeoneParamName", "This is Code 1"),
     {.kind = R::kChoice,
      .key = "0x145A00kVersionParamName",
      // The carried library release fails on every S version.
      .rules = {{"^0x145A00kS[0-9]+VersionKey$", false, "0x145A00kCodeOneSVersionErrorKey"}},
      .choices = {"", "0xA9B00kLetterAKey", "0xA9B00kLetterBKey", "0xA9B00kLetterCKey", "0xA9B00kLetterDKey",
                  "0xA9B00kLetterEKey", "0xA9B00kLetterFKey", "0xA9B00kLetterGKey", "0xA9B00kLetterHKey",
                  "0x145A00kT16VersionKey", "0x145A00kT32VersionKey", "0x145A00kS10VersionKey",
                  "0x145A00kS20VersionKey", "0x145A00kS30VersionKey"},
      .choiceKeys = true},
     kColor}};

}  // namespace

// The constant row holds pointers to members such as m_Header, not their texts, so the provider
// itself is passed along to supply them. The result is returned by value and the shared row stays
// unchanged.
TslMgrPatternData Stvx2DPatternProvider::getPDF417() const { return mossgate::BuildBarcodePattern(*this, kPDF417); }
TslMgrPatternData Stvx2DPatternProvider::getMicroPDF417() const {
  return mossgate::BuildBarcodePattern(*this, kMicroPDF417);
}
TslMgrPatternData Stvx2DPatternProvider::getDataMatrix() const {
  return mossgate::BuildBarcodePattern(*this, kDataMatrix);
}
TslMgrPatternData Stvx2DPatternProvider::getQRCode() const { return mossgate::BuildBarcodePattern(*this, kQRCode); }
TslMgrPatternData Stvx2DPatternProvider::getAztecCode() const {
  return mossgate::BuildBarcodePattern(*this, kAztecCode);
}
TslMgrPatternData Stvx2DPatternProvider::getMaxiCode() const { return mossgate::BuildBarcodePattern(*this, kMaxiCode); }
// The catalogue key in this row, stvx2d::kCodeOne, is also the one that leads to
// modifyCodeOnePostscript in the modifier's dispatch table.
TslMgrPatternData Stvx2DPatternProvider::getCode1() const { return mossgate::BuildBarcodePattern(*this, kCodeOne); }
