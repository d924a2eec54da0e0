// Checks over the whole library text that the build carries: every section,
// once stripped, cut and compacted, must still be the same PostScript.
#include "barcodebase/BarcodeLibraryCutting.h"
#include "barcodebase/BarcodeLibraryIndex.h"
#include "barcodebase/BarcodeLibrarySource.h"
#include "barcodebase/BarcodeLibraryText.h"
#include "barcodebase/BarcodeResourceCategory.h"
#include "tests/barcodebase/librarytext/PostScriptScan.h"

#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using barcodelib_test::ScanPostScript;
using mossgate::BarcodeLibraryText;

// The resource category that the build puts in place of the release's own. The expected resource
// calls below are built from this constant, so a change of the name needs no edit in the tests.
const std::string kCategory = mossgate::kBarcodeResourceCategory;

// One library object for the whole file: building it is the costly part.
const BarcodeLibraryText& Library() {
  // Built on first use and const from then on, so no test can change what the next one sees. The
  // whole text has to be loaded before initHeader, which cuts the preamble out of
  // m_PostScriptCode.
  static const BarcodeLibraryText library = [] {
    BarcodeLibraryText l;
    l.InitFullPostScriptCode();
    l.InitRenderersAndCommonBarcodes();
    l.initHeader(&l.m_Header, &l.m_PostScriptCode);
    l.InitLegacyPostscript();
    return l;
  }();
  return library;
}

// The section names of a text, in order, from its BEGIN marker lines.
std::vector<std::string> SectionNames(const std::string& text) {
  // The lazy group stops at the first two dashes that end the line, so a single hyphen stays in
  // the name: "% --BEGIN ENCODER gs1-cc--" gives "ENCODER gs1-cc". Blanks after the closing dashes
  // are allowed.
  static const boost::regex marker("^% --BEGIN (.+?)--[ ]*$");
  std::vector<std::string> names;
  // TEMPLATE only wraps other sections, so it is left out while the sections inside it are still
  // listed. A repeated name is listed twice and shows up in the counts.
  for (boost::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it)
    if ((*it)[1] != "TEMPLATE")
      names.push_back((*it)[1]);
  return names;
}

// The lines of a section as carried, comments and all, between its markers.
std::string RawSection(const std::string& text, const std::string& name) {
  // The closing dashes belong to the search text, which keeps "ENCODER ean13" from finding
  // "ENCODER ean13composite".
  const std::size_t begin_line = text.find("% --BEGIN " + name + "--");
  // With no marker, find returns npos and the sum wraps to 0. That start is harmless, because
  // begin_line is tested before anything is cut.
  const std::size_t begin = text.find('\n', begin_line) + 1;
  const std::size_t end = text.find("\n% --END " + name + "--", begin);
  if (begin_line == std::string::npos || end == std::string::npos)
    return {};
  return text.substr(begin, end - begin);
}

// Takes the names from the stripped text and looks each one up twice: cut and compacted by the
// library, and raw from the carried text. Compaction is allowed to change white space between
// tokens but not inside a string, so the two lists of strings must be equal, in order.
void ExpectSectionsSurviveCompaction(const std::string& carried, const std::string& stripped, std::size_t expected) {
  const BarcodeLibraryText& library = Library();
  const std::vector<std::string> names = SectionNames(stripped);
  EXPECT_EQ(names.size(), expected);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // This form cuts from the text it is given, so the one library object serves both the full and
    // the legacy text.
    const std::string section = library.getPostScriptSegment(&stripped, name);
    // Guards the indexing below, which needs two characters or more. A failure here leaves the
    // helper, so the remaining sections go unchecked.
    ASSERT_GE(section.size(), 3u);
    EXPECT_TRUE(section.front() == ' ' && section[1] != ' ') << "must start with one blank";
    EXPECT_TRUE(section.back() == ' ' && section[section.size() - 2] != ' ') << "must end with one blank";

    const auto compacted = ScanPostScript(section);
    // The raw section still has its remarks. The scan skips them to the end of their line, so a
    // parenthesis in a remark is not taken for a string.
    const auto original = ScanPostScript(RawSection(carried, name));
    EXPECT_FALSE(compacted.unterminated_string);
    EXPECT_FALSE(original.unterminated_string);
    // A compacted section is one line, so a remark left in it would hide all the code behind it.
    // The message is evaluated only on failure, which keeps front() from being called on an empty
    // list.
    EXPECT_TRUE(compacted.comments.empty())
        << "comment left in the section: " << section.substr(compacted.comments.front(), 60);
    EXPECT_EQ(compacted.strings, original.strings);
  }
}

TEST(CarriedLibraryText, EverySectionKeepsItsCodeAndStringsThroughCompaction) {
  const BarcodeLibraryText& library = Library();
  // The release's 99 resources, with preamble and raiseerror made one.
  ExpectSectionsSurviveCompaction(std::string(mossgate::CarriedLibraryText()),
                                  std::string(library.m_PostScriptCode.view()), 98);
  ExpectSectionsSurviveCompaction(std::string(mossgate::CarriedLegacyLibraryText()),
                                  std::string(library.m_LegacyPostScriptCode.view()), 5);
}

TEST(CarriedLibraryText, NamesOnlyTheSystemsOwnResourceCategory) {
  const std::string carried(mossgate::CarriedLibraryText());
  const std::string legacy(mossgate::CarriedLegacyLibraryText());
  for (const std::string* text : {&carried, &legacy}) {
    EXPECT_EQ(text->find("terryburton.bwipp"), std::string::npos);
    // Captures the category from calls such as "/Name findresource" and "/Name defineresource".
    static const boost::regex use("/(\\S+) (find|define)resource");
    std::set<std::string> categories;
    for (boost::sregex_iterator it(text->begin(), text->end(), use), end; it != end; ++it)
      categories.insert((*it)[1]);
    // The set must match exactly: a foreign category fails, and so does a text that no longer
    // names its own. "Category" belongs there because the new category is itself defined as a
    // resource of that kind.
    EXPECT_EQ(categories, (std::set<std::string>{kCategory, "Category"}));
  }
  EXPECT_NE(Library().m_Header.find("/" + kCategory + " exch /Category defineresource"), std::string::npos);
}

TEST(CarriedLibraryText, CarriesTheSystemsChangesToTheRelease) {
  const BarcodeLibraryText& library = Library();
  // The release adds 1 point where the carried text adds 2. Both add-on encoders have the line, so
  // each is checked for the new form and for the absence of the old one.
  for (const std::string* addon : {&library.m_EAN5, &library.m_EAN2}) {
    EXPECT_NE(addon->find(" /textyoffset height 72 mul 2 add def "), std::string::npos);
    EXPECT_EQ(addon->find("72 mul 1 add"), std::string::npos);
  }

  // The release writes this remark as "%loop", which stripping would leave in place. The carried
  // text has a blank after the percent sign, so the remark is there before stripping and gone from
  // the cut section.
  EXPECT_NE(std::string(mossgate::CarriedLibraryText()).find("{ % loop - extend input as necessary\n"),
            std::string::npos);
  EXPECT_EQ(library.getPostScriptSegment("ENCODER onecode").find("loop - extend"), std::string::npos);

  const std::string symbol = library.getPostScriptSegment("ENCODER symbol");
  for (const char* fim : {"/fimA {", "/fimB {", "/fimC {", "/fimD {"})
    EXPECT_NE(symbol.find(fim), std::string::npos) << fim;
  // The four names must differ from the release in case everywhere, uses as well as definitions,
  // since PostScript names are case-sensitive.
  EXPECT_FALSE(boost::regex_search(symbol, boost::regex("/fim[a-d]")));
}

TEST(CarriedLibraryText, PreambleDefinesTheCategoryAndAnErrorThatStops) {
  const std::string preamble = Library().getPostScriptSegment("PREAMBLE");
  EXPECT_NE(preamble.find(" /Generic /Category findresource "), std::string::npos);
  // Ending in stop lets a job catch the error with stopped, whereas quit would end the interpreter
  // and the whole job with it.
  EXPECT_NE(preamble.find(" $error /newerror true put stop } bind def "), std::string::npos);
  EXPECT_NE(preamble.find(" /raiseerror dup load /" + kCategory + " defineresource pop "), std::string::npos);
  EXPECT_EQ(preamble.find("quit"), std::string::npos);
  EXPECT_EQ(preamble.find("handleerror"), std::string::npos);
}

TEST(CarriedLibraryText, CachedSectionsAndHeaders) {
  const BarcodeLibraryText& library = Library();
  EXPECT_EQ(library.m_RenLinear, library.getPostScriptSegment("RENDERER renlinear"));
  EXPECT_EQ(library.m_RenMaxiMatrix, library.getPostScriptSegment("RENDERER renmaximatrix"));
  EXPECT_EQ(library.m_EAN13, library.getPostScriptSegment("ENCODER ean13"));
  EXPECT_NE(library.m_EAN13.find(" /ean13 {"), std::string::npos);
  // A cut that matched on a prefix would have brought in the longer-named section as well.
  EXPECT_EQ(library.m_EAN13.find("ean13composite"), std::string::npos);

  const std::string joined[] = {library.m_RenMatrix, library.getPostScriptSegment("ENCODER micropdf417"),
                                library.getPostScriptSegment("ENCODER pdf417"),
                                library.getPostScriptSegment("ENCODER gs1-cc")};
  // The matrix renderer comes first and the sections are joined without a separator.
  EXPECT_EQ(library.m_CompositeSegments, joined[0] + joined[1] + joined[2] + joined[3]);
  std::size_t join = 0;
  for (int i = 0; i < 3; ++i) {
    // Each section begins and ends with one blank, so a join shows as two. With a first section of
    // 10 characters, join is 10 and substr(9, 2) takes its last character and the next section's
    // first.
    join += joined[i].size();
    EXPECT_EQ(library.m_CompositeSegments.substr(join - 1, 2), "  ") << "join " << i;
  }

  // Searching backwards from position 0 can only match at the start, so this is a prefix test. The
  // blank after the last line break is already the first character of the compacted preamble.
  EXPECT_EQ(library.m_Header.rfind("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h\nkBarcodeColorPlaceholder\n ",
                                   0),
            0u);
  EXPECT_EQ(library.getPostScriptSegment("ENCODER notasymbology"), "");
}

TEST(CarriedLibraryText, LegacyTextHoldsFiveSectionsOfTheSameRelease) {
  const BarcodeLibraryText& library = Library();
  const std::string legacy(mossgate::CarriedLegacyLibraryText());
  // Comparing whole vectors fixes the order of the sections as well as their names.
  EXPECT_EQ(SectionNames(legacy), (std::vector<std::string>{"PREAMBLE", "RENDERER renmatrix", "RENDERER renlinear",
                                                            "ENCODER code128", "ENCODER datamatrix"}));
  EXPECT_EQ(legacy.rfind("% --BEGIN PREAMBLE--\n", 0), 0u);
  EXPECT_EQ(legacy.back(), '\n');
  EXPECT_EQ(legacy.find("TEMPLATE"), std::string::npos);

  // The legacy members are cut from a text of their own. Equality with the cuts from the full text
  // shows that both hold the same release with the same changes.
  EXPECT_EQ(library.m_LegacyHeader, library.m_Header);
  EXPECT_EQ(library.m_LegacyRenLinear, library.m_RenLinear);
  EXPECT_EQ(library.m_LegacyRenMatrix, library.m_RenMatrix);
  EXPECT_EQ(library.m_LegacyCode128, library.getPostScriptSegment("ENCODER code128"));
  EXPECT_EQ(library.m_LegacyDataMatrix, library.getPostScriptSegment("ENCODER datamatrix"));
  EXPECT_NE(library.m_LegacyDataMatrix.find(" /datamatrix {"), std::string::npos);
}

}  // namespace

namespace {

// What the build stripped and cut is what cutting the carried text now gives,
// section by section, for the full and the older text.
TEST(CarriedLibraryText, BuildTimeSectionsAreTheRunTimeCuts) {
  struct Text {
    const char* what;
    std::string_view carried, stripped;
    std::span<const mossgate::LibrarySection> sections;
  };
  const Text texts[] = {
      {"full", mossgate::CarriedLibraryText(), mossgate::StrippedLibraryText(), mossgate::LibrarySections()},
      {"legacy", mossgate::CarriedLegacyLibraryText(), mossgate::StrippedLegacyLibraryText(),
       mossgate::LegacyLibrarySections()},
  };
  for (const Text& t : texts) {
    BarcodeLibraryText library;
    std::string stripped;
    library.initPostScriptCode(&stripped, std::string(t.carried));
    ASSERT_FALSE(stripped.empty()) << t.what;
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing two whole library texts.
    EXPECT_TRUE(stripped == t.stripped) << t.what;
    const std::vector<std::string> names = mossgate::LibrarySectionNames(stripped);
    // Equal counts, together with the lookup of each name below, leave no room for an indexed
    // section that the text does not have.
    EXPECT_EQ(names.size(), t.sections.size()) << t.what;
    for (const std::string& name : names) {
      // An unknown name gives a null pointer, so the assertion has to come before the dereference.
      const std::string_view* indexed = mossgate::FindLibrarySection(t.sections, name);
      ASSERT_NE(indexed, nullptr) << t.what << ": " << name;
      EXPECT_TRUE(*indexed == library.getPostScriptSegment(&stripped, name)) << t.what << ": " << name;
    }
  }
  // Two empty lists would agree with each other in the loop above, so the sizes are also held
  // against fixed numbers.
  EXPECT_GT(mossgate::LibrarySections().size(), 90u);
  EXPECT_EQ(mossgate::LegacyLibrarySections().size(), 5u);
}

}  // namespace
