// Stripping, cutting, compaction and the EPS header, on small texts.
#include "barcodebase/BarcodeLibraryText.h"

#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

using mossgate::BarcodeLibraryText;

// One text before and after stripping; "what" names the case in a failure message.
struct StripCase {
  const char* what;
  std::string text;
  std::string stripped;
};

TEST(LibraryTextStripping, RemovesOnlyCommentsThatStartWithPercentAndWhiteSpace) {
  // A remark goes from its percent sign up to the line break, which stays, as do the blanks before
  // it. Section markers are spared because the later cut depends on them. A last line without a
  // break is left as it is, remark included.
  const StripCase cases[] = {
      {"remark after code", "1 2 add % sum them\n3\n", "1 2 add \n3\n"},
      {"remark after a tab", "x\t%\tnote\ny\n", "x\t\ny\n"},
      {"bare percent at a line end", "x %\ny\n", "x \ny\n"},
      {"metadata line", "% --REQUIRES preamble renlinear--\n/a 1 def\n", "\n/a 1 def\n"},
      {"DSC line", "%%BoundingBox: 0 0 10 10\n", "%%BoundingBox: 0 0 10 10\n"},
      {"first line", "%!PS-Adobe 2.0 EPSF-1.2 \n", "%!PS-Adobe 2.0 EPSF-1.2 \n"},
      {"begin marker", "% --BEGIN ENCODER ean13--\n", "% --BEGIN ENCODER ean13--\n"},
      {"end marker", "% --END ENCODER ean13--\n", "% --END ENCODER ean13--\n"},
      {"percent closing a string", "/barchars (0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+\\%) def\n",
       "/barchars (0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+\\%) def\n"},
      {"percent followed by a letter", "{ %loop - extend\n", "{ %loop - extend\n"},
      {"remark on a last line without break", "1 % last", "1 % last"},
      {"remark on a line before a last line without break", "1 % one\n2 % two", "1 \n2 % two"},
  };
  BarcodeLibraryText library;
  for (const StripCase& c : cases) {
    // The old content must be gone afterwards: stripping replaces its output, unlike initHeader,
    // which appends.
    std::string out = "old content";
    library.initPostScriptCode(&out, c.text);
    EXPECT_EQ(out, c.stripped) << c.what;
  }
}

// The fixture of section cuts: names that share a prefix, a BEGIN marker with
// a blank after its closing dashes, and a section in a TEMPLATE.
const std::string kSections =
    "%!PS\n"
    "% --BEGIN TEMPLATE--\n"
    "% --BEGIN ENCODER ean13--\n"
    "/ean13 {\n"
    "    (A  B) pop\n"
    "} def\n"
    "% --END ENCODER ean13--\n"
    "% --BEGIN ENCODER ean13composite--\n"
    "/ean13composite { } def\n"
    "% --END ENCODER ean13composite--\n"
    "% --BEGIN ENCODER identcode-- \n"
    "/identcode {} def\n"
    "% --END ENCODER identcode--\n"
    "% --END TEMPLATE--\n";

TEST(LibraryTextSections, CutsTheSectionOfExactlyThatName) {
  const struct {
    const char* name;
    std::string section;
  } cases[] = {
      {"ENCODER ean13", " /ean13 { (A B) pop } def "},
      {"ENCODER ean13composite", " /ean13composite { } def "},
      {"ENCODER identcode", " /identcode {} def "},
      {"ENCODER ean1", ""},
      {"ENCODER ean13comp", ""},
      {"ENCODER code128", ""},
      {"PREAMBLE", ""},
  };
  BarcodeLibraryText library;
  for (const auto& c : cases)
    EXPECT_EQ(library.getPostScriptSegment(&kSections, c.name), c.section) << c.name;
  // The cast gives the null pointer the type of the form that takes a text. No text at all counts
  // as a section not found.
  EXPECT_EQ(library.getPostScriptSegment(static_cast<std::string const*>(nullptr), "ENCODER ean13"), "");
}

TEST(LibraryTextSections, AgreesWithTheWholeTextExpressionOnAwkwardTexts) {
  // The cut searches only the section's own stretch; the result must be what
  // the expression gives over the whole text, replaced and compacted.
  const auto whole_text = [](const std::string& text, const std::string& name) {
    // In Boost the dot also matches line breaks. The greedy start therefore settles on the last
    // BEGIN marker that still has an END after it, and the greedy group runs to the last END: a
    // section given twice yields "b", while a last BEGIN without an END falls back to the earlier
    // one.
    const boost::regex cut(".*^% \\-\\-BEGIN " + name + "\\-\\-(.*)^% \\-\\-END " + name + "\\-\\-.*");
    // Without a match regex_replace would hand back the whole text unchanged, so the missing
    // section is answered here.
    if (!boost::regex_search(text, cut))
      return std::string();
    // A run of white space becomes one blank unless it follows an opening parenthesis, a point,
    // "<" or a caret. White space is in the lookbehind too, so that a match cannot start at the
    // second blank of a spared run: "(  x)" keeps both blanks.
    return boost::regex_replace(boost::regex_replace(text, cut, "\\1"), boost::regex("(?<!\\(|\\s|\\.|<|\\^)(\\s+)"),
                                " ");
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"section given twice", "% --BEGIN X--\na\n% --END X--\n% --BEGIN X--\nb\n% --END X--\n"},
      {"end marker given twice", "% --BEGIN X--\na\n% --END X--\nb\n% --END X--\nc\n"},
      {"begin marker without an end after it", "% --BEGIN X--\na\n% --END X--\n% --BEGIN X--\nb\n"},
      {"marker not at a line start", "x % --BEGIN X--\na\n% --END X--\n"},
      {"carriage-return line breaks", "% --BEGIN X--\r\na\r% --END X--\r\n"},
      {"no final line break", "% --BEGIN X--\na\n% --END X--"},
  };
  BarcodeLibraryText library;
  for (const auto& c : cases)
    EXPECT_EQ(library.getPostScriptSegment(&c.text, "X"), whole_text(c.text, "X")) << c.what;
}

TEST(LibraryTextSections, SecondFormCutsFromTheStrippedLibraryText) {
  BarcodeLibraryText library;
  // The form with only a name reads m_PostScriptCode, so the test fills that member itself. The
  // remark in the text shows that the cut works on stripped text.
  library.initPostScriptCode(&library.m_PostScriptCode, "% --BEGIN RENDERER renlinear--\n/r 1 def % one\n% --END RENDERER renlinear--\n");
  EXPECT_EQ(library.getPostScriptSegment("RENDERER renlinear"), " /r 1 def ");
}

TEST(LibraryTextSections, CompactsWhiteSpaceExceptWhereAStringMayHoldIt) {
  // Each body is wrapped between markers on lines of their own. The line breaks around it become
  // the blank at each end of the expected section.
  const struct {
    const char* what;
    std::string body;
    std::string section;
  } cases[] = {
      {"line break and four blanks between words", "a\n    b", " a b "},
      {"two blanks after an opening parenthesis", "(  x)", " (  x) "},
      {"two blanks between letters in a string", "(a  b)", " (a b) "},
      {"run after a point", "1.\n  2", " 1.\n  2 "},
      {"run after a hex string opener", "<\n 41>", " <\n 41> "},
      {"run after a caret", "(^  x)", " (^  x) "},
      {"leading tabs", "\t\ta", " a "},
      {"empty lines", "a\n\n\nb", " a b "},
  };
  BarcodeLibraryText library;
  for (const auto& c : cases) {
    // The break after the BEGIN marker and any white space that opens the body form one run, which
    // is why two leading tabs leave a single blank.
    const std::string text = "% --BEGIN ENCODER x--\n" + c.body + "\n% --END ENCODER x--\n";
    EXPECT_EQ(library.getPostScriptSegment(&text, "ENCODER x"), c.section) << c.what;
  }
}

TEST(LibraryTextSections, CommentWithoutBlankAfterPercentSwallowsTheRestOfItsSection) {
  // Why every comment inside the carried text needs white space after "%":
  // this one survives stripping and, once the section is one line, comments
  // out everything after it.
  const std::string text = "% --BEGIN ENCODER x--\n/a 1 def\n%remark\n/b 2 def\n% --END ENCODER x--\n";
  BarcodeLibraryText library;
  std::string stripped;
  library.initPostScriptCode(&stripped, text);
  EXPECT_EQ(library.getPostScriptSegment(&stripped, "ENCODER x"), " /a 1 def %remark /b 2 def ");
}

TEST(LibraryTextHeader, IsThreeLinesThenTheCompactedPreamble) {
  std::string text = "% --BEGIN PREAMBLE--\n/Generic /Category findresource\npop\n% --END PREAMBLE--\n";
  BarcodeLibraryText library;
  // The earlier content must stay in front, as the header is appended to the string it is given.
  std::string header = "kept ";
  library.initHeader(&header, &text);
  EXPECT_EQ(header,
            "kept %!PS-Adobe 2.0 EPSF-1.2 \n"
            "%%BoundingBox: 0 0 ~!~w ~!~h\n"
            "kBarcodeColorPlaceholder\n"
            " /Generic /Category findresource pop ");

  // A text without a PREAMBLE section adds nothing after the three fixed lines, and the call still
  // succeeds.
  std::string without = "/a 1 def\n";
  std::string bare;
  library.initHeader(&bare, &without);
  EXPECT_EQ(bare, "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h\nkBarcodeColorPlaceholder\n");
}

}  // namespace
