// One stored record at a time through the core's conversions: what each older
// form becomes in the form that today's readers take.
#include "tests/core/convert/ConvertEnvironment.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/TslMgrID.h"

namespace convert_test {
namespace {

// Equals the default chunks of OldPattern joined together. It has to stand before the table of
// cases, whose rows copy it while the file's constants are initialized in order.
const std::string kTemplate = "%!PS-Adobe-3.0 EPSF-3.0\n% stored template\n";

struct RecordCase {
  const char* name;
  Format format;
  bool preset;
  OldPattern input;
  Converted expected;
};
// Makes GoogleTest print a failing case by its name.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

// The version defaults to 2.0 because page item records come out as 2.0 even when they went in as
// 1.0, 1.1, 1.3 or 1.5. The preset row passes its own version.
Converted Expected(const char* name, bool inFileName, std::vector<ConvertedParam> params, int32 major = 2,
                   int32 minor = 0, std::string templateText = kTemplate) {
  Converted c;
  c.major = major;
  c.minor = minor;
  c.file = "/old/cache/pattern.eps";
  c.name = name;
  // The writers store the same text as template and working text, so both are expected to be
  // equal.
  c.templateText = c.workingText = templateText;
  c.linked = true;
  c.width = 144;
  c.height = 72;
  c.valuesInFileName = inFileName;
  // Only parameter 1, the barcode's data, is listed. In the EAN-13 row Include Text is parameter 2
  // and stays out.
  if (inFileName) c.fileNameParams = {1};
  c.params = std::move(params);
  return c;
}

// File, size, link and template keep the defaults of OldPattern, which Expected repeats; a change
// to those defaults has to be made there too.
OldPattern Pattern(int32 major, int32 minor, const char* name, std::vector<OldParam> params) {
  OldPattern p;
  p.major = major;
  p.minor = minor;
  p.name = name;
  p.params = std::move(params);
  return p;
}

// Expected parameters carry string keys where the input has English names. In the 1.1 Crosses row
// the colour "0 0 0 1" has seven characters but its maxChars is 3, so the parameter stays and its
// value comes out empty.
const RecordCase kRecordCases[] = {
    {"Code128_combined_name_three_chunks_params_sorted", Format::k1_3, false,
     [] {
       // Parameter 2 is stored before parameter 1, and the expected list has them in order of
       // number. The limits, widget flags and choices belong to the 1.3 form and have no place in
       // the result.
       OldPattern p = Pattern(1, 3, "Barcode Code-128 and UCC-EAN-128",
                              {{"Barcode Height", 4, "80", 2, 10, 200, 28},
                               {"Code-128", 11, "ABC-123", 1, 0, 0, -36, 48, 1, {"A", "B", "C"}}});
       // The second line is split across two chunks, so the result equals kTemplate only if the
       // chunks are joined with nothing between them.
       p.templateChunks = {"%!PS-Adobe-3.0 EPSF-3.0\n", "% stored ", "template\n"};
       return p;
     }(),
     Expected("Barcode Code-128", true,
              {{"0xA9B00kCode128ParamName", "ABC-123", 1, 11}, {"0xA9B00kBarcodeHeight", "80", 2, 4}})},
    {"ITF_combined_name", Format::k1_3, false,
     Pattern(1, 3, "Barcode Interleaved 2 of 5 and ITF-14", {{"Interleaved 2 Of 5", 11, "1234", 1}}),
     Expected("Barcode Interleaved 2 of 5", true, {{"0xA9B00kInterleaved2of5ParamName", "1234", 1, 11}})},
    // Data version 1.1 stored the decimal shift but not the later unused text.
    {"Crosses_of_data_version_1_1_value_beyond_its_limit_dropped", Format::k1_3, false,
     Pattern(1, 1, "Crosses",
             {{"Cross Size", 5, "12", 1, 1, 100}, {"Stroke Color", 7, "0 0 0 1", 2, 0, 0, -1, 3}}),
     Expected("Crosses", false, {{"0xA9B00kTslMgrCrossSizeKey", "12", 1, 5}, {"0xA9B00kTslMgrStrokeColorKey", "", 2, 7}})},
    {"Crosses_of_data_version_1_0", Format::k1_3, false, Pattern(1, 0, "Crosses", {{"Cross Size", 5, "12", 1}}),
     Expected("Crosses", false, {{"0xA9B00kTslMgrCrossSizeKey", "12", 1, 5}})},
    {"EAN13_values_in_file_name", Format::k2_0, false,
     Pattern(2, 0, "Barcode EAN-13", {{"EAN-13", 11, "590123412345", 1}, {"Include Text", 12, "true", 2}}),
     Expected("Barcode EAN-13", true,
              {{"0xA9B00kEAN13ParamName", "590123412345", 1, 11}, {"0xA9B00kIncludeTextOption", "true", 2, 12}})},
    // The old four-number colour gets its operator when the parameter is read at 2.0.
    {"decorative_pattern_old_colour", Format::k2_0, false,
     Pattern(2, 0, "Random Lines", {{"Stroke Color", 7, "0 1 1 0", 1}}),
     Expected("Random Lines", false, {{"0xA9B00kTslMgrStrokeColorKey", "0 1 1 0 setcmykcolor", 1, 7}})},
    {"AusPost_not_in_file_name", Format::k2_0, false,
     Pattern(2, 0, "Barcode AusPost", {{"AusPost", 11, "5956439111ABA 9", 1}}),
     Expected("Barcode AusPost", false, {{"0xA9B00kAusPostParamName", "5956439111ABA 9", 1, 11}})},
    {"page_item_of_data_version_1_5_written_as_2_0", Format::k2_0, false,
     Pattern(1, 5, "Crosses", {{"Cross Size", 5, "12", 1}}),
     Expected("Crosses", false, {{"0xA9B00kTslMgrCrossSizeKey", "12", 1, 5}})},
    {"preset_keeps_its_data_version", Format::k2_0, true,
     Pattern(2, 3, "Barcode EAN-13", {{"EAN-13", 11, "590123412345", 1}}),
     [] {
       // The version stays 2.3, unlike the page item of version 1.5 above, which becomes 2.0.
       Converted c = Expected("Barcode EAN-13", true, {{"0xA9B00kEAN13ParamName", "590123412345", 1, 11}}, 2, 3);
       c.presetName = "Shop labels";
       return c;
     }()},
};

class RecordConversion : public ConvertTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordConversion, BecomesTheCurrentForm) {
  const RecordCase& c = GetParam();
  // A preset row uses the 2.0 form whatever its format says, because the writer has no 1.3 form
  // for presets.
  Bytes record = c.preset ? PresetRecord2_0("Shop labels", c.input)
                 : c.format == Format::k1_3 ? PageItemRecord1_3(c.input)
                                            : PageItemRecord2_0(c.input);
  ImplementationID impl = c.preset ? kTslMgrPresetPersistImpl : kTslMgrDataPersistImpl;
  ASSERT_TRUE(RunConversions(impl, c.format, &record));
  // The expected value has whole set, so bytes left over or a read past the end fail here even
  // when every field matches.
  EXPECT_EQ(ReadConverted(record, c.preset), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Records, RecordConversion, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConvertTest, EmptyRecordsGiveNoOutputAndOthersAreNotConverted) {
  for (ImplementationID impl : {kTslMgrDataPersistImpl, kTslMgrPresetPersistImpl})
    for (Format f : {Format::k1_3, Format::k2_0}) {
      Bytes record;
      // An empty record counts as converted and not as dropped: the call returns true and the
      // bytes stay empty.
      EXPECT_TRUE(RunConversions(impl, f, &record));
      EXPECT_TRUE(record.empty());
    }
  // The barcode options and the preset table keep their records as stored.
  Bytes options{1, 2, 3, 4};
  // Starting from 1.3 offers this record to every conversion, so unchanged bytes show that none of
  // them altered it.
  EXPECT_TRUE(RunConversions(kTslMgrBarCodeOptionsImpl, Format::k1_3, &options));
  EXPECT_EQ(options, (Bytes{1, 2, 3, 4}));
}

// The names release 2.0 stored for the barcodes whose data went into the file
// name are the English texts of their keys, both in the string tables and in
// the table of old names.
TEST_F(ConvertTest, EveryBarcodeOf2_0IsKnownByItsEnglishName) {
  // Barcode AusPost is absent because its values are not expected in the file name, as its row in
  // the table above shows.
  const char* const keys[] = {
      "0xA9B001kEAN13PatternName",  "0xA9B001kEAN8PatternName",   "0xA9B001kEAN2PatternName",
      "0xA9B001kEAN5PatternName",   "0xA9B001kISBNPatternName",   "0xA9B001kISSNPatternName",
      "0xA9B001kUPCEPatternName",   "0xA9B001kUPCAPatternName",   "0xA9B001kPlesseyPatternName",
      "0xA9B001kMSIPatternName",    "0xA9B001kPostnetPatternName", "0xA9B001kCode2Of5PatternName",
      "0xA9B001kRationalizedCodabarPatternName", "0xA9B001kCode39PatternName",
      "0xA9B001kCode93PatternName", "0xA9B001kCode11PatternName", "0xA9B001kCode128PatternName",
      "0xA9B001kRoyalMailPatternName", "0xA9B001kInterleaved2of5PatternName",
      "0xA9B001kITF14PatternName",  "0xA9B001kKixPatternName",    "0xA9B001kFIMPatternName"};
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_TRUE(utils);
  for (const char* key : keys) {
    PMString english(key);
    english.Translate();
    // A key without a text would stay as it is, and the way back from it would then prove nothing.
    ASSERT_NE(english.GetUTF8String(), key) << key << " has no English text";
    // Built afresh from the plain text, so that nothing but the English name can lead back to the
    // key.
    PMString back(english.GetUTF8String(), PMString::kTranslated);
    utils->ConvertPatternOrParamName(back);
    EXPECT_EQ(back.GetUTF8String(), key) << english.GetUTF8String();
    // The record has no parameters, so the flag checked below can come only from the pattern's
    // name.
    Bytes record = PageItemRecord2_0(Pattern(2, 0, english.GetUTF8String().c_str(), {}));
    ASSERT_TRUE(RunConversions(kTslMgrDataPersistImpl, Format::k2_0, &record));
    EXPECT_TRUE(ReadConverted(record, false).valuesInFileName) << english.GetUTF8String();
  }
}

}  // namespace
}  // namespace convert_test
