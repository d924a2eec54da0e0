// ISBN and ISSN end to end: the store's pattern linked into a frame, the
// number lines read back from the drawn EPS, the symbol and its add-ons
// decoded by zbar, the data checks, and the barcode options reaching the
// ISBN pattern built after they change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "contracts/ITslMgrBarCodeOptions.h"
#include "tests/linearbarcodes/LinearEnvironment.h"
#include "linearbarcodes/StvxCatalogue.h"
#include "contracts/TslMgrBarCodeOptionKeys.h"
#include "contracts/TslMgrID.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommand.h"
#include "host/model/IDocument.h"
#include "host/interp/Interpreter.h"
#include "host/objects/Application.h"
#include "host/ui/CAlert.h"

namespace linear_test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

constexpr auto& kISBN = stvx::patternkey::kISBN;
constexpr auto& kISSN = stvx::patternkey::kISSN;

// The lines of the drawn text that carry the number's label.
std::vector<std::string> NumberLines(std::vector<std::string> const& lines, std::string const& label) {
  std::vector<std::string> found;
  for (std::string const& line : lines)
    if (line.rfind(label, 0) == 0) found.push_back(line);
  return found;
}

struct BookCase {
  char const* name;
  char const* pattern;
  std::map<int, std::string> values;
  std::vector<std::string> lines;    // the number lines, top first
  std::vector<std::string> decoded;  // what zbar reads (symbol and add-ons), any order
};

void PrintTo(BookCase const& c, std::ostream* os) { *os << c.name; }

// ISBN: 1 data, 3 two-line layout, 4 separate add-on; ISSN: 1 data, 3 separate add-on.
// Check digits: 978100000000 -> 9, ISBN-10 100000000 -> 1, 316148410 -> X; ISSN 0123456 -> 0.
std::vector<BookCase> const kCases = {
    {"isbn_default", kISBN, {}, {"ISBN 1-00000-000-1"}, {"9781000000009"}},
    {"isbn_default_two_lines", kISBN, {{3, "true"}},
     {"ISBN-10 1-00000-000-1", "ISBN-13 978-1-00000-000-9"}, {"9781000000009"}},
    {"isbn13_two_lines", kISBN, {{1, "978-3-16-148410-0"}, {3, "true"}},
     {"ISBN-10 3-16-148410-X", "ISBN-13 978-3-16-148410-0"}, {"9783161484100"}},
    {"isbn13_one_line", kISBN, {{1, "978-3-16-148410-0"}}, {"ISBN 978-3-16-148410-0"}, {"9783161484100"}},
    {"isbn10_given_check", kISBN, {{1, "3-16-148410-X"}, {3, "true"}},
     {"ISBN-10 3-16-148410-X", "ISBN-13 978-3-16-148410-0"}, {"9783161484100"}},
    {"isbn10_no_hyphens", kISBN, {{1, "316148410X"}, {3, "true"}},
     {"ISBN-10 316148410X", "ISBN-13 978-316148410-0"}, {"9783161484100"}},
    {"isbn979_two_lines_has_no_isbn10", kISBN, {{1, "979-10-90636-07-1"}, {3, "true"}},
     {"ISBN-13 979-10-90636-07-1"}, {"9791090636071"}},
    {"isbn_inline_addon2_two_lines", kISBN, {{1, "978-3-16-148410-0 12"}, {3, "true"}},
     {"ISBN-10 3-16-148410-X", "ISBN-13 978-3-16-148410-0"}, {"9783161484100", "12"}},
    {"isbn_inline_addon5", kISBN, {{1, "1-00000-000 52495"}}, {"ISBN 1-00000-000-1"}, {"9781000000009", "52495"}},
    {"isbn_suffix5_strip_lead", kISBN, {{4, "90000"}, {7, "true"}, {18, "Strippable"}},
     {"ISBN 1-00000-000-1"}, {"9781000000009", "90000"}},
    {"isbn_two_lines_large_top_font", kISBN, {{3, "true"}, {10, "14"}},
     {"ISBN-10 1-00000-000-1", "ISBN-13 978-1-00000-000-9"}, {"9781000000009"}},
    {"issn_default", kISSN, {}, {"ISSN 0123-4560"}, {"9770123456008"}},
    // The line is made of the digits, wherever the hyphens were typed.
    {"issn_hyphens_anywhere", kISSN, {{1, "03-17-847-00-1"}}, {"ISSN 0317-8471"}, {"9770317847001"}},
    {"issn_computed_check", kISSN, {{1, "0317-847-01"}}, {"ISSN 0317-8471"}, {"9770317847018"}},
    {"issn_suffix2", kISSN, {{3, "07"}}, {"ISSN 0123-4560"}, {"9770123456008", "07"}},
    {"issn_inline_addon5", kISSN, {{1, "0123-456-00-0 12345"}}, {"ISSN 0123-4560"}, {"9770123456008", "12345"}},
};

class BookRender : public ::testing::TestWithParam<BookCase> {
 protected:
  harness::TempDir dir_;
  host::ScriptedAlerts alerts_;
};

TEST_P(BookRender, DrawsItsNumberLinesAndDecodes) {
  BookCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  ASSERT_TRUE(SetValues(data, c.values));
  UIDRef const frame = NewFrame();
  ASSERT_EQ(data.LinkData(frame, 0), kSuccess);
  std::string const eps = EmbeddedEPS(frame);
  ASSERT_FALSE(eps.empty());
  EXPECT_TRUE(DrawsInsideItsBox(eps, 1.5));
  std::vector<std::string> const lines = harness::DrawnTextLines(eps, dir_);
  EXPECT_THAT(NumberLines(lines, c.pattern == std::string(kISBN) ? "ISBN" : "ISSN"), ElementsAreArray(c.lines));
  auto const decoded = harness::RenderAndDecode(eps, dir_, harness::Reader::Zbar, {.addOns = c.decoded.size() > 1, .format = {}, .pure = true});
  ASSERT_TRUE(decoded.render.ok) << decoded.render.errorMessage;
  EXPECT_THAT(decoded.texts, UnorderedElementsAreArray(c.decoded));
}

INSTANTIATE_TEST_SUITE_P(Books, BookRender, ::testing::ValuesIn(kCases),
                         [](auto const& info) { return std::string(info.param.name); });

struct RefusedCase {
  char const* name;
  char const* pattern;
  std::map<int, std::string> values;
  char const* message;  // a part of the alert
};

void PrintTo(RefusedCase const& c, std::ostream* os) { *os << c.name; }

class BookRefused : public ::testing::TestWithParam<RefusedCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(BookRefused, FailsTheLinkWithAClearMessage) {
  RefusedCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  ASSERT_TRUE(SetValues(data, c.values));
  UIDRef const frame = NewFrame();
  EXPECT_NE(data.LinkData(frame, 0), kSuccess);
  EXPECT_EQ(FrameChildren(frame), 0);
  ASSERT_FALSE(alerts_.Alerts().empty());
  EXPECT_THAT(alerts_.Alerts().back().message, ::testing::HasSubstr(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Books, BookRefused,
    ::testing::ValuesIn(std::vector<RefusedCase>{
        {"issn_wrong_check_character", kISSN, {{1, "0123-456-00-X"}}, "should be 0"},
        {"issn_eight_digits", kISSN, {{1, "0317-8471"}}, "ISSN"},
        {"issn_without_hyphen", kISSN, {{1, "0123456000"}}, "ISSN"},
        {"isbn_eleven_digits_two_lines", kISBN, {{1, "12345678901"}, {3, "true"}}, "ISBN"},
        // The text would show the typed check character over bars of the computed one.
        {"isbn13_wrong_check_character", kISBN, {{1, "978-3-16-148410-5"}}, "should be 0"},
        {"isbn10_wrong_check_character", kISBN, {{1, "0-306-40615-X"}}, "should be 2"},
        // Neither 978 nor 979: no ISBN (and no ISBN-10 line to make up).
        {"isbn_not_a_book_number_two_lines", kISBN, {{1, "4006381333931"}, {3, "true"}}, "978 or 979"},
        {"isbn_two_addons", kISBN, {{1, "978-3-16-148410-0 12"}, {4, "51234"}}, "not both"},
        {"issn_two_addons", kISSN, {{1, "0123-456-00-0 12"}, {3, "07"}}, "not both"},
    }),
    [](auto const& info) { return std::string(info.param.name); });

// The ISSN line stands at its top font position: the drawing grows upwards by it.
TEST(BookText, TheISSNLineStandsAtItsPosition) {
  host::ScriptedAlerts alerts;
  double heights[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    TslMgrPatternData data = StorePattern(kISSN);
    std::string eps;
    ASSERT_TRUE(LinksIntoANewFrame(data, {{8, i ? "10" : "0"}}, &eps));
    EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
    PMRect drawn;
    bool empty = true;
    ASSERT_TRUE(host::Interpreter::Instance().MeasureEPS(eps, &drawn, &empty).ok);
    heights[i] = drawn.bottom - drawn.top;
  }
  EXPECT_NEAR(heights[1] - heights[0], 10, 0.01);
}

// Parentheses, backslashes, a newline and PostScript in the free text lines
// stay text: the EPS draws and the lines read back as given.
TEST(BookText, HostileTextLinesStayText) {
  harness::TempDir dir;
  host::ScriptedAlerts alerts;
  std::string const line1 = "a) 0 0 moveto (X) show (b\\";
  std::string const line2 = "(c) quit \\) showpage";
  TslMgrPatternData data = StorePattern(kISBN);
  ASSERT_TRUE(SetValues(data, {{19, line1}, {20, line2}, {18, "Non-strippable"}, {7, "true"}}));
  UIDRef const frame = NewFrame();
  ASSERT_EQ(data.LinkData(frame, 0), kSuccess);
  std::string const eps = EmbeddedEPS(frame);
  std::vector<std::string> const lines = harness::DrawnTextLines(eps, dir);
  EXPECT_THAT(lines, ::testing::Contains(line1));
  EXPECT_THAT(lines, ::testing::Contains(line2));
  EXPECT_THAT(NumberLines(lines, "ISBN"), ElementsAreArray({"ISBN 1-00000-000-1"}));
  // A newline cannot reach the PostScript as a line break either.
  TslMgrPatternData other = StorePattern(kISBN);
  if (SetValues(other, {{20, "one\n) show (two"}})) {
    UIDRef const f = NewFrame();
    ASSERT_EQ(other.LinkData(f, 0), kSuccess);
    EXPECT_THAT(harness::DrawnTextLines(EmbeddedEPS(f), dir, "newline"), ::testing::Contains(::testing::HasSubstr("show (two")));
  }
}

void ChangeOptions(std::vector<std::pair<WidgetID, char const*>> const& options) {
  InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrChangeOptionsCmdBoss));
  InterfacePtr<ITslMgrBarCodeOptions> carried(cmd, IID_ITSLMGRBARCODEOPTIONS);
  ASSERT_TRUE(carried);
  for (auto const& [id, value] : options)
    carried->AddOption(id, kTslMgrOnOffOptionType, PMString(value, PMString::kNotTranslatable));
  cmd->SetItemList(UIDList(::GetUIDRef(defaults)));
  ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
}

// The command makes the store build its patterns again: the ISBN pattern
// built afterwards carries the colon and the order; an applied frame keeps its artwork.
TEST(BookOptions, PatternsBuiltAfterTheChangeFollowTheOptions) {
  harness::TempDir dir;
  host::ScriptedAlerts alerts;
  TslMgrPatternData before = StorePattern(kISBN);
  ASSERT_TRUE(SetValues(before, {{3, "true"}}));
  UIDRef const applied = NewFrame();
  ASSERT_EQ(before.LinkData(applied, 0), kSuccess);
  std::string const appliedEPS = EmbeddedEPS(applied);

  ChangeOptions({{kTslGuiISBNColonWidgetID, "true"}, {kTslGuiISBNOrderWidgetID, "true"}});
  TslMgrPatternData after = StorePattern(kISBN);
  ASSERT_TRUE(SetValues(after, {{3, "true"}}));
  UIDRef const frame = NewFrame();
  ASSERT_EQ(after.LinkData(frame, 0), kSuccess);
  EXPECT_THAT(NumberLines(harness::DrawnTextLines(EmbeddedEPS(frame), dir), "ISBN"),
              ElementsAreArray({"ISBN-13: 978-1-00000-000-9", "ISBN-10: 1-00000-000-1"}));
  // The one-line label never changes.
  TslMgrPatternData single = StorePattern(kISBN);
  UIDRef const one = NewFrame();
  ASSERT_EQ(single.LinkData(one, 0), kSuccess);
  EXPECT_THAT(NumberLines(harness::DrawnTextLines(EmbeddedEPS(one), dir, "one"), "ISBN"),
              ElementsAreArray({"ISBN 1-00000-000-1"}));
  EXPECT_EQ(EmbeddedEPS(applied), appliedEPS);

  ChangeOptions({{kTslGuiISBNColonWidgetID, "false"}, {kTslGuiISBNOrderWidgetID, "false"}});
  EXPECT_EQ(StorePattern(kISBN).m_Template.find("ISBN-13: "), std::string::npos);
}

}  // namespace
}  // namespace linear_test
