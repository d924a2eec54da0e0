/*
 * Checks how a pattern's template becomes PostScript. ReplaceInTemplate is tried on single tokens
 * in the working text; the WritePostscript tests then go the whole way, from parameters through
 * writePostscriptToFile to the bytes of a file in a temporary folder. Numbers come out scaled,
 * texts escaped, and a value that does not fit its type makes the write fail with no file. The
 * last test gives such a file to the host's interpreter to show that escaped text reads back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "contracts/ITslMgrData.h"
#include "tests/patterndata/records/RecordsEnvironment.h"
#include "values/TslMgrPatternData.h"
#include "tests/harness/TempDir.h"
#include "host/interp/Interpreter.h"

namespace {


std::string ReadFile(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A choice parameter offers kChoices.
const std::vector<PMString> kChoices = {PMString("1"), PMString("Helvetica-Bold"), PMString("x) (y")};

TslMgrParamInfo Param(ITslMgrData::ParamType type, int number, const char* value, int decimalShift = 0) {
  TslMgrParamInfo p;
  PMString v(value);
  p.Set(PMString("0xA9B00kTestParam"), type, number, &v, type == ITslMgrData::kChoiceParam ? &kChoices : nullptr,
        nullptr, nullptr, nullptr, -1, nullptr, nullptr);
  p.m_DecimalShift = decimalShift;
  return p;
}

struct ReplaceCase {
  const char* what;
  const char* text;
  const char* token;
  const char* value;
  // With 1 a token is filled where it has a delimiter before it, or starts the text, and a
  // delimiter after it; the end of the text does not count as one. With 0 it is filled wherever it
  // occurs.
  short strict;
  // Says whether the token was found, not whether it was filled: "x ~!~3" gives kSuccess though
  // strict filling leaves it. An absent or empty token, or a value equal to the token, gives
  // kFailure.
  ErrorCode result;
  const char* after;
};

TEST(ReplaceInTemplate, Placeholders) {
  // Numbers share prefixes, so a strict search for ~!~1 must pass over ~!~12: the character after
  // the match is 2, not a delimiter. A filled value is not searched again, which is why a value
  // holding its own token goes in once instead of repeating for ever.
  const ReplaceCase cases[] = {
      {"1 is not taken inside 12", "~!~1 ~!~12 ", "~!~1", "A", 1, kSuccess, "A ~!~12 "},
      {"12 after 1", "A ~!~12 ", "~!~12", "L", 1, kSuccess, "A L "},
      {"nothing after it: not filled", "x ~!~3", "~!~3", "v", 1, kSuccess, "x ~!~3"},
      {"between parentheses", "(~!~2)", "~!~2", "v", 1, kSuccess, "(v)"},
      {"after a letter", "a~!~2 ", "~!~2", "v", 1, kSuccess, "a~!~2 "},
      {"every predecessor",
       "~!~2 \n~!~2 \r~!~2  ~!~2 (~!~2 /~!~2 <~!~2 =~!~2 [~!~2 ]~!~2 {~!~2 }~!~2 ", "~!~2", "v", 1, kSuccess,
       "v \nv \rv  v (v /v <v =v [v ]v {v }v "},
      {"every follower", "~!~2\n ~!~2\r ~!~2  ~!~2) ~!~2> ~!~2[ ~!~2] ~!~2{ ~!~2}", "~!~2", "v", 1, kSuccess,
       "v\n v\r v  v) v> v[ v] v{ v}"},
      {"no follower among others", "~!~2; ~!~2. ~!~2a", "~!~2", "v", 1, kSuccess, "~!~2; ~!~2. ~!~2a"},
      {"value is its own token", "(~!~2)", "~!~2", "~!~2", 1, kFailure, "(~!~2)"},
      {"value holding its token goes in once", "(~!~2) ", "~!~2", "x ~!~2", 1, kSuccess, "(x ~!~2) "},
      {"empty token", "abc", "", "v", 0, kFailure, "abc"},
      {"token absent", "abc", "~!~w", "v", 0, kFailure, "abc"},
      {"token longer than what is left", "ab~!~", "~!~w", "v", 0, kFailure, "ab~!~"},
      {"back to back, the last one ending the text", "~!~w~!~w", "~!~w", "1", 0, kSuccess, "11"},
      {"its rarest byte inside, near misses around", "k_ xk_y k_yk_", "k_y", "v", 0, kSuccess, "k_ xv vk_"},
      {"its rarest byte last, at the start and the end", "aB aaB aB", "aB", "v", 0, kSuccess, "v av v"},
      {"lower-case letters only, overlapping", "ab xab aab abab", "aba", "v", 0, kSuccess, "ab xab aab vb"},
      {"not strict: inside words and at the end", "a~!~wb ~!~w", "~!~w", "100.000", 0, kSuccess,
       "a100.000b 100.000"},
  };
  for (auto& c : cases) {
    TslMgrPatternData d(c.text);
    EXPECT_EQ(d.ReplaceInTemplate(c.token, PMString(c.value), c.strict), c.result) << c.what;
    EXPECT_EQ(d.m_WorkingText, c.after) << c.what;
  }
}

TEST(ToString, DecimalText) {
  EXPECT_EQ(mossgate::to_string<int>(12), "12");
  EXPECT_EQ(mossgate::to_string<int>(-7), "-7");
  EXPECT_EQ(mossgate::to_string<int>(1234567), "1234567");
}

class WritePostscript : public ::testing::Test {
 protected:
  // Writes a pattern with one parameter of the given value into the template.
  ErrorCode WriteOne(ITslMgrData::ParamType type, const char* value, const std::string& tmpl, std::string* written,
                     int shift = 0) {
    TslMgrPatternData d(tmpl);
    d.AddParam(Param(type, 1, value, shift));
    d.m_File = dir / "one.eps";
    // Removes what an earlier case wrote, so a refused write cannot be mistaken for a successful
    // one by its leftover file.
    std::filesystem::remove(d.m_File);
    ErrorCode r = d.writePostscriptToFile(UIDRef());
    if (written) *written = std::filesystem::exists(d.m_File) ? ReadFile(d.m_File) : std::string("<no file>");
    return r;
  }
  harness::TempDir dir;
};

TEST_F(WritePostscript, TheFileHoldsExactlyTheFilledWorkingText) {
  TslMgrPatternData d("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h\n"
                      "/p ~!~1 def /s ~!~2 def (~!~3) ~!~12 ~!~w\n");
  d.AddParam(Param(ITslMgrData::kPercentParam, 1, "50"));
  // The shift moves the decimal point two places: 150 / 10^2 = 1.5. The percentage above is
  // divided by 100, so 50 becomes 0.5.
  d.AddParam(Param(ITslMgrData::kScaledRealParam, 2, "150", 2));
  d.AddParam(Param(ITslMgrData::kTextParam, 3, "AB12"));
  // Fillers that the template does not use; they bring the boolean to number 12, so the full write
  // also has to tell ~!~1 from ~!~12.
  for (int n = 4; n <= 11; ++n) d.AddParam(Param(ITslMgrData::kMeasurementParam, n, "1"));
  d.AddParam(Param(ITslMgrData::kBooleanParam, 12, "true"));
  d.SetWidth(100);
  // Width and height are written with three decimals, 28.35 as 28.350; the bounding box and the
  // last line take the same width.
  d.SetHeight(28.35);
  d.m_File = dir / "pattern.eps";
  { std::ofstream(d.m_File) << "an older, longer generation of this file\n"; }

  ASSERT_EQ(d.writePostscriptToFile(UIDRef()), kSuccess);
  EXPECT_EQ(d.m_WorkingText,
            "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 100.000 28.350\n"
            "/p 0.5 def /s 1.5 def (AB12) true 100.000\n");
  EXPECT_EQ(ReadFile(d.m_File), d.m_WorkingText);
  // Scaling is applied to the text being written; were it stored, a second write would scale
  // again, 50 to 0.5 and then to 0.005.
  EXPECT_EQ(d.FindParam(1)->GetCurrentValue()->GetUTF8String(), "50") << "stored values stay";
  EXPECT_EQ(d.FindParam(2)->GetCurrentValue()->GetUTF8String(), "150");
}

TEST_F(WritePostscript, WithoutAFileOrItsFolderTheResultIsOne) {
  TslMgrPatternData d("~!~w ");
  // No file is set yet: the call fails before it fills anything, so the token is still in the
  // working text.
  EXPECT_EQ(d.writePostscriptToFile(UIDRef()), kFailure);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_EQ(d.m_WorkingText, "~!~w ");

  d.m_File = dir / "no such folder" / "x.eps";
  EXPECT_EQ(d.writePostscriptToFile(UIDRef()), kFailure);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(WritePostscript, LegitimateValuesComeOutAsTheyAre) {
  // White space in colours is reduced to single blanks outside parentheses; the two blanks inside
  // the spot name belong to the name and stay. An empty colour writes nothing and succeeds.
  struct {
    ITslMgrData::ParamType type;
    const char* value;
    const char* text;
  } cases[] = {
      {ITslMgrData::kMeasurementParam, "2.835", "2.835"},
      {ITslMgrData::kMeasurementParam, "-0.15", "-0.15"},
      {ITslMgrData::kAngleParam, "45", "45"},
      {ITslMgrData::kIntegerParam, "12", "12"},
      {ITslMgrData::kScaledRealParam, "14175", "1.4175"},
      {ITslMgrData::kPercentParam, "100", "1"},
      {ITslMgrData::kBooleanParam, "false", "false"},
      {ITslMgrData::kChoiceParam, "Helvetica-Bold", "Helvetica-Bold"},
      {ITslMgrData::kChoiceParam, "x) (y", "x\\) \\(y"},
      {ITslMgrData::kTextParam, "Data 123 ~ !", "Data 123 ~ !"},
      {ITslMgrData::kColorParam, "0 0 0 1 setcmykcolor ", "0 0 0 1 setcmykcolor "},
      {ITslMgrData::kColorParam, "0.1 0.2 0.3 0.4 setcmykcolor", "0.1 0.2 0.3 0.4 setcmykcolor"},
      {ITslMgrData::kColorParam, "0 1 0 0 (Spot \\(1\\)) findcmykcustomcolor 1 setcustomcolor",
       "0 1 0 0 (Spot \\(1\\)) findcmykcustomcolor 1 setcustomcolor"},
      {ITslMgrData::kColorParam, "", ""},
      // older releases' colours, upgraded on reading, come out with single blanks
      {ITslMgrData::kColorParam, "0 1 1 0  setcmykcolor", "0 1 1 0 setcmykcolor"},
      {ITslMgrData::kColorParam, " 0 0 0 100 setcmykcolor", "0 0 0 100 setcmykcolor"},
      {ITslMgrData::kColorParam, "0 0 0 100\n setcmykcolor", "0 0 0 100 setcmykcolor"},
      {ITslMgrData::kColorParam, "\t0\t1 0  0\r\nsetcmykcolor \n", "0 1 0 0 setcmykcolor "},
      {ITslMgrData::kColorParam, " 0 1 0 0  (Spot  1)\nfindcmykcustomcolor  1 setcustomcolor",
       "0 1 0 0 (Spot  1) findcmykcustomcolor 1 setcustomcolor"},
  };
  for (auto& c : cases) {
    std::string written;
    // Scaled reals get a shift of 4 here, so 14175 / 10^4 = 1.4175.
    int shift = c.type == ITslMgrData::kScaledRealParam ? 4 : 0;
    // The square brackets count as delimiters, so the token is filled, and they would show a blank
    // added at either end of the value.
    EXPECT_EQ(WriteOne(c.type, c.value, "[~!~1]", &written, shift), kSuccess) << c.value;
    EXPECT_EQ(written, std::string("[") + c.text + "]") << c.value;
  }
}

struct HostileCase {
  const char* what;
  ITslMgrData::ParamType type;
  const char* value;
  const char* written;  // nullptr: refused, no file
};

// The texts here are written with escapes: a parenthesis or backslash gets a backslash, a line
// break becomes \012, and byte 0xC3, 195 = 3*64 + 0*8 + 3, becomes \303. A placeholder inside a
// value has one character turned to octal, as in \176!~w, so no later replacement finds it while
// PostScript still reads the tilde. Choices must equal a possible value exactly, and a number must
// be the whole value.
const HostileCase kHostile[] = {
    {"text: unbalanced parentheses and a backslash", ITslMgrData::kTextParam, ") quit (\\", "(\\) quit \\(\\\\)"},
    {"text: valid digits, a line break and PostScript", ITslMgrData::kTextParam, "5901234123457\n) quit (",
     "(5901234123457\\012\\) quit \\()"},
    {"text: line break and bytes outside ASCII", ITslMgrData::kTextParam, "a\nb\xC3\xA9", "(a\\012b\\303\\251)"},
    {"text: the template's placeholders", ITslMgrData::kTextParam, "w=~!~w x=~!~1 translateXplaceholder alttextoption",
     "(w=\\176!~w x=\\176!~1 translateX\\160laceholder \\141lttextoption)"},
    {"choice: closes the string", ITslMgrData::kChoiceParam, "x) quit (", nullptr},
    {"choice: a possible value and more", ITslMgrData::kChoiceParam, "1 /PWNED = flush", nullptr},
    {"choice: a comment", ITslMgrData::kChoiceParam, "% 1", nullptr},
    {"choice: a possible value with a blank after it", ITslMgrData::kChoiceParam, "1 ", nullptr},
    {"choice: in another case", ITslMgrData::kChoiceParam, "helvetica-bold", nullptr},
    {"colour: the operator twice", ITslMgrData::kColorParam, "0 0 0 1 setcmykcolor setcmykcolor", nullptr},
    {"colour: code after a line break", ITslMgrData::kColorParam, "0 0 0 1 setcmykcolor\nquit", nullptr},
    {"colour: white space only", ITslMgrData::kColorParam, " \n", nullptr},
    {"integer with code after it", ITslMgrData::kIntegerParam, "12 quit", nullptr},
    {"integer that is no whole number", ITslMgrData::kIntegerParam, "12.5", nullptr},
    {"measurement after a line break", ITslMgrData::kMeasurementParam, "12\nquit", nullptr},
    {"digits then a line break and PostScript", ITslMgrData::kScaledRealParam, "5901234123457\n) quit (", nullptr},
    {"percentage that is a word", ITslMgrData::kPercentParam, "quit", nullptr},
    {"angle that is not finite", ITslMgrData::kAngleParam, "inf", nullptr},
    {"boolean with code", ITslMgrData::kBooleanParam, "true quit", nullptr},
    {"colour with code after the operator", ITslMgrData::kColorParam, "1 0 0 0 setcmykcolor quit", nullptr},
    {"colour with an unescaped name", ITslMgrData::kColorParam,
     "0 0 0 1 (a) quit (b) findcmykcustomcolor 1 setcustomcolor", nullptr},
    {"colour with line breaks in its name", ITslMgrData::kColorParam,
     "0 0 0 1 (Spot\n%%EOF\n) findcmykcustomcolor 1 setcustomcolor", nullptr},
    {"colour with a control byte in its name", ITslMgrData::kColorParam,
     "0 0 0 1 (Spot\x1b]0;x\x07) findcmykcustomcolor 1 setcustomcolor", nullptr},
    {"colour with a raw byte outside ASCII in its name", ITslMgrData::kColorParam,
     "0 0 0 1 (Sp\xC3\xA9t) findcmykcustomcolor 1 setcustomcolor", nullptr},
    // four bare numbers (the built-in fills' defaults) set the CMYK colour they name
    {"colour as four bare numbers", ITslMgrData::kColorParam, "0 0 0 100", "0 0 0 100 setcmykcolor  "},
};

TEST_F(WritePostscript, HostileValuesAreRefusedOrWrittenAsData) {
  for (auto& c : kHostile) {
    std::string written;
    // Texts and choices stand inside a PostScript string, where escapes have a meaning; the other
    // types are written bare, and there the blank after the token serves as its delimiter.
    bool inString = c.type == ITslMgrData::kTextParam || c.type == ITslMgrData::kChoiceParam;
    ErrorCode r = WriteOne(c.type, c.value, inString ? "(~!~1)" : "~!~1 ", &written);
    if (c.written) {
      EXPECT_EQ(r, kSuccess) << c.what;
      EXPECT_EQ(written, c.written) << c.what;
    } else {
      EXPECT_EQ(r, kFailure) << c.what;
      EXPECT_EQ(written, "<no file>") << c.what;
    }
  }
}

TEST_F(WritePostscript, TheInterpreterSeesHostileTextAsData) {
  // The program prints its string and a marker; a value that escaped its string
  // would end the job before the marker.
  TslMgrPatternData d("%!PS\n(~!~1) print (|) print (~!~2) print (|END) print flush\n");
  d.AddParam(Param(ITslMgrData::kTextParam, 1, ") quit (\\"));
  d.AddParam(Param(ITslMgrData::kTextParam, 2, "x)\nquit\n("));
  d.m_File = dir / "hostile.ps";
  ASSERT_EQ(d.writePostscriptToFile(UIDRef()), kSuccess);
  std::ifstream in(d.m_File, std::ios::binary);
  // The extra parentheses keep this from being read as a function declaration.
  std::string program((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto r = host::Interpreter::Instance().Run(program);
  EXPECT_TRUE(r.ok) << r.errorMessage;
  // The interpreter undoes the escapes: \012 prints as a real line break and the parentheses come
  // back, so the output equals the two stored values with | between them and the marker at the
  // end.
  EXPECT_EQ(r.output, ") quit (\\|x)\nquit\n(|END");
}

}  // namespace
