// The GS1 symbols: DataBar Stacked, Expanded and Expanded Stacked, the seven
// DataBar and GS1-128 composites (one common row), GS1 DataMatrix and the
// EAN and UPC composites, which also draw human-readable text.
#include <string>

#include "barcodebase/BarcodePatternRow.h"
#include "barcodes2d/Stvx2DCatalogue.h"
#include "barcodes2d/Stvx2DGS1Data.h"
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
using R = BarcodeParamRow;
using stvx2d::GS1Form;
using stvx2d::GS1Rule;
using stvx2d::kColor;
using stvx2d::Matrix;

// Serves the linear data of every DataBar symbol here and, through the common composite builder,
// of the GS1-128 composite too.
constexpr char kDataBarDataError[] = "0x145A00kDatabarStackedInvalidEntry";
constexpr char kGS1DataError[] = "0x145A00kCompositeDataInvalidEntry";

// Puts the form's pattern behind the caller's error key. The pattern covers only the shape; a
// wrong check digit passes it and is caught by IsValidGS1Data.
ParamRule FormRule(GS1Form form, char const* errorKey) { return {GS1Rule(form), true, errorKey}; }

// The data of a DataBar symbol: at most 500 characters, digits and
// parentheses only, and GS1 data of its form.
BarcodeParamRow DataBarData(char const* key, char const* value, std::vector<ParamRule> rules) {
  // The row keeps the key and value as plain pointers, so both must outlive it; the callers pass
  // literals. A minimum of 0 does not make empty data valid: no rule passed in here matches an
  // empty string.
  return {.key = key, .value = value, .maxChars = 500, .minChars = 0, .rules = std::move(rules),
          .baseRule = &P::addRssValidation};
}

// Shares its key with kStackedSegments but has no rule for even counts: 3 is within range here and
// refused there. Only the unstacked Expanded symbol uses it.
BarcodeParamRow const kSegments{
    .kind = R::kInteger, .key = "0x145A00kSegmentsOptionParamName", .widgetFlags = kWidgetFlagsOptional, .lowest = 1,
    .highest = 255};
// The stacked symbols draw garbled separators for an odd count: the library
// takes even counts from 2 to 22.
BarcodeParamRow const kStackedSegments{.kind = R::kInteger,
                                       .key = "0x145A00kSegmentsOptionParamName",
                                       .widgetFlags = kWidgetFlagsOptional,
                                       .rules = {{"^([2468]|1[02468]|2[02])?$", true, "0x145A00kStackedSegmentsErrorKey"}},
                                       .lowest = 2,
                                       .highest = 22};
// Both rows that carry this parameter have "/linkage linkageplaceholder" in their template; a
// template without that placeholder has no use for it.
BarcodeParamRow const kLinkage{.kind = R::kBool, .key = "0x145A00kLinkageOptionParamName"};
// A height of nothing draws no bars.
BarcodeParamRow const kHeight{.kind = R::kPercentage, .key = "0xA9B00kBarcodeHeight", .defaultValue = 100, .lowest = 1,
     .highest = mossgate::kBarcodeHeightHighest};
BarcodeParamRow const kInkSpread{.kind = R::kInkSpread, .key = "0xA9B00kInkSpreadName"};

// The row copies kHeight and kInkSpread, so they must be defined above it: objects of one source
// file are initialised from top to bottom. The same holds for the other rows. The default has 13
// digits, which the GTIN form accepts without a check digit.
BarcodePatternRow const kDataBarStacked{
    stvx2d::kDataBarStacked,
    // The carried release ignores /inkspread here: the stacked formats are
    // drawn as a matrix.
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenLinear), ProviderText(&P::m_RenMatrix),
            Section("ENCODER databaromni")},
           " /inkspread inkSpreadValuePlaceholder /height strechfactorplaceholder /format (formatplaceholder)  >> def "
           "opts  /databaromni"),
    {DataBarData("0x145A00kRSS14StackedParamName", "(01)0123456789012",
                 {{"^\\(01\\)\\d{13,14}$", true, kDataBarDataError}, FormRule(GS1Form::kGTIN, kDataBarDataError)}),
     {.kind = R::kChoice,
      .key = "0x145A00kGS1OmniFormatOptionParamName",
      .value = "stacked",
      .choices = {"stacked", "stackedomni"}},
     kHeight,
     kInkSpread,
     kColor}};

// The call after opts names the encoder of the last section. In the default, the last digit of
// 3103 gives the number of decimals, so 001750 stands for 1.750 kg.
BarcodePatternRow const kDataBarExpanded{
    stvx2d::kDataBarExpanded,
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenLinear), ProviderText(&P::m_RenMatrix),
            Section("ENCODER databarexpanded")},
           " /inkspread inkSpreadValuePlaceholder /height strechfactorplaceholder segmentsplaceholder /linkage "
           "linkageplaceholder >> def opts  /databarexpanded"),
    // A GTIN with its check digit and a net weight in kilograms.
    {DataBarData("0x145A00kRSS14ExpandedParamName", "(01)12345678901231(3103)001750",
                 {FormRule(GS1Form::kElementString, kDataBarDataError)}),
     kSegments,
     kLinkage,
     kHeight,
     kInkSpread,
     kColor}};

// Carries the plain Expanded encoder ahead of the stacked one, which builds on it. Height and ink
// spread have neither a placeholder in this template nor a parameter in the list; a change to one
// needs the other.
BarcodePatternRow const kExpandedStacked{
    stvx2d::kExpandedStacked,
    // The carried release ignores /parse here.
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenLinear), ProviderText(&P::m_RenMatrix),
            Section("ENCODER databarexpanded"), Section("ENCODER databarexpandedstacked")},
           " segmentsplaceholder /linkage linkageplaceholder /parse true  >> def opts  /databarexpandedstacked"),
    {DataBarData("0x145A001kdatabarexpandedstackedParamName", "(01)95012345678903(3103)000123",
                 {FormRule(GS1Form::kElementString, kDataBarDataError)}),
     kStackedSegments,
     kLinkage,
     kColor}};

// Does not go through DataBarData, whose base rule admits digits and parentheses only: the batch
// number ABCD1234 in the default has letters. One rows-and-columns parameter stands for the two
// placeholders at the start of the options.
BarcodePatternRow const kGS1DataMatrix{
    stvx2d::kGS1DataMatrix,
    Matrix({ProviderText(&P::m_Header), ProviderText(&P::m_RenMatrix), Section("ENCODER datamatrix"),
            Section("ENCODER gs1datamatrix")},
           "rowsplaceholder columnsplaceholder  >> def opts  /gs1datamatrix"),
    {{.key = "0x145A001kgs1datamatrixParamName",
      .value = "(01)03453120000011(17)120508(10)ABCD1234(410)9501101020917",
      .rules = {{"^\\(\\d+\\).+$", true, kGS1DataError}, FormRule(GS1Form::kElementString, kGS1DataError)}},
     stvx2d::RowsColumnsParam("0x145A00kRowsColsParamName", "0x145A00kInvalRowsColsErrorKey"),
     kColor}};

// The composite component's data, joined to the linear data by the modifier.
BarcodeParamRow CompositeData(char const* value) {
  // The first rule only asks for a bracketed number with something after it, so "(01)123" passes
  // it; the form's rule then refuses that value, because (01) takes 14 digits. There is no
  // digits-only base rule, since defaults such as "(99)1234-abcd" contain letters.
  return {.key = "0x145A001kCompositeDataParamName",
          .value = value,
          .rules = {{"^\\(\\d+\\).+$", true, kGS1DataError}, FormRule(GS1Form::kElementString, kGS1DataError)}};
}

// Goes with ccversionplaceholder, which stands in the template of getGS1CompositePattern; the EAN
// and UPC composites have neither.
BarcodeParamRow const kCompositeVersion{
    .kind = R::kChoice, .key = "0x145A001kCcVserionParamName", .choices = {"", "a", "b", "c"}};

// Looser than the limited form: it lets a GTIN begin with any digit, and the FormRule that follows
// it narrows that to 0 or 1.
constexpr char kGTINDataRule[] = "^\\(01\\)\\d{13,14}$";
constexpr char kAnyDataRule[] = "^\\(\\d+\\).+$";
// Begins with 0 and ends in its right check digit, 4, so this one default satisfies both the GTIN
// and the Limited form and can serve all four GTIN composites.
constexpr char kOmniData[] = "(01)03612345678904";
constexpr char kExpandedData[] = "(01)93712345678904(3103)001234";

// The EAN and UPC composites differ only in these.
struct RetailCompositeRow {
  char const* name;
  // A piece and not a section name, because EAN-13 comes from a provider member while the other
  // three are cut from the library by name.
  TemplatePiece primary;  // the linear symbol's encoder
  char const* section;    // the composite encoder
  // Written with its slash, since it is appended to the template unchanged, right after opts.
  char const* call;       // "/" and its name
  char const* dataKey;
  char const* defaultData;
  // Covers the linear data alone; the composite data has its own rules from CompositeData.
  char const* dataRule;
  char const* dataError;
  char const* compositeDefault;
};

BarcodePatternRow RetailComposite(RetailCompositeRow const& r) {
  // The EAN-2 and EAN-5 encoders are carried for the optional add-on that the data rules allow
  // after a space. The primary encoder comes before the composite one that builds on it. The row
  // borrows the pointers in r, so r's texts must live until the pattern is built.
  return {r.name,
          Matrix({ProviderText(&P::m_Header), Literal("barcodeDocumentNeededResources1Placeholder"), Literal("\n"),
                  ProviderText(&P::m_RenLinear), ProviderText(&P::m_RenMatrix), ProviderText(&P::m_CompositeSegments),
                  ProviderText(&P::m_EAN2), ProviderText(&P::m_EAN5), r.primary, Section(r.section)},
                 {Literal(" kWhitespaceBarcodePlaceholder textincludeoption alttextoption  /textfont "
                          "(barcodeFontPlaceholder) /textsize ~!~8 barcodeFontYPosPlaceholder >> def opts "),
                  Literal(r.call)}),
          {{.key = r.dataKey, .value = r.defaultData, .rules = {{r.dataRule, true, r.dataError}}},
           CompositeData(r.compositeDefault),
           {.kind = R::kAltText},
           {.kind = R::kBool, .key = "0xA9B00kIncludeTextOption", .on = true},
           {.kind = R::kBool, .key = "0xA9B00kWhitespaceOption"},
           {.kind = R::kFixedFontBlock, .minimum = 6, .maximum = 18},
           kColor}};
}

// Takes 12 digits, or 13 with the check digit, then optionally a space and an add-on of two or
// five digits: "100000000000 12" matches, "100000000000 123" does not.
RetailCompositeRow const kEAN13Composite{stvx2d::kEAN13Composite, ProviderText(&P::m_EAN13),
                                         "ENCODER ean13composite", "/ean13composite", "0xA9B00kEAN13ParamName",
                                         "100000000000", "^[0-9]{12,13}(\\ ([0-9]{5}|[0-9]{2}))?$",
                                         "0xA9B00kEan13InvalidEntry", "(99)1234-abcd"};
// The default has all eight digits: 1234567 gives the check digit 0.
RetailCompositeRow const kEAN8Composite{stvx2d::kEAN8Composite, Section("ENCODER ean8"), "ENCODER ean8composite",
                                        "/ean8composite", "0xA9B00kEAN8ParamName", "12345670",
                                        "^[0-9]{7,8}(\\ ([0-9]{5}|[0-9]{2}))?$", "0xA9B00kEan8InvalidEntry",
                                        "(21)A12345678"};
// The default has 11 digits, the shorter of the two lengths its rule takes, so it comes without a
// check digit.
RetailCompositeRow const kUPCAComposite{stvx2d::kUPCAComposite, Section("ENCODER upca"), "ENCODER upcacomposite",
                                        "/upcacomposite", "0xA9B00kUPCAParamName", "01600033610",
                                        "^[0-9]{11,12}(\\ ([0-9]{5}|[0-9]{2}))?$", "0xA9B00kUPCAInvalidEntry",
                                        "(99)1234-abcd"};
RetailCompositeRow const kUPCEComposite{stvx2d::kUPCEComposite, Section("ENCODER upce"), "ENCODER upcecomposite",
                                        "/upcecomposite", "0xA9B00kUPCEParamName", "0121230",
                                        "^[0-9]{7,8}(\\ ([0-9]{5}|[0-9]{2}))?$", "0xA9B00kUPCEInvalidEntry",
                                        "(15)021231"};

// One DataBar or GS1-128 composite: the word of its name keys, its encoders
// in library order (the last draws the symbol), its data and whether it
// takes segments.
struct CompositeTableRow {
  // Compared exactly with the word FromTable is given, and also the middle of both name keys, so
  // it must match the catalogue's spelling, as in "GS1128composite" with its capitals.
  char const* word;
  // Without the "ENCODER " prefix, which the common builder adds. Must not be empty, because
  // FromTable takes the last entry as the encoder to call.
  std::vector<char const*> encoders;
  char const* defaultData;
  char const* dataRule;
  // Decides the second, stricter rule on the linear data; dataRule is the first.
  GS1Form form;
  bool withSegments;
};

// Only the expanded stacked composite takes segments. The GS1-128 default is an (00) value of 18
// digits whose last, 0, is the check digit of the 17 before it.
std::vector<CompositeTableRow> const kComposites = {
    {"databaromnicomposite", {"databaromni", "databaromnicomposite"}, kOmniData, kGTINDataRule, GS1Form::kGTIN, false},
    {"databarstackedcomposite", {"databaromni", "databarstacked", "databarstackedcomposite"}, kOmniData,
     kGTINDataRule, GS1Form::kGTIN, false},
    {"databartruncatedcomposite", {"databaromni", "databartruncated", "databartruncatedcomposite"}, kOmniData,
     kGTINDataRule, GS1Form::kGTIN, false},
    // The release refuses a Limited GTIN that begins with neither 0 nor 1.
    {"databarlimitedcomposite", {"databarlimited", "databarlimitedcomposite"}, kOmniData, kGTINDataRule,
     GS1Form::kLimitedGTIN, false},
    {"databarexpandedcomposite", {"databarexpanded", "databarexpandedcomposite"}, kExpandedData, kAnyDataRule,
     GS1Form::kElementString, false},
    {"databarexpandedstackedcomposite", {"databarexpanded", "databarexpandedstacked", "databarexpandedstackedcomposite"},
     kExpandedData, kAnyDataRule, GS1Form::kElementString, true},
    {"GS1128composite", {"code128", "gs1-128", "gs1-128composite"}, "(00)030123456789012340", kAnyDataRule,
     GS1Form::kElementString, false},
};

// Key("GS1128composite", "ParamName") gives "0x145A001kGS1128compositeParamName".
std::string Key(char const* word, char const* ending) { return std::string("0x145A001k") + word + ending; }

// A composite builder hands its row of the table to the common builder.
TslMgrPatternData FromTable(Stvx2DPatternProvider const& provider, char const* word) {
  for (CompositeTableRow const& c : kComposites) {
    // Compared as std::string, because == on two char pointers would compare addresses and not
    // letters.
    if (std::string(c.word) != word) continue;
    std::vector<std::string> const encoders(c.encoders.begin(), c.encoders.end());
    // The default data is marked as not translatable, unlike the two names before it, which are
    // keys.
    return provider.getGS1CompositePattern(encoders, encoders.back(), PMString(Key(word, "PatternName")),
                                           PMString(Key(word, "ParamName")),
                                           PMString(c.defaultData, PMString::kNotTranslatable), c.dataRule, c.form,
                                           c.withSegments ? 1 : 0);
  }
  // Reached only for a word without a row; the seven builders below all pass words that are in the
  // table.
  return TslMgrPatternData(std::string());
}

}  // namespace

// Turns one set of composite data into a temporary pattern row and builds it. The template is put
// together by hand here, not by Matrix, because the number of encoder sections varies and the
// segments option comes and goes.
TslMgrPatternData Stvx2DPatternProvider::getGS1CompositePattern(std::vector<std::string> const& encoders,
                                                                std::string const& encoder,
                                                                PMString const& patternName,
                                                                PMString const& dataParamName,
                                                                PMString const& defaultData,
                                                                std::string const& dataRule, GS1Form form,
                                                                short withSegments) const {
  // The row's texts point into these, which outlive the build.
  std::vector<std::string> sections;
  // All names are added before the first c_str() is taken below: a growing vector moves its
  // strings, and pointers taken earlier would dangle.
  for (std::string const& name : encoders) sections.push_back("ENCODER " + name);
  // Held in named strings because the row keeps only pointers; c_str() of a temporary would be
  // invalid by the time the row is built.
  std::string const name = patternName.GetPlatformString(), dataKey = dataParamName.GetPlatformString();
  std::string const data = defaultData.GetPlatformString(), call = " /" + encoder;

  std::vector<TemplatePiece> pieces{ProviderText(&P::m_Header), ProviderText(&P::m_RenLinear),
                                    ProviderText(&P::m_CompositeSegments)};
  // Keeps the order of the table, so each encoder is defined after the ones it builds on.
  for (std::string const& section : sections) pieces.push_back(Section(section.c_str()));
  // Opens the options dictionary that " >> def opts " closes further down; every option has to be
  // added between the two.
  pieces.push_back(Literal("translateXplaceholder translateYplaceholder moveto <~!~1> /opts << "));
  if (withSegments) pieces.push_back(Literal(" segmentsplaceholder"));
  // For the GS1-128 composite this ends in " >> def opts  /gs1-128composite", so the data and the
  // options are on the PostScript stack ahead of the encoder's name.
  for (char const* text : {"ccversionplaceholder", " >> def opts ", call.c_str()}) pieces.push_back(Literal(text));
  pieces.push_back(ProviderText(&P::m_ResourceCall));

  // The linear data gets a plain row without DataBarData's limit of 500 characters and its
  // digits-only base rule, so the GS1-128 composite can carry letters.
  BarcodePatternRow row{name.c_str(), std::move(pieces),
                        {{.key = dataKey.c_str(),
                          .value = data.c_str(),
                          .rules = {{dataRule, true, kDataBarDataError}, FormRule(form, kDataBarDataError)}},
                         CompositeData("(11)990102")}};
  // Added under the same condition as segmentsplaceholder above; the two must stay together. The
  // parameters end up as data, composite data, segments if taken, version and colour.
  if (withSegments) row.params.push_back(kStackedSegments);
  row.params.push_back(kCompositeVersion);
  row.params.push_back(kColor);
  // Must run before the function returns, while the local strings that the row points into still
  // exist.
  return mossgate::BuildBarcodePattern(*this, row);
}

// Builds the stacked row, whose format choices are stacked and stackedomni.
TslMgrPatternData Stvx2DPatternProvider::getGS1DatabarOmnidirectional() const {
  return mossgate::BuildBarcodePattern(*this, kDataBarStacked);
}
TslMgrPatternData Stvx2DPatternProvider::getGS1DatabarExpanded() const {
  return mossgate::BuildBarcodePattern(*this, kDataBarExpanded);
}
TslMgrPatternData Stvx2DPatternProvider::getGS1DatabarExpandedStacked() const {
  return mossgate::BuildBarcodePattern(*this, kExpandedStacked);
}
TslMgrPatternData Stvx2DPatternProvider::getGS1DatabarOmniComposite() const {
  return FromTable(*this, "databaromnicomposite");
}
TslMgrPatternData Stvx2DPatternProvider::getGS1DatabarStackedComposite() const {
  return FromTable(*this, "databarstackedcomposite");
}
TslMgrPatternData Stvx2DPatternProvider::getGS1DatabarTruncatedComposite() const {
  return FromTable(*this, "databartruncatedcomposite");
}
// The one composite checked against the Limited form, so its GTIN must begin with 0 or 1.
TslMgrPatternData Stvx2DPatternProvider::getGS1DatabarLimitedComposite() const {
  return FromTable(*this, "databarlimitedcomposite");
}
TslMgrPatternData Stvx2DPatternProvider::getGS1DatabarExpandedComposite() const {
  return FromTable(*this, "databarexpandedcomposite");
}
TslMgrPatternData Stvx2DPatternProvider::getGS1DatabarExpandedStackedComposite() const {
  return FromTable(*this, "databarexpandedstackedcomposite");
}
TslMgrPatternData Stvx2DPatternProvider::getGS1_128Composite() const { return FromTable(*this, "GS1128composite"); }
// Builds plain GS1 DataMatrix: the row has one data parameter and no composite component.
TslMgrPatternData Stvx2DPatternProvider::getGS1DataMatrixComposite() const {
  return mossgate::BuildBarcodePattern(*this, kGS1DataMatrix);
}
TslMgrPatternData Stvx2DPatternProvider::getEAN13Composite() const {
  // The row is a temporary that lives to the end of this statement, long enough for the build; its
  // texts are literals that stay valid. The three builders below work the same way.
  return mossgate::BuildBarcodePattern(*this, RetailComposite(kEAN13Composite));
}
TslMgrPatternData Stvx2DPatternProvider::getEAN8Composite() const {
  return mossgate::BuildBarcodePattern(*this, RetailComposite(kEAN8Composite));
}
TslMgrPatternData Stvx2DPatternProvider::getUPCAComposite() const {
  return mossgate::BuildBarcodePattern(*this, RetailComposite(kUPCAComposite));
}
TslMgrPatternData Stvx2DPatternProvider::getUPCEComposite() const {
  return mossgate::BuildBarcodePattern(*this, RetailComposite(kUPCEComposite));
}
