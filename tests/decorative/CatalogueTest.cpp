// The decorative provider as the core meets it: its service, its thirteen
// fills in catalogue order, their parameter records and template layout.
#include <gtest/gtest.h>

#include "contracts/ITslMgrPatternProvider.h"
#include "tests/harness/PatternHelpers.h"
#include "decorative/Qltr1ID.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/HostInterfaces.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace {

using harness::StorePattern;

struct CatalogueEntry {
  const char* key;
  int params;
};

// Order matters here: entry i is checked against the provider's pattern i, and the table's length
// of 13 also sets the expected number of patterns and of drawing checks.
const CatalogueEntry kCatalogue[] = {
    {"0xA9B00kQltr1WavesStringKey", 6},       {"0xA9B00kQltr1DotsStringKey", 8},
    {"0xA9B00kQltr1SquaresStringKey", 9},     {"0xA9B00kQltr1TrianglesStringKey", 9},
    {"0xA9B00kQltr1ZipCodeStringKey", 2},     {"0xA9B00kQltr1RandomLinesStringKey", 5},
    {"0xA9B00kQltr1WeaveStringKey", 8},       {"0xA9B00kQltr1SpiralsStringKey", 9},
    {"0xA9B00kQltr1ConcentricCirclesStringKey", 6}, {"0xA9B00kQltr1WigglesStringKey", 4},
    {"0xA9B00kQltr1SparklesStringKey", 4},    {"0xA9B00kQltr1RandomVsStringKey", 9},
    {"0xA9B00kQltr1ConcentricCirclesGridStringKey", 7}};

// The cast holds only while the interface ID asked for is that of the type it casts to, so the two
// must change together.
InterfacePtr<ITslMgrPatternProvider> NewProvider() {
  return InterfacePtr<ITslMgrPatternProvider>(
      static_cast<ITslMgrPatternProvider*>(CreateObject(kQltr1PatternProviderBoss, IID_ITSLMGRPATTERNPROVIDER)));
}

TEST(DecorativeProvider, RegistersOnceAsAPatternProvider) {
  InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  ASSERT_TRUE(registry);
  int found = 0;
  for (int32 i = 0; i < registry->GetServiceProviderCount(kTslMgrPatternProviderService); ++i) {
    InterfacePtr<IK2ServiceProvider> sp(registry->QueryNthServiceProvider(kTslMgrPatternProviderService, i));
    // The null test comes first because GetClass is handed the raw pointer. Other providers of the
    // same service are skipped, so found counts this boss alone.
    if (!sp || GetClass(sp.get()) != kQltr1PatternProviderBoss) continue;
    ++found;
    PMString name;
    sp->GetName(&name);
    EXPECT_EQ(name.GetUTF8String(), "Quiltra Pack Service");
    EXPECT_FALSE(sp->IsDefaultServiceProvider());
    EXPECT_EQ(sp->GetInstantiationPolicy(), 0);
    EXPECT_FALSE(sp->HasMultipleIDs());
    // The pattern interface is asked of the service provider itself: one object must answer for
    // both.
    EXPECT_TRUE(InterfacePtr<ITslMgrPatternProvider>(sp, IID_ITSLMGRPATTERNPROVIDER));
  }
  // 0 would mean the provider never registered, 2 that it registered twice.
  EXPECT_EQ(found, 1);
}

TEST(DecorativeProvider, BuildsThirteenFillsOnceInCatalogueOrderWithDrawingChecks) {
  InterfacePtr<ITslMgrPatternProvider> provider = NewProvider();
  ASSERT_TRUE(provider);
  std::vector<TslMgrPatternData> const& first = provider->GetPatterns();
  // A copy, not a reference: first and second are expected to be the same vector, so comparing
  // their elements later would compare a string with itself and miss a template changed by the
  // second call.
  std::string firstText = first.empty() ? "" : first[0].m_Template;
  std::vector<TslMgrPatternData> const& second = provider->GetPatterns();
  EXPECT_EQ(&first, &second);
  // Stops the test on a wrong count, before the loop could index kCatalogue past its end.
  ASSERT_EQ(second.size(), std::size(kCatalogue));
  for (size_t i = 0; i < second.size(); ++i) {
    EXPECT_EQ(second[i].GetName()->GetUTF8String(), kCatalogue[i].key);
    EXPECT_EQ(int(second[i].m_Params.size()), kCatalogue[i].params) << kCatalogue[i].key;
  }
  EXPECT_EQ(second[0].m_Template, firstText);
  // Every fill but Zip Code, whose box is fixed, checks its drawing's load.
  auto const modifiers = provider->GetPatternNameModifierMap();
  // 13 entries less one gives 12; the next line shows that Zip Code is the one left out.
  EXPECT_EQ(modifiers.size(), std::size(kCatalogue) - 1);
  EXPECT_EQ(modifiers.count(PMString("0xA9B00kQltr1ZipCodeStringKey")), 0u);
}

// Each record holds only what its own row gives, whatever the row before held.
TEST(DecorativeProvider, RecordsHoldTheirOwnRowsOnly) {
  // Positions 2 and 3 are neighbours with different minimums, so a value carried over from the row
  // before would show as 0.5 where 0.0 is expected.
  TslMgrPatternData dots = StorePattern("0xA9B00kQltr1DotsStringKey");
  ASSERT_EQ(dots.m_Params.size(), 8u);
  EXPECT_EQ(double(dots.FindParam(2)->m_Min), 0.5);
  EXPECT_EQ(double(dots.FindParam(3)->m_Min), 0.0);  // after the gap's minimum
  EXPECT_EQ(double(dots.FindParam(3)->m_Max), 1000000.0);
  EXPECT_EQ(dots.FindParam(3)->m_WidgetFlags, -1);

  // The same check on the last two rows: a maximum of 800 or flags of 0x1C left over from position
  // 6 would show at position 7.
  TslMgrPatternData grid = StorePattern("0xA9B00kQltr1ConcentricCirclesGridStringKey");
  ASSERT_EQ(grid.m_Params.size(), 7u);
  EXPECT_EQ(grid.FindParam(6)->m_WidgetFlags, 0x1C);
  EXPECT_EQ(double(grid.FindParam(6)->m_Max), 800.0);
  EXPECT_EQ(grid.FindParam(7)->m_WidgetFlags, 0x19);
  EXPECT_EQ(double(grid.FindParam(7)->m_Min), 0.0);
  EXPECT_EQ(double(grid.FindParam(7)->m_Max), 1000000.0);

  TslMgrPatternData zip = StorePattern("0xA9B00kQltr1ZipCodeStringKey");
  ASSERT_EQ(zip.m_Params.size(), 2u);
  EXPECT_EQ(zip.FindParam(1)->GetParamName()->GetUTF8String(), "0xA9B00kQltr1ZipCodeStringKey");
  EXPECT_EQ(zip.FindParam(2)->m_WidgetFlags, 0x3C);
  // Equal limits leave four characters as the one length between them.
  EXPECT_EQ(zip.FindParam(2)->m_MinChars, 4);
  EXPECT_EQ(zip.FindParam(2)->m_MaxChars, 4);
}

// The panel addresses Spirals by position; each value still reaches its own placeholder.
TEST(DecorativeProvider, SpiralsSwapsPositionsAndNumbersOfJitterAndRotation) {
  TslMgrPatternData spirals = StorePattern("0xA9B00kQltr1SpiralsStringKey");
  ASSERT_EQ(spirals.m_Params.size(), 9u);
  for (int position = 1; position <= 9; ++position) {
    // Position 5 holds parameter number 6 and position 6 holds number 5; at the other seven,
    // position and number agree.
    int expected = position == 5 ? 6 : position == 6 ? 5 : position;
    EXPECT_EQ(spirals.FindParam(position)->GetParamNumber(), expected) << position;
  }
  EXPECT_EQ(spirals.FindParam(5)->GetParamName()->GetUTF8String(), "0xA9B00kTslMgrJitterAmountKey");
  EXPECT_EQ(spirals.FindParam(2)->m_DecimalShift, 3);
  EXPECT_EQ(spirals.FindParam(3)->m_DecimalShift, 0);
}

// The values that bound a fill's loops: the minimum is taken, a value below it
// refused with a message that names it.
struct Minimum {
  const char* fill;
  int position;
  // Kept as text because it is both set as the value and searched for in the refusal, so it must
  // be spelled as the message spells it: 0.5, not .50.
  const char* minimum;
  const char* below;
};

// A minimum of 0, as for Weave 2 and RandomLines 3, means that zero itself is accepted and the
// value below has to be negative.
const Minimum kLoopMinimums[] = {
    {"Dots", 2, "0.5", "0"},         {"Squares", 2, "0.5", "0.4"},         {"Triangles", 2, "0.5", "-1"},
    {"RandomVs", 1, "1", "0"},       {"RandomVs", 2, "1", "0"},           {"Waves", 1, "1", "0"},
    {"Waves", 3, "1", "0.5"},        {"Weave", 1, "0.5", "0"},             {"Weave", 2, "0", "-1"},
    {"Wiggles", 1, "0.1", "0"},      {"Sparkles", 1, "1", "0"},            {"Spirals", 2, "10", "0"},
    {"Spirals", 3, "0.1", "0"},      {"ConcentricCircles", 1, "1", "0"},   {"ConcentricCirclesGrid", 1, "1", "0"},
    {"ConcentricCirclesGrid", 2, "1", "0"}, {"ConcentricCirclesGrid", 4, "1", "0"}, {"RandomLines", 3, "0", "-1"},
};

TEST(DecorativeProvider, LoopBoundsRefuseValuesBelowTheirMinimum) {
  for (const Minimum& m : kLoopMinimums) {
    SCOPED_TRACE(::testing::Message() << m.fill << " parameter " << m.position);
    // Dots becomes 0xA9B00kQltr1DotsStringKey, so the table's fill names must match the middle of
    // the keys exactly, capitals included.
    TslMgrPatternData p = StorePattern(("0xA9B00kQltr1" + std::string(m.fill) + "StringKey").c_str());
    ASSERT_FALSE(p.m_Params.empty());
    PMString error;
    // The minimum itself must be accepted, which fixes the bound as inclusive.
    EXPECT_EQ(p.SetParam(m.position, PMString(m.minimum, PMString::kNotTranslatable), &error), kSuccess)
        << error.GetUTF8String();
    EXPECT_NE(p.SetParam(m.position, PMString(m.below, PMString::kNotTranslatable), &error), kSuccess);
    EXPECT_NE(error.GetUTF8String().find(m.minimum), std::string::npos) << error.GetUTF8String();
  }
}

struct Layout {
  const char* key;
  // Compared character by character, trailing space included: Weave's line ends right after ~!~h,
  // while that of Dots has a space there. The ~!~ marks are still in place because the stored
  // template is read before any size is filled in.
  const char* boxLine;
  bool dataLine;
  // "none" means nothing follows the body line, "spaced" an empty line and then the comment lines,
  // and "block" the comment lines at once. "block" has no branch of its own in the test.
  const char* ending;  // how the text ends
};

// GoogleTest finds this by overload and prints the key for a failing case instead of the struct's
// raw bytes.
void PrintTo(const Layout& l, std::ostream* os) { *os << l.key; }

class TemplateLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(TemplateLayout, HeaderLinesAndEnding) {
  const Layout& l = GetParam();
  std::string text = StorePattern(l.key).m_Template;
  std::string head = std::string("%!PS-Adobe 2.0 EPSF-1.2 \n") + l.boxLine + "\n" +
                     (l.dataLine ? "%%DocumentData: Clean7Bit \n" : "");
  EXPECT_EQ(text.substr(0, head.size()), head);
  std::string body = text.substr(head.size());
  // Without a newline, find would return npos, and adding 1 would wrap to 0 and take the whole
  // body as the rest.
  ASSERT_NE(body.find('\n'), std::string::npos);
  std::string rest = body.substr(body.find('\n') + 1);  // after the one body line
  if (std::string(l.ending) == "none") {
    EXPECT_EQ(rest, "");
    return;
  }
  if (std::string(l.ending) == "spaced") {
    // Also stops on an empty rest, on which substr(1) would throw.
    ASSERT_EQ(rest.substr(0, 1), "\n");
    rest = rest.substr(1);
  }
  // The eleven comment lines.
  int lines = 0;
  // Each step moves to the character after the next newline, so the newline that closes the last
  // line brings at to rest.size() and ends the loop.
  for (size_t at = 0; at < rest.size(); at = rest.find('\n', at) + 1, ++lines) EXPECT_EQ(rest[at], '%');
  EXPECT_EQ(lines, 11);
  EXPECT_EQ(rest.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Fills, TemplateLayout,
    ::testing::Values(Layout{"0xA9B00kQltr1DotsStringKey", "%%BoundingBox: 0 0 ~!~w ~!~h ", true, "spaced"},
                      Layout{"0xA9B00kQltr1ZipCodeStringKey", "%%BoundingBox: 0 0 200 14 ", true, "spaced"},
                      Layout{"0xA9B00kQltr1WeaveStringKey", "%%BoundingBox: 0 0 ~!~w ~!~h", true, "block"},
                      Layout{"0xA9B00kQltr1RandomLinesStringKey", "%%BoundingBox: 0 0 ~!~w ~!~h ", true, "block"},
                      Layout{"0xA9B00kQltr1ConcentricCirclesGridStringKey", "%%BoundingBox: 0 0 ~!~w ~!~h ", false,
                             "none"}),
    [](const ::testing::TestParamInfo<Layout>& info) {
      // Cuts 13 characters of prefix and 9 of suffix: the 26-character Dots key gives substr(13,
      // 4), "Dots". Test names must be unique and free of punctuation.
      std::string k = info.param.key;
      return k.substr(std::string("0xA9B00kQltr1").size(), k.size() - std::string("0xA9B00kQltr1StringKey").size());
    });

}  // namespace
