// The whole linear catalogue at the edges of its values (its defaults are
// drawn by CatalogueDefaults): empty data, the text off with and without an
// add-on, and the longest data its limits allow. Each is refused with a
// message of the pattern's own, or drawn with every mark inside its EPS box
// and, where a reader here reads the symbology, read back whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "contracts/ITslMgrData.h"
#include "tests/linearbarcodes/LinearEnvironment.h"
#include "linearbarcodes/StvxCatalogue.h"
#include "host/base/ErrorUtils.h"
#include "host/interp/Interpreter.h"
#include "host/ui/CAlert.h"

namespace linear_test {
namespace {

// What zbar reads of a symbology, and whether its text holds the data's
// digits and letters as given (a retail reader adds a check digit or a
// prefix; ISSN turns the number into a 977 symbol, so only the read counts).
struct ReadRow {
  char const* pattern;
  bool holdsData;
};

std::vector<ReadRow> const kRead = {
    {stvx::patternkey::kEAN13, true},   {stvx::patternkey::kEAN8, true},
    {stvx::patternkey::kUPCA, true},    {stvx::patternkey::kISBN, true},
    {stvx::patternkey::kISSN, false},   {stvx::patternkey::kCode39, true},
    {stvx::patternkey::kCode93, true},  {stvx::patternkey::kCode128Optimized, true},
    {stvx::patternkey::kHIBCCode39, true}, {stvx::patternkey::kHIBCCode128, true},
    {stvx::patternkey::kInterleaved2of5, true},
};

std::optional<ReadRow> ReadRowOf(std::string const& key) {
  for (ReadRow const& row : kRead)
    if (key == row.pattern) return row;
  return std::nullopt;
}

struct Edge {
  std::string name;
  std::map<int, std::string> values;
  bool refused = false;  // whatever the pattern
};

int NumberOf(TslMgrPatternData const& data, char const* key) {
  TslMgrParamInfo const* param = data.FindParam(PMString(key));
  return param ? param->GetParamNumber() : 0;
}

// The edges a pattern has, from the parameters it carries.
std::vector<Edge> EdgesOf(TslMgrPatternData const& data) {
  std::vector<Edge> edges;
  TslMgrParamInfo const* first = data.FindParam(1);
  if (!first || first->GetParamType() != ITslMgrData::kTextParam) return edges;
  std::string const value = first->GetCurrentValue()->GetUTF8String();
  // A symbol of no data carries only what the system adds to it.
  edges.push_back({"empty data", {{1, ""}}, true});
  int const text = NumberOf(data, stvx::paramkey::kIncludeTextOption);
  int const suffix = NumberOf(data, stvx::paramkey::kISBNSuffix);
  if (suffix) {
    edges.push_back({"add-on 12345", {{suffix, "12345"}}});
    // Drawn, the two add-ons would lie over each other.
    edges.push_back({"add-on in the data and as the suffix", {{1, value + " 12"}, {suffix, "12345"}}, true});
  }
  if (text) {
    edges.push_back({"text off", {{text, "false"}}});
    for (char const* addOn : {"12", "12345"}) {
      if (suffix) edges.push_back({std::string("text off, add-on ") + addOn, {{text, "false"}, {suffix, addOn}}});
      edges.push_back({std::string("text off, add-on in the data ") + addOn,
                       {{text, "false"}, {1, value + " " + addOn}}});
    }
  }
  if (int const most = first->m_MaxChars; most > int(value.size()) && !value.empty()) {
    std::string longest;
    while (int(longest.size()) < most) longest += value;
    edges.push_back({"longest data", {{1, longest.substr(0, size_t(most))}}});
  }
  return edges;
}

// The data's digits and letters before an add-on's blank.
std::string DataCharacters(std::string const& value) {
  std::string main = value.substr(0, value.find(' '));
  std::erase_if(main, [](char c) { return c == '-' || c == '(' || c == ')'; });
  return main;
}

// The system's own message for a pattern that could not be made: a refusal
// that says nothing about the value.
std::string GeneralFailure() {
  PMString text("0xA9B00kTslMgrParamChangeErrorCodeStringKey");
  text.Translate();
  return text.GetUTF8String();
}

constexpr int kShards = 8;

std::vector<std::string> ShardKeys(int shard) {
  std::vector<std::string> keys;
  for (size_t i = size_t(shard); i < stvx::kModifierMapOrder.size(); i += kShards)
    keys.push_back(stvx::kModifierMapOrder[i].key);
  return keys;
}

class CatalogueEdges : public ::testing::TestWithParam<int> {
 protected:
  harness::TempDir dir_;
};

TEST_P(CatalogueEdges, RefusedWithTheirMessageOrDrawnInsideTheirBoxAndRead) {
  std::string const general = GeneralFailure();
  for (std::string const& key : ShardKeys(GetParam())) {
    TslMgrPatternData const pattern = StorePattern(key.c_str());
    ASSERT_FALSE(pattern.m_Params.empty()) << key;
    for (Edge const& edge : EdgesOf(pattern)) {
      SCOPED_TRACE(key + ", " + edge.name);
      host::ScriptedAlerts alerts;
      TslMgrPatternData data = pattern;
      bool refused = false;
      for (auto const& [n, value] : edge.values) {
        PMString error;
        if (data.SetParam(n, PMString(value, PMString::kNotTranslatable), &error) == kSuccess) continue;
        error.Translate();
        EXPECT_FALSE(error.IsEmpty());
        EXPECT_NE(error.GetUTF8String(), general);
        refused = true;
        break;
      }
      if (refused) continue;
      UIDRef const frame = NewFrame();
      long long const jobs = host::Interpreter::Instance().GetCounts().jobs;
      if (data.LinkData(frame, 0) != kSuccess) {
        // A refused link leaves the host's error state set, as inside a command.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        if (alerts.Alerts().empty())
          ADD_FAILURE() << "refused without a message";
        else
          EXPECT_NE(alerts.Alerts().back().message, general);
        continue;
      }
      EXPECT_FALSE(edge.refused) << "drawn";
      for (auto const& alert : alerts.Alerts()) ADD_FAILURE() << alert.message;
      long long const ran = host::Interpreter::Instance().GetCounts().jobs - jobs;
      std::string const eps = EmbeddedEPS(frame);
      EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
      // The encoder runs once: a measured trial is also the placed EPS's
      // check (a symbol wider than the measuring page's middle is measured
      // again on a larger one).
      PMRect drawn;
      if (host::ReadBoundingBox(eps, &drawn) && drawn.right - drawn.left < 4000) {
        EXPECT_EQ(ran, 1);
      }

      std::optional<ReadRow> const read = ReadRowOf(key);
      PMRect box;
      if (!read || !host::ReadBoundingBox(eps, &box) || box.right - box.left > 1500) continue;
      harness::RenderDecodeResult const decoded =
          harness::RenderAndDecode(eps, dir_, harness::Reader::Zbar, {.addOns = true, .format = {}, .pure = true});
      EXPECT_TRUE(decoded.render.ok) << decoded.render.errorMessage;
      if (decoded.texts.empty()) {
        ADD_FAILURE() << "not read";
        continue;
      }
      if (read->holdsData) {
        EXPECT_THAT(decoded.texts, ::testing::Contains(::testing::HasSubstr(DataCharacters(
                                       data.FindParam(1)->GetCurrentValue()->GetUTF8String()))));
      }
      if (auto addOn = edge.values.find(NumberOf(data, stvx::paramkey::kISBNSuffix)); addOn != edge.values.end()) {
        EXPECT_THAT(decoded.texts, ::testing::Contains(addOn->second));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Linear, CatalogueEdges, ::testing::Range(0, kShards),
                         [](auto const& info) { return "Shard" + std::to_string(info.param); });

// Seeded random data of the text symbologies, escapes and blanks included,
// drawn and read back whole (check characters off where the reader keeps them).
TEST(CatalogueRandomData, DrawsAndReadsBackWhole) {
  struct Symbology {
    char const* pattern;
    std::string characters;
    std::map<int, std::string> options;
  };
  std::string printable;
  for (char c = ' '; c <= '~'; ++c)
    if (c != '^') printable += c;  // a caret starts an ordinal
  std::vector<Symbology> const symbologies = {
      {stvx::patternkey::kCode39, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", {{13, "false"}}},
      {stvx::patternkey::kCode93, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", {}},
      {stvx::patternkey::kCode128Optimized, printable, {}},
  };
  harness::TempDir dir;
  host::ScriptedAlerts alerts;
  std::mt19937 random(20261231);
  for (Symbology const& symbology : symbologies) {
    for (int i = 0; i < 4; ++i) {
      std::string value;
      for (int n = std::uniform_int_distribution<int>(1, 24)(random); n > 0; --n)
        value += symbology.characters[std::uniform_int_distribution<size_t>(0, symbology.characters.size() - 1)(random)];
      // Readers drop blanks at the ends of what they read.
      value.front() = value.back() = 'A';
      SCOPED_TRACE(std::string(symbology.pattern) + " \"" + value + "\"");
      TslMgrPatternData data = StorePattern(symbology.pattern);
      std::map<int, std::string> values = symbology.options;
      values[1] = value;
      std::string eps;
      ASSERT_TRUE(LinksIntoANewFrame(data, values, &eps));
      EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
      harness::RenderDecodeResult const decoded = harness::RenderAndDecode(eps, dir, harness::Reader::Zbar);
      ASSERT_TRUE(decoded.render.ok) << decoded.render.errorMessage;
      EXPECT_THAT(decoded.texts, ::testing::ElementsAre(value));
    }
  }
  for (auto const& alert : alerts.Alerts()) ADD_FAILURE() << alert.message;
}

}  // namespace
}  // namespace linear_test
