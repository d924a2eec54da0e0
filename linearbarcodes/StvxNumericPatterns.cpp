// The numeric and check-digit symbols: Plessey, MSI, Code 2 of 5,
// Rationalized Codabar, Code 11, Interleaved 2 of 5, ITF-14, Telepen,
// PosiCode and Channel Code, each a row.
#include "linearbarcodes/StvxCatalogue.h"
#include "linearbarcodes/StvxPatternProvider.h"
#include "linearbarcodes/StvxPatternRows.h"

namespace {

using namespace stvx;
using mossgate::BarcodeParamRow;
using mossgate::BarcodePatternRow;
using mossgate::ParamRule;
using mossgate::ProviderText;
using mossgate::Section;
using P = CBarcodePatternProvider;

// Data for symbols that take digits of no fixed number. The limits are 500 characters at most and
// 0 at least, and the digit check comes from the base provider, so no regular expression is
// needed.
BarcodeParamRow Digits(char const* key, char const* value) {
  return Data(key, value, 500, 0, {}, &P::addDigitValidation);
}

// The pieces are placed in the order in which they depend on each other: header, resources, linear
// renderer, encoder. The name has to be the section's full title, including the word ENCODER.
std::vector<mossgate::TemplatePiece> Sections(char const* name) {
  return {ProviderText(&P::m_Header), mossgate::Literal("barcodeDocumentNeededResources1Placeholder\n"),
          ProviderText(&P::m_RenLinear), Section(name)};
}

// Shared by the rows below, each of which takes its own copy. Constants at namespace scope are
// initialised from top to bottom within a file, so these two have to stay above the rows that copy
// them.
BarcodeParamRow const kCheckInText = Option(paramkey::kIncludeCheckDigitTextOption, true);
// Most rows place this after the shared parameters, but Channel Code puts it before the font,
// where it counts towards the number of the text size.
BarcodeParamRow const kEnableCheck = Option(paramkey::kIncludeEnableCheckTextOption, true);

// The text size is still parameter 6 although there are two check-digit rows, because those rows
// come after the font. The check options are reached through named placeholders, not by number.
constexpr char kChecked[] =
    " textincludeoption alttextoption textincludecheckintoption textincludeenablecheckoption strechfactorplaceholder "
    "/textfont (barcodeFontPlaceholder) /textsize ~!~6 ";

// The rule carries false and looks for one character outside the set, so a single bad character
// refuses the entry. Lower-case letters count as bad: "1A" passes and "1a" does not. An empty
// entry contains no bad character and so passes this rule. There is a row for showing the check
// digit, but none for the enable-check option.
BarcodePatternRow const kPlessey{
    patternkey::kPlessey,
    OptionRunCall(Sections("ENCODER plessey"),
                  "alttextoption textincludeoption textincludecheckintoption strechfactorplaceholder /textfont "
                  "(barcodeFontPlaceholder) /textsize ~!~6 ",
                  " /plessey"),
    DynamicParams(Data(paramkey::kPlessey, "0123456789ABCDEF", 500, 0,
                       {{"[^0-9A-F]", false, "0xFFD00kHexCharsInvalidEntry"}}),
                  {}, {kCheckInText})};

// Has the same options as kChecked, in a different order and with its own spacing.
BarcodePatternRow const kMSI{
    patternkey::kMSI,
    OptionRunCall(Sections("ENCODER msi"),
                  "textincludeoption alttextoption textincludecheckintoption textincludeenablecheckoption "
                  "strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~6 ",
                  " /msi"),
    DynamicParams(Digits(paramkey::kMSI, "1000000000"), {}, {kCheckInText, kEnableCheck})};

// The encoder name in the call has to be the one that the section defines; PostScript names are
// case-sensitive.
BarcodePatternRow const kCode2Of5{
    patternkey::kCode2Of5, OptionRunCall(Sections("ENCODER code2of5"), kChecked, "/code2of5"),
    DynamicParams(Digits("0xA9B00kCode2Of5ParamName", "1000000000"), {}, {kCheckInText, kEnableCheck})};

// The carried encoder takes A to D as start and stop character only, and
// the other characters between them.
ParamRule const kCodabarStartStop{"^[A-D][0-9\\-\\$\\:\\/\\.\\+]*[A-D]$", true,
                                  "0xFFD00kRtlzdCodabarInvalidEntry"};

// The two rules work together and report the same error. The first refuses characters outside the
// set, and the second requires A to D at both ends and nowhere else. "A154987B" passes both;
// "A15B87B" passes the first and fails the second. A lone "A" meets the minimum length of 1 but
// fails the second rule, which needs a start and a stop character, so "AB" is the shortest entry
// accepted.
BarcodePatternRow const kRationalizedCodabar{
    patternkey::kRationalizedCodabar,
    OptionRunCall(Sections("ENCODER rationalizedCodabar"),
                  "alttextoption textincludeoption textincludecheckintoption textincludeenablecheckoption "
                  "strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~6 ",
                  " /rationalizedCodabar"),
    DynamicParams(Data(paramkey::kRationalizedCodabar, "A154987B", 500, 1,
                       {{"[^0-9A-D\\-\\$\\:\\/\\.\\+]", false, "0xFFD00kRtlzdCodabarInvalidEntry"},
                        kCodabarStartStop}),
                  {}, {kCheckInText, kEnableCheck})};

// Code 11 also has the hyphen, which a check for digits alone would refuse, so the row brings a
// rule of its own: "12-34" passes and "12A" is refused.
BarcodePatternRow const kCode11{
    patternkey::kCode11,
    OptionRunCall(Sections("ENCODER code11"),
                  "textincludeoption textincludecheckintoption textincludeenablecheckoption strechfactorplaceholder "
                  "alttextoption /textfont (barcodeFontPlaceholder) /textsize ~!~6 ",
                  "/code11"),
    DynamicParams(Data("0xA9B00kCode11ParamName", "1000000000", 500, 0,
                       {{"[^0-9\\-]", false, "0xFFD00kCode11InvalidEntry"}}),
                  {}, {kCheckInText, kEnableCheck})};

// The symbol encodes digits in pairs, one in the bars and one in the spaces between them. The
// default's ten digits make five pairs; the row itself does not ask for an even number.
BarcodePatternRow const kInterleaved2of5{
    patternkey::kInterleaved2of5,
    OptionRunCall(Sections("ENCODER interleaved2of5"), kChecked, "/interleaved2of5"),
    DynamicParams(Digits("0xA9B00kInterleaved2of5ParamName", "1000000000"), {}, {kCheckInText, kEnableCheck})};

// Uses the Interleaved 2 of 5 encoder with border settings added. The border sizes are fixed in
// the text, while the option row, off by default, fills the placeholder in front of them. That row
// stands before the font, so the text size is parameter 7, not 6 as in kChecked.
BarcodePatternRow const kITF14{
    patternkey::kITF14,
    OptionRunCall(Sections("ENCODER interleaved2of5"),
                  "kIncludeBorderOptionPlaceholder /borderwidth 14 /borderleft 35 /borderright 35  textincludeoption  "
                  "alttextoption textincludecheckintoption  textincludeenablecheckoption  strechfactorplaceholder "
                  "/textfont (barcodeFontPlaceholder) /textsize ~!~7 ",
                  "/interleaved2of5 "),
    DynamicParams(Digits("0xA9B00kITF14ParamName", "1000000000"), {Option(paramkey::kBorderOption, false)},
                  {kCheckInText, kEnableCheck})};

// With "parse" on, ^ and three digits stand for a character by its number, so a plain test for
// ASCII would miss values above 127. The second branch covers them: 12[89], 1[3-9][0-9] and
// [2-9][0-9][0-9] together are 128 to 999. "^127" therefore passes and "^128" is refused. The
// numeric option stands before the font and makes the text size parameter 7.
BarcodePatternRow const kTelepen{
    patternkey::kTelepen,
    OptionRunCall(Sections("ENCODER telepen"),
                  " textincludeoption  alttextoption /parse true /numeric numericoption  strechfactorplaceholder "
                  "/textfont (barcodeFontPlaceholder) /textsize ~!~7 ",
                  "/telepen"),
    DynamicParams(Data(paramkey::kTelepen, "12345", {}, {},
                       // The carried encoder takes ASCII only, ordinals included.
                       {{"[^\\x00-\\x7F]|\\^(12[89]|1[3-9][0-9]|[2-9][0-9][0-9])", false, "0xFFD00kOnlyASCIIEntry"}},
                       &P::addOrdinalNumberValidation,
                       kWidgetFlagsNone),
                  {Option(paramkey::kNumericOption, false)}, {})};

// PosiCode has no data key of its own: documents store it under Telepen's.
BarcodePatternRow const kPosiCode{
    patternkey::kPosiCode,
    OptionRunCall(Sections("ENCODER posicode"),
                  " textincludeoption  alttextoption strechfactorplaceholder /textfont (barcodeFontPlaceholder) "
                  "kParseFNCPlaceholder /checkoffset ~!~5  /version (~!~6)  /textsize ~!~9 ",
                  "/posicode"),
    DynamicParams(Data(paramkey::kTelepen, "12345", {}, {}, {}, nullptr, kWidgetFlagsNone),
                  {Option(paramkey::kParseFNCOption, true),
                   {.kind = BarcodeParamRow::kInteger,
                    .key = paramkey::kCheckOffsetOption,
                    .value = "0",
                    .lowest = 0,
                    .highest = 4000},
                   {.kind = BarcodeParamRow::kChoice,
                    .key = paramkey::kVersion,
                    .value = "a",
                    .choices = {"a", "b", "alimited", "blimited"}}},
                  {})};

// The carried encoder refuses a value too big for its channels: 26, 292,
// 3493 and 44072 for two to five digits.
ParamRule const kChannelCodeRange{
    "^([01][0-9]|2[0-6]|[01][0-9]{2}|2[0-8][0-9]|29[0-2]|[0-2][0-9]{3}|3[0-3][0-9]{2}|34[0-8][0-9]|349[0-3]|"
    "[0-3][0-9]{4}|4[0-3][0-9]{3}|440[0-6][0-9]|4407[0-2])$",
    true, "0xFFD00kChannelCodeTooBig"};

// The number of digits selects the limit, and leading zeros count: "26" passes and "27" is
// refused, but "027" passes because three digits allow up to 292. The length limits of 2 and 5
// match the shortest and longest forms in the rule. Two rows stand before the font here, so the
// text size is parameter 8.
BarcodePatternRow const kChannelCode{
    patternkey::kChannelCode,
    OptionRunCall(Sections("ENCODER channelcode"),
                  "alttextoption textincludeoption textincludeenablecheckoption shortfinderoption "
                  "strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~8 ",
                  " /channelcode"),
    DynamicParams(Data("0xA9B001kchannelcodeParamName", "12", 5, 2, {kChannelCodeRange}, &P::addDigitValidation),
                  {kEnableCheck, Option(paramkey::kShortFinderOption, true)}, {})};

}  // namespace

// As in the other pattern files, the row says what to build and *this supplies the texts that its
// member pointers refer to.
TslMgrPatternData StvxPatternProvider::GetPlesseyPattern() const { return mossgate::BuildBarcodePattern(*this, kPlessey); }
TslMgrPatternData StvxPatternProvider::GetMSIPattern() const { return mossgate::BuildBarcodePattern(*this, kMSI); }
TslMgrPatternData StvxPatternProvider::GetCode2Of5Pattern() const {
  return mossgate::BuildBarcodePattern(*this, kCode2Of5);
}
TslMgrPatternData StvxPatternProvider::GetRationalizedCodabarPattern() const {
  return mossgate::BuildBarcodePattern(*this, kRationalizedCodabar);
}
TslMgrPatternData StvxPatternProvider::GetCode11Pattern() const { return mossgate::BuildBarcodePattern(*this, kCode11); }
TslMgrPatternData StvxPatternProvider::GetInterleaved2of5Pattern() const {
  return mossgate::BuildBarcodePattern(*this, kInterleaved2of5);
}
// The row behind this differs from the one for Interleaved 2 of 5 in its border and its data key,
// not in the encoder that is called.
TslMgrPatternData StvxPatternProvider::GetITF14Pattern() const { return mossgate::BuildBarcodePattern(*this, kITF14); }
TslMgrPatternData StvxPatternProvider::GetTelepenPattern() const { return mossgate::BuildBarcodePattern(*this, kTelepen); }
// PosiCode depends most on the order of its rows. After data, alternate text and text option come
// the FNC option as parameter 4, the check offset as 5 and the version as 6; the font block then
// puts the text size at 9. The call text uses 5, 6 and 9 by number, so moving one of these rows
// would pass the wrong value to the encoder.
TslMgrPatternData StvxPatternProvider::GetPosiCodePattern() const {
  return mossgate::BuildBarcodePattern(*this, kPosiCode);
}
TslMgrPatternData StvxPatternProvider::GetChannelCodePattern() const {
  return mossgate::BuildBarcodePattern(*this, kChannelCode);
}
