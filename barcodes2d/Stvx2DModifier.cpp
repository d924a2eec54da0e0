// The option rules of the two-dimensional patterns, the data as a
// hexadecimal string and the box from the measured symbol.
#include "barcodes2d/Stvx2DModifier.h"

#include <boost/regex.hpp>

#include <string>

#include "contracts/ITslMgrPrivateUtils.h"
#include "patterndata/PostScriptValue.h"
#include "barcodes2d/Stvx2DCatalogue.h"
#include "patterndata/TslMgrFontUtils.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace {

using Handler = ErrorCode (Stvx2DModifier::*)(TslMgrPatternData&);

// Ties a pattern name to the method that fills its template. A name without a row makes
// ModifyPattern fail, so a new symbol needs one here, and a composite needs an entry in
// kComposites as well.
struct DispatchRow {
  char const* key;
  Handler handler;
};

// First match wins; the order is the order in which the keys are tried.
constexpr DispatchRow kDispatch[] = {
    {stvx2d::kDataBarStacked, &Stvx2DModifier::modifyGS1DatabarStackedPostscript},
    {stvx2d::kDataBarExpanded, &Stvx2DModifier::modifyGS1ExpandedPostscript},
    {stvx2d::kExpandedStacked, &Stvx2DModifier::modifyGS1ExpandedStackedPostscript},
    {stvx2d::kPDF417, &Stvx2DModifier::modifyPDF417Postscript},
    {stvx2d::kMicroPDF417, &Stvx2DModifier::modifyMicroPDF417Postscript},
    {stvx2d::kDataMatrix, &Stvx2DModifier::modifyDataMatrixPostscript},
    {stvx2d::kAztecCode, &Stvx2DModifier::modifyAztecCodePostscript},
    {stvx2d::kMaxiCode, &Stvx2DModifier::modifyMaxiCodePostscript},
    {stvx2d::kQRCode, &Stvx2DModifier::modifyQRCodePostscript},
    {stvx2d::kOmniComposite, &Stvx2DModifier::modifyGS1CompositePostscript},
    {stvx2d::kStackedComposite, &Stvx2DModifier::modifyGS1CompositePostscript},
    {stvx2d::kTruncatedComposite, &Stvx2DModifier::modifyGS1CompositePostscript},
    {stvx2d::kLimitedComposite, &Stvx2DModifier::modifyGS1CompositePostscript},
    {stvx2d::kExpandedComposite, &Stvx2DModifier::modifyGS1CompositePostscript},
    {stvx2d::kGS1128Composite, &Stvx2DModifier::modifyGS1CompositePostscript},
    {stvx2d::kExpandedStackedComposite, &Stvx2DModifier::modifyExpandedStackedCompositePostscript},
    {stvx2d::kGS1DataMatrix, &Stvx2DModifier::modifyGS1DataMatrixPostscript},
    {stvx2d::kEAN13Composite, &Stvx2DModifier::modify2DFontBarcodeInPostscript},
    {stvx2d::kEAN8Composite, &Stvx2DModifier::modify2DFontBarcodeInPostscript},
    {stvx2d::kUPCAComposite, &Stvx2DModifier::modify2DFontBarcodeInPostscript},
    {stvx2d::kUPCEComposite, &Stvx2DModifier::modify2DFontBarcodeInPostscript},
    {stvx2d::kCodeOne, &Stvx2DModifier::modifyCodeOnePostscript},
};

// Kept apart from the dispatch table because the handler does not tell a composite: the EAN and
// UPC composites go to the font handler, the others to the composite handlers.
constexpr char const* kComposites[] = {
    stvx2d::kOmniComposite,     stvx2d::kStackedComposite,         stvx2d::kTruncatedComposite,
    stvx2d::kLimitedComposite,  stvx2d::kExpandedComposite,        stvx2d::kExpandedStackedComposite,
    stvx2d::kEAN13Composite,    stvx2d::kEAN8Composite,            stvx2d::kUPCAComposite,
    stvx2d::kUPCEComposite,     stvx2d::kGS1128Composite,
};

// For values and template text, which must stay as they are and not be taken for string keys.
PMString Text(std::string const& text) { return PMString(text, PMString::kNotTranslatable); }
// For parameter names, pattern names and string keys; the mark against translation is left off, so
// Translate can still resolve the result, as modifyCodeOnePostscript needs.
PMString Key(char const* key) { return PMString(key); }

// A missing parameter and an empty one both read as empty text. Callers that must tell them apart,
// such as setRowsAndColumns, call FindParam themselves.
std::string Value(TslMgrPatternData const& data, char const* name) {
  TslMgrParamInfo const* param = data.FindParam(Key(name));
  return param ? param->GetCurrentValue()->GetPlatformString() : std::string();
}

// A whole number written back from its parsed value: digits only, at most
// nine of them (every option here is far smaller).
bool WholeNumber(std::string const& text, std::string* number) {
  // Nine digits give at most 999,999,999, which fits a 32-bit long, so std::stol below cannot
  // throw. Signs and spaces are refused, and "007" comes back as "7". On false *number keeps its
  // former content, so the result must be tested before it is used.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  *number = std::to_string(std::stol(text));
  return true;
}

// The value of a choice parameter when it is one of its possible values
// (empty for a missing parameter); false for any other value.
bool ChoiceValue(TslMgrPatternData const& data, char const* name, std::string* value) {
  // Cleared first so that a missing parameter leaves empty text and nothing from an earlier use.
  // After a false result *value holds the refused text and must not be written to the template.
  value->clear();
  TslMgrParamInfo const* param = data.FindParam(Key(name));
  if (!param) return true;
  *value = param->GetCurrentValue()->GetPlatformString();
  std::vector<PMString> const& choices = *param->GetPossibleValues();
  // A parameter without a list of choices has nothing to be compared with, so its value is
  // accepted as it stands.
  if (choices.empty()) return true;
  // The comparison is exact, upper and lower case included: "Text" is not the choice "text".
  for (PMString const& choice : choices)
    if (choice.GetPlatformString() == *value) return true;
  return false;
}

// Checked by the core's rules, compiled once and kept, as every typed value
// is; a value that no rule can judge is refused.
bool WholeMatch(std::string const& value, char const* expression) {
  Utils<ITslMgrPrivateUtils> utils;
  if (!utils) return false;
  // The group makes both anchors hold for every alternative; without it "0|[1-9]" would be tied to
  // the start in its first half and to the end in its second. An expression ending in "|" also
  // accepts empty text: "[LMQH]|" becomes "\A(?:[LMQH]|)\z".
  TslMgrParamInfo::ValidationMap const rule{
      {std::string("\\A(?:") + expression + ")\\z", {true, PMString()}}};
  PMString refusal;
  // ValidateInput answers true when it refuses the value, hence the negation. Its message is
  // dropped, because the callers decide what the user is told.
  return !utils->ValidateInput(rule, Text(value), refusal);
}

// prefix "(" value ")" with the value as string data, or nothing for an empty value.
std::string StringOption(char const* prefix, std::string const& value) {
  // The prefix brings the spaces and the option name: " /version " with "M2" gives " /version
  // (M2)". Escaping keeps a parenthesis or backslash in the value from ending the PostScript
  // string early.
  return value.empty() ? std::string() : prefix + ("(" + mossgate::EscapePostScriptString(value) + ")");
}

ErrorCode Replace(TslMgrPatternData& data, char const* placeholder, std::string const& text, short strict = 0) {
  return data.ReplaceInTemplate(placeholder, Text(text), strict);
}

// Tells the user why the pattern is not drawn.
ErrorCode Refuse(char const* key) {
  // Returns kFailure in every case, so that a handler can show the message and stop in one
  // statement.
  PMString message(key);
  message.Translate();
  CAlert::ErrorAlert(message);
  return kFailure;
}

// The postal code of a structured carrier message: after the header and the
// two-digit year, up to the next group separator.
std::string PostalCode(std::string const& message, size_t headerEnd) {
  // In "[)>^03001^02996152382802^029840" the header ends at offset 13, the year "96" takes two
  // more characters, and the code "152382802" runs from offset 15 to the next "^029".
  size_t const start = headerEnd + 2;
  // A message that stops within or right after the year has no code. The test also keeps substr
  // from throwing on a start beyond the end.
  if (start >= message.size()) return {};
  size_t const end = message.find("^029", start);
  return message.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Mode 2 carries a numeric postal code of up to nine digits, mode 3 an
// alphanumeric one of up to six characters; the library cuts a longer code
// short without a word.
bool ModeHoldsPostalCode(std::string const& mode, std::string const& code) {
  // Any mode other than "2" is measured as mode 3, so callers pass just these two. An empty code
  // fits mode 3 but not mode 2; "152382802" fits mode 2 alone, "B1050" mode 3 alone, and ten
  // digits fit neither.
  if (mode == "2") return !code.empty() && code.size() <= 9 && code.find_first_not_of("0123456789") == std::string::npos;
  return code.size() <= 6;
}

}  // namespace

bool Stvx2DModifier::isComposite(PMString const& name) {
  for (char const* key : kComposites)
    if (name == Key(key)) return true;
  return false;
}

ErrorCode Stvx2DModifier::ModifyPattern(TslMgrPatternData& data, UIDRef const& item) {
  // Stored before a handler runs, so that the item is in place for whatever the handler calls.
  m_TargetItemRef = item;
  PMString const& name = *data.GetName();
  for (DispatchRow const& row : kDispatch) {
    if (name != Key(row.key)) continue;
    // Runs before the handler touches the template, so a refused value leaves no half-filled
    // pattern. A name without a row is never validated; it falls through to the failure at the
    // end.
    if (refuseInvalidData(data) != kSuccess) return kFailure;
    return (this->*row.handler)(data);
  }
  return kFailure;
}

void Stvx2DModifier::setVerticalScale(TslMgrPatternData& data) {
  // Turns a percentage into a factor: 150 becomes 1.5. The fallback of 100 stands for an unscaled
  // symbol, factor 1.
  PMReal const factor = GetNumericTessalyParamValue(data, Key("0xA9B00kBarcodeHeight"), PMReal(100)) / 100;
  SetValueInPostscript(factor, Text("strechfactorplaceholder"), data, nullptr);
}

// A whole number such as "4" gives " /segments 4" with its own leading space. Anything else, empty
// text included, takes the placeholder out and leaves the option unset.
ErrorCode Stvx2DModifier::setSegmentsParameter(TslMgrPatternData& data) {
  std::string number;
  std::string const value = Value(data, "0x145A00kSegmentsOptionParamName");
  std::string const text = WholeNumber(value, &number) ? " /segments " + number : std::string();
  return Replace(data, "segmentsplaceholder", text) != kSuccess ? kFailure : kSuccess;
}

// Splits one "rows,columns" value into two options. With namesShape, "12,36" gives "/rows 12" and
// "/columns 36 /format (rectangle)", while "12,12" names no shape. Text without a comma, or with
// nothing before it, empties both placeholders, so no size is prescribed.
ErrorCode Stvx2DModifier::setRowsAndColumns(TslMgrPatternData& data, PMString const& paramName, bool namesShape) {
  TslMgrParamInfo const* param = data.FindParam(paramName);
  // Without the parameter the method fails before any replacement, and both placeholders are still
  // in the template.
  if (!param) return kFailure;
  std::string const value = param->GetCurrentValue()->GetPlatformString();
  std::string rows, columns, number;
  size_t const comma = value.find(',');
  if (comma != std::string::npos && comma > 0) {
    // Each side is judged alone, so one may be written without the other. The shape test below
    // cuts off "/rows ", six characters, and "/columns ", nine, to compare the bare numbers; these
    // offsets must follow any change to the two prefixes. WholeNumber has already dropped leading
    // zeros, so "012,12" counts as square.
    if (WholeNumber(value.substr(0, comma), &number)) rows = "/rows " + number;
    if (WholeNumber(value.substr(comma + 1), &number)) columns = "/columns " + number;
    // Data Matrix looks among the square sizes unless told the shape.
    if (namesShape && !rows.empty() && !columns.empty() && rows.substr(6) != columns.substr(9))
      columns += " /format (rectangle)";
  }
  ErrorCode const result = Replace(data, "columnsplaceholder", columns);
  if (result != kSuccess) return result;
  return Replace(data, "rowsplaceholder", rows);
}

ErrorCode Stvx2DModifier::modifyGS1DatabarStackedPostscript(TslMgrPatternData& data) {
  setVerticalScale(data);
  SetDoubleValueInPostscript(Key("0xA9B00kInkSpreadName"), Text("inkSpreadValuePlaceholder"), data, 1, nullptr);
  std::string format;
  // A format outside the offered choices stops the handler before it reaches the template text.
  if (!ChoiceValue(data, "0x145A00kGS1OmniFormatOptionParamName", &format)) return kFailure;
  // Just the escaped value is put in, without option name or parentheses, so the template has to
  // supply both.
  return Replace(data, "formatplaceholder", mossgate::EscapePostScriptString(format));
}

ErrorCode Stvx2DModifier::modifyGS1ExpandedPostscript(TslMgrPatternData& data) {
  setVerticalScale(data);
  setSegmentsParameter(data);
  SetDoubleValueInPostscript(Key("0xA9B00kInkSpreadName"), Text("inkSpreadValuePlaceholder"), data, 1, nullptr);
  // Linkage is written out as true or false in either case, so the option always has a value after
  // it.
  bool const linkage = GetBoolOptionInPostscript(data, Key("0x145A00kLinkageOptionParamName"));
  return Replace(data, "linkageplaceholder", linkage ? "true" : "false");
}

// Sets segments and linkage as modifyGS1ExpandedPostscript does, but no height and no ink spread.
ErrorCode Stvx2DModifier::modifyGS1ExpandedStackedPostscript(TslMgrPatternData& data) {
  setSegmentsParameter(data);
  bool const linkage = GetBoolOptionInPostscript(data, Key("0x145A00kLinkageOptionParamName"));
  return Replace(data, "linkageplaceholder", linkage ? "true" : "false");
}

ErrorCode Stvx2DModifier::modifyPDF417Postscript(TslMgrPatternData& data) {
  ErrorCode result = SetBoolOptionInPostscript(data, Key("0x145A00kCompactParamName"), "compactplaceholder");
  // raw and parse are written as opposites: given codewords must reach the encoder untouched, so
  // parsing of caret sequences is switched off with them. With the parameter on, raw is true and
  // parse is false.
  if (data.FindParam(Key("0x145A00kUsingCodewordsParamName"))) {
    bool const raw = GetBoolOptionInPostscript(data, Key("0x145A00kUsingCodewordsParamName"));
    Replace(data, "rawplaceholder", raw ? "true" : "false", 1);
    result = Replace(data, "parseplaceholder", raw ? "false" : "true", 1);
  }
  // The option name is passed along with the number, so a level of 5 writes "/eclevel 5". The
  // prefixes here have no leading space because the PDF417 template already separates these
  // placeholders.
  SetIntegerValueInPostscript(Key("0x145A00kErrCorrectLevelParamName"), "eclevelplaceholder", data, "/eclevel ");
  SetIntegerValueInPostscript(Key("0x145A00kColumnsParamName"), "columnsplaceholder", data, "/columns ");
  SetIntegerValueInPostscript(Key("0x145A00kRowsParamName"), "rowsplaceholder", data, "/rows ");
  setVerticalScale(data);
  return result;
}

ErrorCode Stvx2DModifier::modifyMicroPDF417Postscript(TslMgrPatternData& data) {
  ErrorCode const result = setRowsAndColumns(data, Key("0x145A00kMicroPDFRowsColsParamName"));
  // In this template the placeholder stands for the entire /rowmult option. setVerticalScale would
  // put a bare factor there, so it is not called for this symbol.
  SetIntegerValueInPostscript(Key("0x145A00kRowMultiplierParamName"), "strechfactorplaceholder", data, "/rowmult ");
  return result;
}

ErrorCode Stvx2DModifier::modifyDataMatrixPostscript(TslMgrPatternData& data) {
  // The last argument asks for the rectangular shape to be named when rows and columns differ.
  setRowsAndColumns(data, Key("0x145A00kRowsColsParamName"), true);
  std::string encoding;
  if (!ChoiceValue(data, "0x145A00kDataMatrixEncodingParamName", &encoding)) return kFailure;
  Replace(data, "encodingplaceholder", mossgate::EscapePostScriptString(encoding));
  // Raw data are codewords, so the caret sequences in them are not to be parsed; every other
  // encoding keeps parsing on.
  return Replace(data, "parseplaceholder", encoding == "raw" ? "false" : "true", 1);
}

// The format is checked first because a rune restricts the data: "0" and "255" pass, while "256"
// and "007" are refused with a message. Both refusals come before the first replacement, so the
// template is still untouched then.
ErrorCode Stvx2DModifier::modifyAztecCodePostscript(TslMgrPatternData& data) {
  std::string format;
  if (!ChoiceValue(data, "0x145A00kAztecFormatOptionParamName", &format)) return kFailure;
  // The library draws a rune of the value modulo 256, and reads "1e2" as 100.
  if (format == "rune" && !WholeMatch(Value(data, "0x145A00kAztecCodeParamName"), "0|[1-9][0-9]?|1[0-9][0-9]|2[0-4][0-9]|25[0-5]"))
    return Refuse("0x145A00kAztecRuneErrorKey");
  Replace(data, "formatplaceholder", mossgate::EscapePostScriptString(format));
  SetBoolOptionInPostscript(data, Key("0x145A00kUsingBitstreamParamName"), "rawplaceholder");
  ErrorCode const result = SetBoolOptionInPostscript(data, Key("0x145A00kReaderInitParamName"), "readerinitplaceholder");
  // Unlike the PDF417 prefixes, these begin with a space, because layersplaceholder and
  // ecaddcharsplaceholder directly follow another placeholder in the template. Without it the text
  // would run together as "true/layers 4/ecaddchars 3".
  SetIntegerValueInPostscript(Key("0x145A00kErrCorrectLevelParamName"), "eclevelplaceholder", data, " /eclevel ");
  SetIntegerValueInPostscript(Key("0x145A00kErrAddCharsLevelParamName"), "ecaddcharsplaceholder", data,
                              " /ecaddchars ");
  SetIntegerValueInPostscript(Key("0x145A00kLayersParamName"), "layersplaceholder", data, " /layers ");
  return result;
}

ErrorCode Stvx2DModifier::modifyQRCodePostscript(TslMgrPatternData& data) {
  // Values from documents or scripts meet the rules here too: only a valid
  // version and level reach the encoder.
  std::string const version = Value(data, "0x145A00kVersionParamName");
  std::string const level = Value(data, "0x145A00kErrCorrectLevelParamName");
  std::string format;
  // A version, level or format that is not on offer fails without a message; a valid but
  // ill-matched combination is explained to the user below. Empty version and level pass and leave
  // their options out.
  if (!WholeMatch(version, "[1-9]|[1-3][0-9]|40|M[1-4]|") || !WholeMatch(level, "[LMQH]|") ||
      !ChoiceValue(data, "0x145A00kQRCodeFormatOptionParamName", &format))
    return kFailure;
  // A Micro QR Code has the versions M1 to M4 and no level H; the library
  // would only say that the data do not fit.
  bool const micro = format == "micro";
  // Refused are, for instance, micro with version "5", micro with level "H" and full with "M2". An
  // empty version suits both formats. Reading version[0] relies on the test for empty text before
  // it.
  if ((micro && (level == "H" || (!version.empty() && version[0] != 'M'))) ||
      (!micro && !version.empty() && version[0] == 'M'))
    return Refuse("0x145A00kQRFormatVersionLevelError");
  // Replacements start after the last check, so a refusal leaves the template as it was.
  Replace(data, "versionplaceholder", StringOption(" /version ", version));
  Replace(data, "eclevelplaceholder", StringOption(" /eclevel ", level));
  Replace(data, "formatplaceholder", mossgate::EscapePostScriptString(format));
  SetBoolOptionInPostscript(data, Key("0x145A00kUsingBitstreamParamName"), "rawplaceholder");
  return kSuccess;
}

// Settles the mode from the parameter and the data together. With a structured carrier header the
// postal code has to fit mode 2 or 3; without one the given mode is passed on, or the option is
// left out when it is empty.
ErrorCode Stvx2DModifier::modifyMaxiCodePostscript(TslMgrPatternData& data) {
  PMString const modeName = Key("0x145A00kMaxiCodeModeParamName");
  std::string mode = Value(data, "0x145A00kMaxiCodeModeParamName");
  std::string const message = Value(data, "0x145A00kMaxiCodeParamName");
  boost::smatch header;
  static boost::regex const kStructuredHeader("\\[\\)>\\^03001\\^029");
  // A search, not a full match: the header is found wherever it stands in the message, so the
  // position of the match is added to its length to find the year that follows.
  bool const structured = boost::regex_search(message, header, kStructuredHeader);
  if (structured) {
    std::string number;
    if (!mode.empty() && !WholeNumber(mode, &number)) return kFailure;
    std::string const code = PostalCode(message, size_t(header.position(std::size_t(0)) + header.length(0)));
    // A missing mode, or one such as 4 that has no place for a postal code, is replaced: 2 when
    // the code is numeric with up to nine digits, otherwise 3. A given 2 or 3 is kept, even if the
    // other would fit the code better.
    if (mode.empty() || (number != "2" && number != "3"))
      mode = ModeHoldsPostalCode("2", code) ? "2" : "3";
    else
      mode = number;
    // Catches a chosen mode as well as a given one. Ten digits fall to mode 3 above and are
    // refused here, and "152382802" is refused when the user asked for mode 3.
    if (!ModeHoldsPostalCode(mode, code)) return Refuse("0x145A00kMaxiCodePostalCodeError");
    // The mode may have been chosen here, so it is written back to the parameter to agree with
    // what is drawn.
    data.SetParam(modeName, Text(mode), nullptr);
  } else if (!mode.empty()) {
    std::string number;
    // A mode that is not a whole number fails; otherwise its plain form is used, "04" as "4".
    if (!WholeNumber(mode, &number)) return kFailure;
    mode = number;
  }
  Replace(data, "modeplaceholder", mode.empty() ? std::string() : " /mode " + mode);
  return kSuccess;
}

ErrorCode Stvx2DModifier::modifyGS1CompositePostscript(TslMgrPatternData& data) {
  std::string version;
  if (!ChoiceValue(data, "0x145A001kCcVserionParamName", &version)) return kFailure;
  // An empty version leaves /ccversion out altogether instead of passing an empty string to the
  // encoder.
  Replace(data, "ccversionplaceholder", StringOption(" /ccversion ", version));
  return kSuccess;
}

ErrorCode Stvx2DModifier::modifyExpandedStackedCompositePostscript(TslMgrPatternData& data) {
  // The version check comes first, so a refused version stops the work before the segments are
  // written.
  if (modifyGS1CompositePostscript(data) != kSuccess) return kFailure;
  return setSegmentsParameter(data);
}

ErrorCode Stvx2DModifier::modifyGS1DataMatrixPostscript(TslMgrPatternData& data) {
  // Rows and columns are the sole options filled in here; unlike modifyDataMatrixPostscript, no
  // encoding or parse value is set.
  return setRowsAndColumns(data, Key("0x145A00kRowsColsParamName"), true);
}

ErrorCode Stvx2DModifier::modifyCodeOnePostscript(TslMgrPatternData& data) {
  std::string version;
  // The value is compared with the choices while it is still a key; after translation it would no
  // longer match them.
  if (!ChoiceValue(data, "0x145A00kVersionParamName", &version)) return kFailure;
  // The choices are string keys whose texts are the encoder's version names.
  PMString name = Key(version.c_str());
  name.Translate();
  // The untranslated value decides whether there is a version at all, so the empty choice leaves
  // the option out whatever Translate makes of an empty key.
  return Replace(data, "versionplaceholder", StringOption(" /version ", version.empty() ? "" : name.GetPlatformString()));
}

ErrorCode Stvx2DModifier::modify2DFontBarcodeInPostscript(TslMgrPatternData& data) {
  // The offset of 3 is taken off the stored position, so a position of 10 is set as 7, and the
  // fallback of 0 as -3.
  PMReal const y = GetNumericTessalyParamValue(data, Key("0xA9B00kBarcodeFontYPosition"), PMReal(0)) - 3;
  TslMgrFontUtils().SetFontYPosition(data, y);
  SetBoolOptionInPostscript(Key("0xA9B00kWhitespaceOption"), Text("kWhitespaceBarcodePlaceholder"),
                            Text("/guardwhitespace true"), data, 0);
  if (ErrorCode const r = SetAltText(data); r != kSuccess) return r;
  // Remembered because a font that cannot be set matters below only when the symbol shows its
  // text.
  bool const withText = SetBoolOptionInPostscript(Key("0xA9B00kIncludeTextOption"), Text("textincludeoption"),
                                                  Text("/includetext true"), data, 0);
  PMString family;
  ErrorCode result = kSuccess;
  // withText is tested last on purpose of order: the font call before it must run even without
  // text, since it fills placeholders. Moving withText to the front would skip that call for
  // symbols without text.
  if (GetStringTessalyParamValue(data, Key("0xA9B00kBarcodeFont"), family) == kSuccess &&
      SetFontAndStyleInPostscript(data, m_LastFontName, family, Key("0xA9B00kBarcodeFont"),
                                  Key("0xA9B00kBarcodeFontStyle"), Text("barcodeFontPlaceholder"),
                                  Text("barcodeDocumentNeededResources1Placeholder")) == kFailure && withText)
    result = kFailure;
  // Without a font the resources line is empty: a bare placeholder word
  // would break the EPS.
  Replace(data, "barcodeDocumentNeededResources1Placeholder", "");
  // A font failure is reported only now, after the resources placeholder has been emptied. That
  // replacement has to follow the font call, which looks for the same placeholder.
  return result;
}
