// The GS1 symbols (DataBar Limited, Omnidirectional and Truncated, GS1-128,
// GS1-14, SSCC-18) and the pharmaceutical and logistics codes (Code 32, PZN,
// Identcode, Leitcode, Pharmacode and its two-track form), each a row.
#include "linearbarcodes/StvxCatalogue.h"
#include "linearbarcodes/StvxPatternProvider.h"
#include "linearbarcodes/StvxPatternRows.h"

namespace {

using namespace stvx;
using mossgate::BarcodeParamRow;
using mossgate::BarcodePatternRow;
using mossgate::Literal;
using mossgate::ParamRule;
using mossgate::ProviderText;
using mossgate::Section;
using mossgate::TemplatePiece;
using P = CBarcodePatternProvider;

// Puts the header and the resources placeholder in front of the sections a row names, and keeps
// those sections in the order given. That order matters: a renderer or base encoder is listed
// before the encoder that builds on it, as code39 is before code32.
std::vector<TemplatePiece> Start(std::initializer_list<TemplatePiece> sections) {
  std::vector<TemplatePiece> all{ProviderText(&P::m_Header), Literal("barcodeDocumentNeededResources1Placeholder\n")};
  all.insert(all.end(), sections);
  return all;
}

// For symbols with no rows of their own besides the data. The two empty lists are the extra rows
// before the font and those after the shared rows; the first kind shifts the number of the text
// size, the second does not.
std::vector<BarcodeParamRow> Plain(BarcodeParamRow data) { return DynamicParams(std::move(data), {}, {}); }

// Parameter 6 is the text size as long as a row adds nothing before the font. Pharmacode can use
// this text too, because its additional rows come at the end.
constexpr char kDataBarRun[] =
    "alttextoption textincludeoption strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~6 ";
constexpr char kPharmaRun[] =
    " textincludeoption alttextoption strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~6 ";
// Used by GS1-14 and SSCC-18. GS1-128 needs a text of its own, since its linkage row moves the
// text size to parameter 7.
constexpr char kGS1Run[] =
    "alttextoption textincludeoption strechfactorplaceholder /textfont (barcodeFontPlaceholder)  /textsize ~!~6 ";

// The carried encoder takes DataBar Limited from (01) and a first digit 0 or 1.
ParamRule const kLimitedStart{"^\\(01\\)[01]", true, "0xFFD00kRSSLimitedInvalidEntry"};
// The carried encoder takes values from 4 to 64570080.
ParamRule const kPharmacode2Range{
    "^0*[0-3]$|^(6[5-9]|[7-9][0-9])[0-9]{6}$|^64[6-9][0-9]{5}$|^645[89][0-9]{4}$|^6457[1-9][0-9]{3}$|"
    "^64570[1-9][0-9]{2}$|^6457009[0-9]$|^6457008[1-9]$",
    false, "0xFFD00kPharmacode2Range"};

// The carried encoders read (01) and the 13 digits of a GTIN (and its check digit).
ParamRule const kDataBarGTIN{"^\\(01\\)[0-9]{13,14}$", true, "0xFFD00kDataBarInvalidEntry"};
// Application identifiers in parentheses, each followed by its data.
ParamRule const kGS1Elements{"^(\\([0-9]{2,4}\\)[^()]+)+$", true, "0xFFD00kGS1_128InvalidEntry"};

// The rule tests just the beginning of the entry: "(01)1..." passes and "(01)2..." fails. The
// length comes from the limits, where 17 is the four characters of "(01)" plus 13 digits.
BarcodePatternRow const kDataBarLimited{
    patternkey::kRSSLimited,
    OptionRunCall(Start({ProviderText(&P::m_RenLinear), Section("ENCODER databarlimited")}), kDataBarRun,
                  " /databarlimited"),
    Plain(Data(paramkey::kRSSLimited, "(01)1234567890123", 17, 17, {kLimitedStart}, &P::addRssValidation))};

BarcodePatternRow const kDataBarOmni{
    patternkey::kRSS14,
    OptionRunCall(Start({ProviderText(&P::m_RenMatrix), ProviderText(&P::m_RenLinear), Section("ENCODER databaromni")}),
                  kDataBarRun, " /databaromni"),
    Plain(Data(paramkey::kRSS14, "(01)1234567890123", 17, 17, {kDataBarGTIN}, &P::addRssValidation))};

// The omnidirectional encoder is listed first because the truncated one builds on it. The upper
// limit of 18 leaves room for "(01)" and 14 digits, the last being the check digit; 17 is the same
// entry without it.
BarcodePatternRow const kDataBarTruncated{
    patternkey::kDataBarTruncated,
    OptionRunCall(Start({ProviderText(&P::m_RenMatrix), ProviderText(&P::m_RenLinear), Section("ENCODER databaromni"),
                         Section("ENCODER databartruncated")}),
                  kDataBarRun, " /databartruncated"),
    Plain(Data(paramkey::kDataBarTruncated, "(01)1234567890123", 18, 17, {kDataBarGTIN},
               &P::addRssValidation))};

// Eight digits are the data and a ninth is the check digit, which may be left out, as it is in the
// default. Code 32 is drawn with Code 39 characters, so that encoder has to be present as well.
BarcodePatternRow const kCode32{
    patternkey::kCode32,
    OptionRunCall(Start({ProviderText(&P::m_RenLinear), Section("ENCODER code39"), Section("ENCODER code32")}),
                  kPharmaRun, "/code32"),
    Plain(Data(paramkey::kCode32, "12345678", 9, 8, {}, &P::addDigitValidation))};

// Follows the pattern of Code 32: six digits, or seven with the check digit, drawn through Code
// 39.
BarcodePatternRow const kPZN{
    patternkey::kPZN,
    OptionRunCall(Start({ProviderText(&P::m_RenLinear), Section("ENCODER code39"), Section("ENCODER pzn")}),
                  kPharmaRun, "/pzn"),
    Plain(Data(paramkey::kPZN, "123456", 7, 6, {}, &P::addDigitValidation))};

// Eleven digits, or twelve with the check digit. The bars are those of Interleaved 2 of 5, hence
// the additional section before the encoder.
BarcodePatternRow const kIdentcode{
    patternkey::kIdentCode,
    OptionRunCall(Start({ProviderText(&P::m_RenLinear), Section("ENCODER interleaved2of5"), Section("ENCODER identcode")}),
                  kPharmaRun, "/identcode"),
    Plain(Data(paramkey::kIdentCode, "12345678901", 12, 11, {}, &P::addDigitValidation))};

// The default is given with its check digit, so a new default needs a matching last digit.
// Weighting the first 13 digits by 4 and 9 in turn gives 4 * 26 + 9 * 15 = 239, and 1 brings that
// to 240.
BarcodePatternRow const kLeitcode{
    patternkey::kLeitcode,
    OptionRunCall(Start({ProviderText(&P::m_RenLinear), Section("ENCODER interleaved2of5"), Section("ENCODER leitcode")}),
                  kPharmaRun, "/leitcode"),
    Plain(Data(paramkey::kLeitcode, "21348075016401", 14, 13, {}, &P::addDigitValidation))};

// In the default, the rule matches two elements: (01) with 14 digits and (3103) with 6.
// Parentheses inside the data are refused, as they would be taken for the next identifier. The
// linkage row stands before the font and so makes the text size parameter 7. Its choices are
// string keys, which choiceKeys marks; its default has to be one of them.
BarcodePatternRow const kGS1128{
    patternkey::kCodeGS1_128,
    OptionRunCall(Start({Section("RENDERER renlinear"), Section("ENCODER code128"), Section("ENCODER gs1-128")}),
                  "alttextoption textincludeoption kGS1_128_LinkagePlaceholder strechfactorplaceholder /textfont "
                  "(barcodeFontPlaceholder)  /textsize ~!~7 ",
                  "/gs1-128"),
    DynamicParams(Data("0xA9B00kCodeGS1_128ParamName", "(01)95012345678903(3103)000123", 500, 0, {kGS1Elements}),
                  {{.kind = BarcodeParamRow::kChoice,
                    .key = paramkey::kLinkage,
                    .value = "0xA9B00kNoneKey",
                    .choices = {"0xA9B00kNoneKey", "0xA9B00kLetterAKey", "0xA9B00kLetterCKey"},
                    .choiceKeys = true}},
                  {})};

// The length limits are wide, and the rule does the bounding: "(01)" with 13 digits, or 14 with
// the check digit. In the default, the weights 3 and 1 give 117 for the first 13 digits, so the
// check digit is 3.
BarcodePatternRow const kGS114{
    patternkey::kCodeGS1_14,
    OptionRunCall(Start({Section("RENDERER renlinear"), Section("ENCODER code128"), Section("ENCODER ean14")}),
                  kGS1Run, "/ean14"),
    Plain(Data(paramkey::kCodeGS1_14, "(01)04601234567893", 500, 0,
               {{"^\\(01\\)[0-9]{13,14}$", true, "0xFFD00kGS1_14InvalidEntry"}}))};

// Works like GS1-14, with identifier 00 and 17 digits, or 18 with the check digit. The default's
// first 17 digits give 3 * 39 + 23 = 140, already a multiple of ten, so its last digit is 0.
BarcodePatternRow const kSSCC18{
    patternkey::kSSCC18,
    OptionRunCall(Start({Section("RENDERER renlinear"), Section("ENCODER code128"), Section("ENCODER sscc18")}),
                  kGS1Run, "/sscc18"),
    Plain(Data(paramkey::kSSCC18, "(00)006141411234567890", 500, 0,
               {{"^\\(00\\)[0-9]{17,18}$", true, "0xFFD00kSSCCInvalidEntry"}}))};

// The bar widths in points: 0.5, 1.5 and 1.0 mm.
BarcodeParamRow Width(char const* key, double points) {
  // A point is 1/72 inch, so a millimetre is about 2.835 points: 0.5 mm becomes 1.4175 and 1.5 mm
  // becomes 4.2525. A default for another width has to be converted in the same way.
  return {.kind = BarcodeParamRow::kMeasurement,
          .key = key,
          .widgetFlags = kWidgetFlagsEntry,
          .minimum = 0,
          .maximum = 15,
          .defaultValue = points};
}

// The three widths follow the ten shared parameters, so they are numbers 11, 12 and 13, in the
// order narrow, wide, space. Reordering them here without changing the text would swap the widths,
// and another shared parameter would shift all three.
BarcodePatternRow const kPharmacode{
    patternkey::kPharmaCode,
    OptionRunCall(Start({ProviderText(&P::m_RenLinear), Section("ENCODER pharmacode")}), kDataBarRun, " /pharmacode",
                  " /nwidth ~!~11  /wwidth ~!~12  /swidth ~!~13 "),
    DynamicParams(Data(paramkey::kPharmaCode, "100000", 6, 1, {}, &P::addDigitValidation), {},
                  {Width(paramkey::kNarrowBarWidth, 1.4175), Width(paramkey::kWideBarWidth, 4.2525),
                   Width(paramkey::kSpaceBarWidth, 2.835)})};

// The rule carries false, so its pattern lists the values that are refused. "3" and "0003" match
// the first branch, 65000000 the second and 64570081 the last, while 4 and 64570080 match none and
// are accepted. The border row comes before the font, which makes the text size parameter 7 here.
BarcodePatternRow const kPharmacode2{
    patternkey::kPharmacode2,
    OptionRunCall(Start({ProviderText(&P::m_RenLinear), Section("ENCODER pharmacode2")}),
                  " textincludeoption kIncludeBorderOptionPlaceholder alttextoption strechfactorplaceholder /textfont "
                  "(barcodeFontPlaceholder) /textsize ~!~7 ",
                  "/pharmacode2"),
    DynamicParams(Data("0xA9B00kPharmacode2ParamName", "117480", 8, 1, {kPharmacode2Range}, &P::addDigitValidation),
                  {Option(paramkey::kBorderOption, true)}, {}, 400)};

}  // namespace

TslMgrPatternData StvxPatternProvider::GetGS1DatabarLimitedPattern() const {
  return mossgate::BuildBarcodePattern(*this, kDataBarLimited);
}
TslMgrPatternData StvxPatternProvider::GetGS1DatabarOmnidirectionalPattern() const {
  return mossgate::BuildBarcodePattern(*this, kDataBarOmni);
}
TslMgrPatternData StvxPatternProvider::GetGS1DatabarTruncatedPattern() const {
  return mossgate::BuildBarcodePattern(*this, kDataBarTruncated);
}
// This is Code 32, built from kCode32; it has nothing in common with the rows for Pharmacode and
// its two-track form apart from the shared option text.
TslMgrPatternData StvxPatternProvider::GetItalianPharmacodePattern() const {
  return mossgate::BuildBarcodePattern(*this, kCode32);
}
TslMgrPatternData StvxPatternProvider::GetPZNPattern() const { return mossgate::BuildBarcodePattern(*this, kPZN); }
TslMgrPatternData StvxPatternProvider::GetIdentcodePattern() const {
  return mossgate::BuildBarcodePattern(*this, kIdentcode);
}
TslMgrPatternData StvxPatternProvider::GetLeitcodePattern() const {
  return mossgate::BuildBarcodePattern(*this, kLeitcode);
}
TslMgrPatternData StvxPatternProvider::GetGS1128Pattern() const { return mossgate::BuildBarcodePattern(*this, kGS1128); }
TslMgrPatternData StvxPatternProvider::GetGS114Pattern() const { return mossgate::BuildBarcodePattern(*this, kGS114); }
TslMgrPatternData StvxPatternProvider::GetSSCC18Pattern() const { return mossgate::BuildBarcodePattern(*this, kSSCC18); }
// Pharmacode and its two-track form have separate rows because their parameters differ: bar widths
// here, a border option and a value range there.
TslMgrPatternData StvxPatternProvider::GetPharmaCodePattern() const {
  return mossgate::BuildBarcodePattern(*this, kPharmacode);
}
TslMgrPatternData StvxPatternProvider::GetPharmacode2Pattern() const {
  return mossgate::BuildBarcodePattern(*this, kPharmacode2);
}
