// Records of older data versions brought up to their provider's current pattern.
// The fake provider's patterns have the template "% store <name>" and
// parameters s1..sN; fake.Plain is in none of the barcode lists, and no
// provider offers RSS Limited.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/patterndata/persist/OldRecordWriter.h"
#include "host/interp/Interpreter.h"
#include "host/model/UIDRef.h"
#include "host/place/FileUtils.h"

namespace persist_test {
namespace {

// The stored type codes as plain numbers: they go into an OldParam as they are, and ExpectParams
// compares them with GetParamType() cast to int32_t.
constexpr int32_t kText = 11, kInteger = 9, kBool = 12;
const char* const kAlt = "0xA9B00kAlttextOptionName";
const char* const kInclude = "0xA9B00kIncludeTextOption";
const char* const kHideStars = "0xA9B00kHidestarsOptionName";
const char* const kYPos = "0xA9B00kBarcodeFontYPosition";
const char* const kXPos = "0xA9B00kBarcodeFontXPosition";
const char* const kYJust = "0xA9B00kBarcodeFontYJustification";
const char* const kXJust = "0xA9B00kBarcodeFontXJustification";
const char* const kColor = "0xA9B00kBarcodeColor";

// One expected parameter; its number is its place. A null value or a type of 0 is not checked.
struct Expected {
  const char* name;
  const char* value = nullptr;
  int32_t type = 0;
};

// The size is compared first so that the loop never indexes past either list. ASSERT_EQ leaves
// just this helper: after a wrong count the calling test goes on with its next case, which is why
// each message carries the text in what.
void ExpectParams(TslMgrPatternData const& p, std::vector<Expected> const& expected, std::string const& what) {
  ASSERT_EQ(p.m_Params.size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    TslMgrParamInfo const& got = p.m_Params[i];
    std::string const where = what + ", parameter " + std::to_string(i + 1);
    EXPECT_EQ(got.GetParamName()->GetUTF8String(), expected[i].name) << where;
    EXPECT_EQ(got.GetParamNumber(), int32(i + 1)) << where;
    // A null pointer skips the check, but "" does not: {kAlt, "", kText} demands that the new
    // parameter's value is empty.
    if (expected[i].value) {
      EXPECT_EQ(got.GetCurrentValue()->GetUTF8String(), expected[i].value) << where;
    }
    if (expected[i].type) {
      EXPECT_EQ(int32_t(got.GetParamType()), expected[i].type) << where;
    }
  }
}

// Compared as a whole string, since "% store" also begins "% stored template\n", the text a record
// keeps when no upgrade replaces it. For fake.Plain the provider's text is "% store fake.Plain\n".
std::string StoreTemplate(const char* name) { return "% store " + std::string(name) + "\n"; }

// Sets just the name and parameters. The other fields keep OldRecord's defaults, and tests that
// look for "% stored template\n" afterwards rely on that.
OldRecord Record(const char* name, std::vector<OldParam> params) {
  OldRecord r;
  r.name = name;
  r.params = std::move(params);
  return r;
}

// Major and minor count together here: 1.9 is older than 2.2 and is converted although its minor
// number is larger, while 2.3 keeps the English text. An English name without a key stays as it
// is.
TEST(RecordUpgrade, OldEnglishNamesBecomeKeysUpTo2_2) {
  struct Case {
    int32_t major, minor;
    const char* stored;
    const char* read;
  };
  const Case cases[] = {
      {2, 2, "Barcode EAN-13", "0xA9B001kEAN13PatternName"},
      {1, 9, "Barcode EAN-13", "0xA9B001kEAN13PatternName"},
      {2, 3, "Barcode EAN-13", "Barcode EAN-13"},
      {2, 2, "Barcode Nothing", "Barcode Nothing"},
  };
  for (auto const& c : cases) {
    OldRecord r = Record(c.stored, {});
    r.nameState = 1;  // translated: a display text
    TslMgrPatternData p = ReadRecord(WriteRecord(r), c.major, c.minor);
    EXPECT_EQ(p.m_PatternName.GetUTF8String(), c.read) << c.major << "." << c.minor << " " << c.stored;
    // Rows that expect the stored text back were not converted, so their translation state is not
    // checked.
    if (std::string(c.read) != c.stored) {
      EXPECT_TRUE(p.m_PatternName.IsTranslatable()) << "a key again";
    }
  }
}

// Both cases end with the same nine parameters. Without alternative text seven are stored, and the
// alternative text and the hide-stars switch are added; with it eight are stored, and just the
// switch is added, so the alternative text is not doubled and keeps its value "alt". The two
// justifications, stored without a value, come back as "below" and "justify".
TEST(RecordUpgrade, Code39At2_5GetsAlttextJustificationAndHideStars) {
  struct Case {
    const char* what;
    std::vector<OldParam> stored;
    std::vector<Expected> read;
  };
  const std::vector<Expected> afterIncludeText = {
      {kInclude}, {kHideStars, "false", kBool}, {kYPos}, {kXPos}, {kYJust, "below"}, {kXJust, "justify"}, {kColor}};
  // Takes the head by value, so each case appends the common tail to its own copy.
  auto with = [&](std::vector<Expected> head) {
    head.insert(head.end(), afterIncludeText.begin(), afterIncludeText.end());
    return head;
  };
  const Case cases[] = {
      {"without alternative text",
       Numbered({{"data"}, {kInclude, 0, kBool, "true"}, {kYPos}, {kXPos}, {kYJust}, {kXJust}, {kColor}}),
       with({{"data"}, {kAlt, "", kText}})},
      {"with alternative text",
       Numbered({{"data"}, {kAlt, 0, kText, "alt"}, {kInclude, 0, kBool, "true"}, {kYPos}, {kXPos}, {kYJust},
                 {kXJust}, {kColor}}),
       with({{"data"}, {kAlt, "alt"}})},
  };
  for (auto const& c : cases) {
    TslMgrPatternData p = ReadRecord(WriteRecord(Record("0xA9B001kCode39PatternName", c.stored)), 2, 5);
    // At 2.5 this symbology still takes the provider's template, whereas fake.Plain at 2.5 keeps
    // its own (see WhichVersionsTakeTheStoresTemplate).
    EXPECT_EQ(p.m_Template, StoreTemplate("0xA9B001kCode39PatternName")) << c.what;
    ExpectParams(p, c.read, c.what);
  }
}

// Eight parameters become thirteen: the alternative text goes in second, the single text position
// turns into four placing parameters, and the colour is added at the end (8 + 1 + 3 + 1). The
// numbers must be closed up again afterwards, which ExpectParams checks by place.
TEST(RecordUpgrade, ListARecordAt2_1GainsTextPlacingAlttextAndColour) {
  // Eight parameters, the old text position numbered 5.
  std::vector<OldParam> const stored = Numbered({{"d1"}, {"d2"}, {"d3"}, {"d4"},
                                                 {"0xA9B00kBarcodeFontposition", 0, kInteger, "2"},
                                                 {"d6"}, {"d7"}, {"d8"}});
  // Only the vertical justification differs between these names. The first std::pair fixes the
  // element type for the bare braces after it.
  for (auto [name, vertical] : {std::pair{"0xA9B001kCode128PatternName", "below"},
                                {"0xA9B001kEAN2PatternName", "above"},
                                {"0xA9B001kEAN5PatternName", "above"}}) {
    TslMgrPatternData p = ReadRecord(WriteRecord(Record(name, stored)), 2, 1);
    EXPECT_EQ(p.m_Template, StoreTemplate(name)) << name;
    EXPECT_EQ(p.m_WorkingText, StoreTemplate(name)) << name;
    // The old position's value "2" survives as the vertical position, with its type changed from
    // kInteger to 5; the horizontal position is new and starts at "0".
    ExpectParams(p,
                 {{"d1"}, {kAlt, "", kText}, {"d2"}, {"d3"}, {"d4"},
                  {kYPos, "2", 5}, {kXPos, "0", 5}, {kYJust, vertical, 8}, {kXJust, "justify", 8},
                  {"d6"}, {"d7"}, {"d8"}, {kColor, "0 0 0 1 setcmykcolor", 7}},
                 name);
  }
}

// Here the old position is not split: it takes the vertical position's name and type in its old
// place and keeps "3". With the alternative text and the colour, three parameters become five, and
// no horizontal position or justification appears.
TEST(RecordUpgrade, ListBRecordAt2_1OnlyMeasuresTheTextPosition) {
  std::vector<OldParam> const stored =
      Numbered({{"d1"}, {"0xA9B00kBarcodeFontposition", 0, kInteger, "3"}, {"d3"}});
  TslMgrPatternData p = ReadRecord(WriteRecord(Record("0xA9B001kEAN13PatternName", stored)), 2, 1);
  ExpectParams(p, {{"d1"}, {kAlt}, {kYPos, "3", 5}, {"d3"}, {kColor, "0 0 0 1 setcmykcolor", 7}}, "EAN-13");
}

// No alternative text is added for this name, unlike the other symbologies read at 2.1 here, so
// two parameters become three.
TEST(RecordUpgrade, FIMAt2_1TakesTheTemplateAndGainsTheColour) {
  TslMgrPatternData p =
      ReadRecord(WriteRecord(Record("0xA9B001kFIMPatternName", Numbered({{"d1"}, {"d2"}}))), 2, 1);
  EXPECT_EQ(p.m_Template, StoreTemplate("0xA9B001kFIMPatternName"));
  ExpectParams(p, {{"d1"}, {"d2"}, {kColor, "0 0 0 1 setcmykcolor", 7}}, "FIM");
}

// The limit depends on the name: fake.Plain takes the provider's template up to minor version 4,
// Code 128 Optimized up to 6. Taking the template is separate from adding parameters.
TEST(RecordUpgrade, WhichVersionsTakeTheStoresTemplate) {
  struct Case {
    const char* name;
    int32_t major, minor;
    bool takesStore;
  };
  const Case cases[] = {
      {"fake.Plain", 2, 4, true},
      {"fake.Plain", 2, 5, false},
      {"fake.Plain", 1, 4, true},   // the minor number alone decides
      {"fake.Plain", 3, 0, false},  // a newer major version is left alone
      {"0xA9B001kCode128OptimizedPatternName", 2, 6, true},
      {"0xA9B001kCode128OptimizedPatternName", 2, 7, false},
      {"0xA9B001kCode39PatternName", 2, 7, false},
      {"fake.Absent", 2, 1, false},  // no provider
  };
  for (auto const& c : cases) {
    TslMgrPatternData p = ReadRecord(WriteRecord(Record(c.name, Numbered({{"d1"}, {"d2"}}))), c.major, c.minor);
    std::string const what = std::string(c.name) + " " + std::to_string(c.major) + "." + std::to_string(c.minor);
    EXPECT_EQ(p.m_Template, c.takesStore ? StoreTemplate(c.name) : "% stored template\n") << what;
    // The count stays at two also in the rows that take the provider's template, so replacing the
    // text brings none of the provider's parameters along.
    EXPECT_EQ(p.m_Params.size(), 2u) << what;
  }
}

// Follows an old colour from the stored record through the written file to the interpreter. "0 0 0
// 100" is written with its numbers unchanged; setcmykcolor limits components to the range 0 to 1,
// so the last one is drawn as 1.0. The last two rows hold PostScript beyond a colour, and writing
// them must fail.
TEST(RecordUpgrade, OldColoursAt2_4AreWrittenWithSingleBlanksAndDrawn) {
  struct Case {
    const char* stored;
    const char* written;  // nullptr: the value cannot be written
    const char* drawn;    // the colour the interpreter then holds
  };
  const Case cases[] = {
      {"0 1 1 0 ", "0 1 1 0 setcmykcolor", "[0.0 1.0 1.0 0.0]"},
      {" 0 0 0 100", "0 0 0 100 setcmykcolor", "[0.0 0.0 0.0 1.0]"},
      {"0 0 0 100\n", "0 0 0 100 setcmykcolor", "[0.0 0.0 0.0 1.0]"},
      {"\t1 0 0 0\r\n", "1 0 0 0 setcmykcolor", "[1.0 0.0 0.0 0.0]"},
      {"0 0 0 1 setcmykcolor\nquit", nullptr, nullptr},
      {"0 0 0 1 (PWNED) print", nullptr, nullptr},
  };
  IDFile folder;
  ASSERT_TRUE(FileUtils::GetAppLocalCachedDataFolder(&folder));
  for (auto const& c : cases) {
    // fake.Absent has no provider, so the record keeps the small drawing program set below. The
    // parameter is numbered 1 by hand to match the placeholder ~!~1.
    OldRecord r = Record("fake.Absent", {{"0xA9B00kBarcodeColor", 1, 7, c.stored}});
    r.templateText = "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 10 10\n"
                     "~!~1 0 0 10 10 rectfill currentcmykcolor 4 array astore ==\n";
    r.workingText = r.templateText;
    TslMgrPatternData p = ReadRecord(WriteRecord(r), 2, 4);
    p.m_File = folder / "old-colour.eps";
    // The rows share one file name. Without the removal, a file left by an earlier row would make
    // the check that a refused value writes nothing fail.
    std::filesystem::remove(p.m_File);
    if (!c.written) {
      EXPECT_EQ(p.writePostscriptToFile(UIDRef()), kFailure) << c.stored;
      EXPECT_FALSE(std::filesystem::exists(p.m_File)) << c.stored;
      continue;
    }
    ASSERT_EQ(p.writePostscriptToFile(UIDRef()), kSuccess) << c.stored;
    std::ifstream in(p.m_File, std::ios::binary);
    std::stringstream eps;
    eps << in.rdbuf();
    // The newline before the value and the one blank after it show that leading and trailing white
    // space was dropped, not just tolerated.
    EXPECT_NE(eps.str().find(std::string("\n") + c.written + " 0 0 10 10 rectfill"), std::string::npos) << eps.str();
    auto run = host::Interpreter::Instance().RunEPS(eps.str());
    EXPECT_TRUE(run.ok) << run.errorMessage;
    EXPECT_EQ(run.output, std::string(c.drawn) + "\n") << c.stored;
  }
}

// The records are stored in the order 2, 1, 3 and come back as 1, 2, 3. Neither the template nor
// the number of parameters changes at this version.
TEST(RecordUpgrade, Code39At2_7IsOnlySorted) {
  OldRecord r = Record("0xA9B001kCode39PatternName", {{"second", 2}, {"first", 1}, {"third", 3}});
  TslMgrPatternData p = ReadRecord(WriteRecord(r), 2, 7);
  EXPECT_EQ(p.m_Template, "% stored template\n");
  ExpectParams(p, {{"first"}, {"second"}, {"third"}}, "Code 39 2.7");
}

// Up to 2.4 the value gets "(01)" in front unless it already begins with it; "(0" is too short to
// count as the prefix and becomes "(01)(0". In the refused row the result would have 4 + 9 = 13
// characters against a limit of 12, so the stored nine digits remain.
TEST(RecordUpgrade, DataBarValuesGainTheApplicationIdentifier) {
  struct Case {
    const char* name;
    int32_t minor;
    const char* stored;
    const char* read;
  };
  const Case cases[] = {
      {"0xA9B001kRSS14PatternName", 4, "12345", "(01)12345"},
      {"0xA9B001kRSSLimitedPatternName", 4, "12345", "(01)12345"},  // also without the provider
      {"0xA9B001kRSS14PatternName", 4, "(01)777", "(01)777"},
      {"0xA9B001kRSS14PatternName", 4, "(0", "(01)(0"},
      {"0xA9B001kRSS14PatternName", 5, "12345", "12345"},
      // the provider's limit of 12 characters refuses the longer value: it stays
      {"0xA9B001kRSS14PatternName", 4, "123456789", "123456789"},
  };
  for (auto const& c : cases) {
    TslMgrPatternData p = ReadRecord(WriteRecord(Record(c.name, Numbered({{"data", 0, kText, c.stored}}))), 2, c.minor);
    ASSERT_FALSE(p.m_Params.empty());
    EXPECT_EQ(p.m_Params[0].GetCurrentValue()->GetUTF8String(), c.read) << c.name << " " << c.stored;
  }
}

TEST(RecordUpgrade, FirstReleaseNameRowsNeverApply) {
  // The rows for the first releases compare English names, which reading has
  // already turned into keys: the store's EAN-2 has 12 parameters, yet its
  // third is not inserted, and Code 128's seventh parameter is not removed.
  struct Case {
    const char* stored;
    const char* key;
    size_t count;
  };
  for (auto const& c : {Case{"Barcode EAN-2", "0xA9B001kEAN2PatternName", 3},
                        Case{"Barcode Code-128", "0xA9B001kCode128PatternName", 9}}) {
    std::vector<OldParam> params;
    // The names d1 to dN differ from the provider's s1 to sN, so a parameter inserted from the
    // store could be told from a stored one.
    for (size_t i = 0; i < c.count; ++i) params.push_back({"d" + std::to_string(i + 1)});
    OldRecord r = Record(c.stored, Numbered(params));
    r.nameState = 1;
    TslMgrPatternData p = ReadRecord(WriteRecord(r), 1, 3);
    EXPECT_EQ(p.m_PatternName.GetUTF8String(), c.key);
    // Three parameters become four and nine become ten. An insertion and a removal together could
    // hide in the count, hence the lookups of s3 and d7 below.
    ASSERT_EQ(p.m_Params.size(), c.count + 1) << c.stored << ": only the alternative text is added";
    EXPECT_EQ(p.FindParam(PMString("s3")), nullptr) << c.stored;
    if (c.count >= 7) {
      EXPECT_NE(p.FindParam(PMString("d7")), nullptr) << c.stored;
    }
    EXPECT_EQ(p.m_Params[1].GetParamName()->GetUTF8String(), kAlt) << c.stored;
  }
}

}  // namespace
}  // namespace persist_test
