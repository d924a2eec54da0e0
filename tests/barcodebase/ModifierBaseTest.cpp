// The modifier base's helpers on small working texts, with a stand-in for
// the measurement where the measured numbers are the point.
#include <gtest/gtest.h>

#include "contracts/ITslMgrData.h"
#include "barcodebase/LinearKeys.h"
#include "barcodebase/TslMgrModifierBase.h"
#include "host/fonts/FontCatalog.h"
#include "host/ui/CAlert.h"

namespace {

// Post-modifying marks the text, so a test sees what was measured.
class TestModifier : public TslMgrModifierBase {
 public:
  ErrorCode ModifyPattern(TslMgrPatternData&, UIDRef const& item) override {
    // Keeps the target item and leaves the pattern alone; the tests call the base's helpers
    // directly.
    m_TargetItemRef = item;
    return kSuccess;
  }
  ErrorCode PostModify(TslMgrPatternData& data) override {
    // The marker appears in the text only if the base ran this step, so a test can tell a
    // post-modified copy from the pattern itself.
    data.ReplaceInTemplate("postmodifyplaceholder", PMString("post-modified", PMString::kNotTranslatable), 0);
    return kSuccess;
  }
  PMString const& LastFont() const { return m_LastFontName; }
  // A reference, because SetFontAndStyleInPostscript takes the field to update as an argument and
  // tests need to set it before Reset.
  PMString& LastFontField() { return m_LastFontName; }
  PMString& LastTopFontField() { return m_LastTopFontName; }

  // The measurement stand-in.
  ErrorCode measureResult = kSuccess;
  PMRect measured{0, 0, 0, 0};
  std::string measuredText;

 protected:
  ErrorCode MeasurePatternBounds(TslMgrPatternData& copy, PMRect* bounds) override {
    // Recorded before the result is looked at, so tests can check the measured text even when
    // measurement is set to fail. The bounds are written on success alone.
    measuredText = copy.m_WorkingText;
    if (measureResult == kSuccess) *bounds = measured;
    return measureResult;
  }
};

PMString Text(char const* s) { return PMString(s, PMString::kNotTranslatable); }

// Parameters are numbered from 1 in the order given, which is what later lookups such as
// FindParam(1) rely on. Each is a text parameter holding its value as written.
TslMgrPatternData Pattern(std::string const& text, std::vector<std::pair<char const*, char const*>> params = {}) {
  TslMgrPatternData data(text);
  int n = 0;
  for (auto const& [name, value] : params) {
    TslMgrParamInfo param;
    PMString v = Text(value);
    param.Set(PMString(name), ITslMgrData::kTextParam, ++n, &v, nullptr, nullptr, nullptr, nullptr, -40, nullptr,
              nullptr);
    data.AddParam(param);
  }
  return data;
}

// The return value follows the parameter and the text follows the parameter with invert applied:
// "false" with invert 1 writes the option yet returns false. "True" counts as false, since the
// word must be in lower case.
TEST(ModifierBase, OptionTextFollowsTheValueAndInvert) {
  struct Case {
    char const* value;
    short invert;
    char const* written;
    bool result;
  } const cases[] = {
      {"true", 0, "[/opt true]", true},  {"true", 1, "[]", true},          {"false", 0, "[]", false},
      {"false", 1, "[/opt true]", false}, {"True", 0, "[]", false},
  };
  for (auto const& c : cases) {
    TestModifier modifier;
    TslMgrPatternData data = Pattern("[ph]", {{"0xA9B00kTestOption", c.value}});
    EXPECT_EQ(modifier.SetBoolOptionInPostscript(PMString("0xA9B00kTestOption"), Text("ph"), Text("/opt true"), data,
                                                 c.invert),
              c.result)
        << c.value << c.invert;
    EXPECT_EQ(data.m_WorkingText, c.written) << c.value << c.invert;
  }
  // With no such parameter the placeholder stays, even with invert 1; an absent value is not
  // treated as false.
  TestModifier modifier;
  TslMgrPatternData data = Pattern("[ph]");
  EXPECT_FALSE(modifier.SetBoolOptionInPostscript(PMString("0xA9B00kTestOption"), Text("ph"), Text("x"), data, 1));
  EXPECT_EQ(data.m_WorkingText, "[ph]");
}

// This overload writes the word true or false in place of the placeholder instead of adding or
// dropping a whole option. A value that is neither, such as "1) exec (", becomes false, so its
// text does not reach the PostScript.
TEST(ModifierBase, ValueOptionIsAlwaysAPostScriptBoolean) {
  struct Case {
    char const* value;
    char const* written;
  } const cases[] = {{"true", "/numeric true"}, {"false", "/numeric false"}, {"1) exec (", "/numeric false"}};
  for (auto const& c : cases) {
    TestModifier modifier;
    TslMgrPatternData data = Pattern("/numeric ph", {{stvx::paramkey::kNumericOption, c.value}});
    EXPECT_EQ(modifier.SetBoolOptionInPostscript(data, PMString(stvx::paramkey::kNumericOption), "ph"), kSuccess);
    EXPECT_EQ(data.m_WorkingText, c.written);
  }
  TestModifier modifier;
  TslMgrPatternData data = Pattern("/numeric ph", {{stvx::paramkey::kNumericOption, "true"}});
  // Both an unknown parameter and an absent placeholder are failures, and neither changes the
  // text.
  EXPECT_EQ(modifier.SetBoolOptionInPostscript(data, PMString("0xA9B00kOther"), "ph"), kFailure);
  EXPECT_EQ(modifier.SetBoolOptionInPostscript(data, PMString(stvx::paramkey::kNumericOption), "absent"), kFailure);
  EXPECT_EQ(data.m_WorkingText, "/numeric ph");
  // The reading counterpart has no failure result: an unknown parameter reads as false.
  EXPECT_TRUE(modifier.GetBoolOptionInPostscript(data, PMString(stvx::paramkey::kNumericOption)));
  EXPECT_FALSE(modifier.GetBoolOptionInPostscript(data, PMString("0xA9B00kOther")));
}

// Parentheses and backslashes get a backslash so that the value cannot end the PostScript string
// early. Other bytes outside ASCII become octal: é is C3 A9 in UTF-8, which is written \303\251.
// An empty value removes the option altogether.
TEST(ModifierBase, AltTextStaysOneString) {
  struct Case {
    char const* value;
    char const* written;
  } const cases[] = {
      {"", "[]"}, {"abc", "[/alttext (abc)]"}, {"a) show (b\\", "[/alttext (a\\) show \\(b\\\\)]"}, {"\xc3\xa9", "[/alttext (\\303\\251)]"}};
  for (auto const& c : cases) {
    TestModifier modifier;
    TslMgrPatternData data = Pattern("[alttextoption]", {{stvx::paramkey::kAltTextOption, c.value}});
    EXPECT_EQ(modifier.SetAltText(data), kSuccess) << c.value;
    EXPECT_EQ(data.m_WorkingText, c.written);
  }
  TestModifier modifier;
  // A parameter that does not exist differs from an empty one: the call fails and the placeholder
  // stays.
  TslMgrPatternData missing = Pattern("[alttextoption]");
  EXPECT_EQ(modifier.SetAltText(missing), kFailure);
  EXPECT_EQ(missing.m_WorkingText, "[alttextoption]");
}

// The frame is the text put before and after the value. A framed value is escaped, so "a)b"
// becomes "(a\)b)"; without a frame, " /segments 4" goes in as it is. An empty or absent value
// takes the frame away with the placeholder, leaving "[]".
TEST(ModifierBase, StringParameterWithAndWithoutFrame) {
  std::string const before = "(", after = ")";
  struct Case {
    char const* value;  // nullptr: no such parameter
    bool framed;
    char const* written;
  } const cases[] = {
      {"", true, "[]"},         {nullptr, true, "[]"},         {"x y", true, "[(x y)]"},
      {"a)b", true, "[(a\\)b)]"}, {" /segments 4", false, "[ /segments 4]"},
  };
  for (auto const& c : cases) {
    TestModifier modifier;
    TslMgrPatternData data = c.value ? Pattern("[ph]", {{"0xA9B00kTestText", c.value}}) : Pattern("[ph]");
    EXPECT_EQ(modifier.SetStringParameterInPostscript(data, PMString("0xA9B00kTestText"), "ph",
                                                      c.framed ? &before : nullptr, c.framed ? &after : nullptr),
              kSuccess);
    EXPECT_EQ(data.m_WorkingText, c.written);
  }
  TestModifier modifier;
  // Here the parameter exists but the text has no placeholder to replace, and that is the failing
  // case.
  TslMgrPatternData data = Pattern("[]", {{"0xA9B00kTestText", "x"}});
  EXPECT_EQ(modifier.SetStringParameterInPostscript(data, PMString("0xA9B00kTestText"), "ph", nullptr, nullptr),
            kFailure);
}

// Accepted texts are four numbers followed by setcmykcolor, with a trailing space allowed.
// Anything after the operator, or other code in its place, fails and leaves the placeholder, so a
// parameter cannot bring in further PostScript.
TEST(ModifierBase, ColourLineTakesOnlyTheSystemsColourTexts) {
  struct Case {
    char const* value;
    ErrorCode result;
    char const* written;
  } const cases[] = {
      {"0 0 0 1 setcmykcolor", kSuccess, "0 0 0 1 setcmykcolor\nrest"},
      {"0.1 0.5 0 0 setcmykcolor ", kSuccess, "0.1 0.5 0 0 setcmykcolor \nrest"},
      {"0 0 0 1 setcmykcolor erasepage", kFailure, "kBarcodeColorPlaceholder\nrest"},
      {"(x) run", kFailure, "kBarcodeColorPlaceholder\nrest"},
  };
  for (auto const& c : cases) {
    TestModifier modifier;
    TslMgrPatternData data = Pattern("kBarcodeColorPlaceholder\nrest", {{stvx::paramkey::kBarcodeColor, c.value}});
    EXPECT_EQ(modifier.SetStringParameterInPostscript(data, PMString(stvx::paramkey::kBarcodeColor),
                                                      "kBarcodeColorPlaceholder", nullptr, nullptr),
              c.result)
        << c.value;
    EXPECT_EQ(data.m_WorkingText, c.written);
  }
}

TEST(ModifierBase, NumbersAreWrittenFromTheParsedValue) {
  TestModifier modifier;
  // P1 gets the prefix and 0.15, as the flag 1 takes the sign off -0.15. P3 becomes " /rows 12".
  // "3 quit" is not a number and P5 is empty, so both vanish with their prefixes, while the absent
  // parameters leave P2 and P6 standing. The runs of spaces in the expected text come from this.
  TslMgrPatternData data = Pattern("P1 P2 P3 P4 P5 P6", {{"0xA9B00kInk", "-0.15"},
                                                   {"0xA9B00kRows", "12"},
                                                   {"0xA9B00kCols", "3 quit"},
                                                   {"0xA9B00kEmpty", ""}});
  PMString const prefix = Text("/inkspread ");
  modifier.SetDoubleValueInPostscript(PMString("0xA9B00kInk"), Text("P1"), data, 1, &prefix);
  modifier.SetDoubleValueInPostscript(PMString("0xA9B00kMissing"), Text("P2"), data, 0, nullptr);
  modifier.SetIntegerValueInPostscript(PMString("0xA9B00kRows"), "P3", data, " /rows ");
  modifier.SetIntegerValueInPostscript(PMString("0xA9B00kCols"), "P4", data, " /columns ");
  modifier.SetIntegerValueInPostscript(PMString("0xA9B00kEmpty"), "P5", data, " /columns ");
  modifier.SetIntegerValueInPostscript(PMString("0xA9B00kMissing"), "P6", data, nullptr);
  EXPECT_EQ(data.m_WorkingText, "/inkspread 0.15 P2  /rows 12   P6");

  // Reading gives the stored -0.15, as the sign is dropped in the written text alone. A value that
  // does not parse as a whole, like "3 quit", gives the caller's default of 9, as an absent
  // parameter does.
  EXPECT_DOUBLE_EQ(modifier.GetNumericTessalyParamValue(data, PMString("0xA9B00kInk"), PMReal(9)).GetValue(), -0.15);
  EXPECT_DOUBLE_EQ(modifier.GetNumericTessalyParamValue(data, PMString("0xA9B00kCols"), PMReal(9)).GetValue(), 9);
  EXPECT_DOUBLE_EQ(modifier.GetNumericTessalyParamValue(data, PMString("0xA9B00kMissing"), PMReal(9)).GetValue(), 9);
  // On failure the output argument keeps its earlier content, so a caller can fill in a default
  // beforehand.
  PMString value = Text("kept");
  EXPECT_EQ(modifier.GetStringTessalyParamValue(data, PMString("0xA9B00kMissing"), value), kFailure);
  EXPECT_EQ(value, Text("kept"));
  // Whole numbers and PMReal values have overloads of their own; 13 is appended without a decimal
  // part.
  EXPECT_EQ(modifier.AppendNumberToString(Text("ISBN-"), 13), Text("ISBN-13"));
  EXPECT_EQ(modifier.AppendNumberToString(Text("x"), PMReal(1.5)), Text("x1.5"));
}

// Each byte becomes two lower-case digits, leading zero included, so a newline is 0a. The text is
// taken as UTF-8: é gives two bytes, c3 and a9, before the 29 of the parenthesis.
TEST(ModifierBase, HexadecimalOfThe8BitText) {
  TestModifier modifier;
  EXPECT_EQ(modifier.ConvertStringToHex(Text("Az\n")), Text("417a0a"));
  EXPECT_EQ(modifier.ConvertStringToHex(Text("\xc3\xa9)")), Text("c3a929"));
  EXPECT_EQ(modifier.ConvertStringToHex(Text("")), Text(""));
}

// The main and the top font names are separate fields, and a reset must clear both, or a name from
// one pattern would carry over to the next.
TEST(ModifierBase, ResetForgetsTheFonts) {
  TestModifier modifier;
  modifier.LastFontField() = Text("Times");
  modifier.LastTopFontField() = Text("Helvetica");
  modifier.Reset();
  EXPECT_TRUE(modifier.LastFontField().IsEmpty());
  EXPECT_TRUE(modifier.LastTopFontField().IsEmpty());
}

class ModifierFontTest : public ::testing::Test {
 protected:
  // The font catalog is shared by the whole test program, so it is put back before each test to
  // keep one test's fonts from another's lookups.
  void SetUp() override { host::FontCatalog::Instance().Reset(); }
  host::ScriptedAlerts alerts_;
};

TEST_F(ModifierFontTest, KnownFontGivesItsPostScriptNameAndResourceLine) {
  TestModifier modifier;
  // The slash before the placeholder belongs to the pattern, so just the name is filled in. The
  // resource mark becomes a line of its own, and the base supplies the line break.
  TslMgrPatternData data = Pattern("/textfont /barcodeFontPlaceholder%%res",
                                   {{stvx::paramkey::kBarcodeFont, "Helvetica"}, {stvx::paramkey::kBarcodeFontStyle, "Bold"}});
  EXPECT_EQ(modifier.SetFontAndStyleInPostscript(data, modifier.LastFontField(), Text("Helvetica"),
                                                 PMString(stvx::paramkey::kBarcodeFont), PMString(stvx::paramkey::kBarcodeFontStyle),
                                                 Text("barcodeFontPlaceholder"), Text("%%res")),
            kSuccess);
  EXPECT_EQ(data.m_WorkingText, "/textfont /Helvetica-Bold\n%%DocumentNeededResources: font Helvetica-Bold");
  // The remembered name is the family as the user chose it, not the PostScript name
  // Helvetica-Bold.
  EXPECT_EQ(modifier.LastFont(), Text("Helvetica"));
  EXPECT_EQ(alerts_.Alerts().size(), 0u);

  PMString name;
  // An empty style picks the regular face, here Times-Roman. An unknown style or family fails
  // instead of falling back; the fallback belongs to SetFontAndStyleInPostscript.
  EXPECT_EQ(modifier.GetPostScriptName(Text("Times"), Text(""), name), kSuccess);
  EXPECT_EQ(name, Text("Times-Roman"));
  EXPECT_EQ(modifier.GetPostScriptName(Text("Times"), Text("Nope"), name), kFailure);
  EXPECT_EQ(modifier.GetPostScriptName(Text("Nope"), name, 0), kFailure);
}

TEST_F(ModifierFontTest, UnknownFontWarnsAndFallsBackToTheDefaultFont) {
  TestModifier modifier;
  TslMgrPatternData data = Pattern("/textfont /barcodeFontPlaceholder%%res",
                                   {{stvx::paramkey::kBarcodeFont, "No Such"}, {stvx::paramkey::kBarcodeFontStyle, "Heavy"}});
  // The call still succeeds: the user is warned and the pattern gets a font that exists.
  EXPECT_EQ(modifier.SetFontAndStyleInPostscript(data, modifier.LastFontField(), Text("No Such"),
                                                 PMString(stvx::paramkey::kBarcodeFont), PMString(stvx::paramkey::kBarcodeFontStyle),
                                                 Text("barcodeFontPlaceholder"), Text("%%res")),
            kSuccess);
  EXPECT_EQ(data.m_WorkingText, "/textfont /Helvetica\n%%DocumentNeededResources: font Helvetica");
  EXPECT_EQ(alerts_.Count(host::AlertRecord::kWarningDontShowAgain), 1u);
  // The parameters are rewritten along with the text, so the pattern does not go on naming a font
  // that was not used. Parameter 1 is the font and 2 the style, by their order above.
  EXPECT_EQ(*data.FindParam(1)->GetCurrentValue(), Text("Helvetica"));
  EXPECT_EQ(*data.FindParam(2)->GetCurrentValue(), Text("Regular"));
  EXPECT_EQ(modifier.LastFont(), Text("Helvetica"));
}

// Text options and box growth.
struct PositionCase {
  // Shown with each failed check, since all cases run in one loop.
  char const* name;
  char const* vertical;  // nullptr: no justification parameters
  char const* horizontal;
  char const* yPosition;
  // Added to the y position before the text is written and the room is worked out; with no
  // position parameter it is written alone.
  double textOffset;
  double height, y;  // after
  char const* written;
};

TEST(ModifierPositioning, PlacesTheTextAndGrowsTheBox) {
  // Each case starts with height 40, y 5 and font size 10. The height first takes in y, giving 45.
  // Text above or below then adds 12, the size 10 plus position 2, and text below also moves y
  // from 5 to 17. With no vertical word, position -3 adds 3 to both; an offset of 1 makes that -2
  // and 2.
  PositionCase const cases[] = {
      {"above", "above", "center", "2", 0, 40 + 5 + 12, 5,
       "[/textyoffset 2  /textyalign (above) /textxalign (center)]"},
      {"below", "below", "left", "2", 0, 40 + 5 + 12, 5 + 12,
       "[/textyoffset 2  /textyalign (below) /textxalign (left)]"},
      {"empty, negative y", "", "", "-3", 0, 40 + 5 + 3, 5 + 3, "[/textyoffset -3   ]"},
      {"empty, offset added first", "", "", "-3", 1, 40 + 5 + 2, 5 + 2, "[/textyoffset -2   ]"},
      {"no parameters", nullptr, nullptr, nullptr, 4, 40 + 5, 5, "[/textyoffset 4   ]"},
      {"unknown words count as none", "below) pop (", "left) exec (", "-3", 0, 40 + 5 + 3, 5 + 3,
       "[/textyoffset -3   ]"},
  };
  for (auto const& c : cases) {
    TestModifier modifier;
    std::vector<std::pair<char const*, char const*>> params{{stvx::paramkey::kBarcodeFontSize, "10"}};
    // Leaving these three out also leaves y position absent, so the offset 4 is written but adds
    // no room.
    if (c.vertical) {
      params.push_back({stvx::paramkey::kBarcodeFontYJustification, c.vertical});
      params.push_back({stvx::paramkey::kBarcodeFontXJustification, c.horizontal});
      params.push_back({stvx::paramkey::kBarcodeFontYPosition, c.yPosition});
    }
    TslMgrPatternData data = Pattern(
        "[barcodeFontYPosPlaceholder barcodeFontXPosPlaceholder barcodeFontYJustifyPlaceholder "
        "barcodeFontXJustifyPlaceholder]"
        ,
        params);
    // Without an x position the x option vanishes.
    PMReal height(40), width(90), x(3), y(5);
    // The 1 says that the symbol has text; the next test passes 0. Height and y are changed in
    // place, while width and x must come back as they were.
    modifier.SetFontPositioning(height, width, x, y, 1, PMReal(c.textOffset), data);
    EXPECT_DOUBLE_EQ(height.GetValue(), c.height) << c.name;
    EXPECT_DOUBLE_EQ(y.GetValue(), c.y) << c.name;
    EXPECT_DOUBLE_EQ(width.GetValue(), 90) << c.name;
    EXPECT_DOUBLE_EQ(x.GetValue(), 3) << c.name;
    EXPECT_EQ(data.m_WorkingText, c.written) << c.name;
  }
}

// All four placeholders vanish, which leaves the three spaces between them. The height still takes
// in y, 40 + 5 = 45, but "above" and the offset of 2 have no effect.
TEST(ModifierPositioning, WithoutTextOnlyTheHeightGrows) {
  TestModifier modifier;
  TslMgrPatternData data = Pattern(
      "[barcodeFontYPosPlaceholder barcodeFontXPosPlaceholder barcodeFontYJustifyPlaceholder "
      "barcodeFontXJustifyPlaceholder]",
      {{stvx::paramkey::kBarcodeFontYJustification, "above"}, {stvx::paramkey::kBarcodeFontSize, "10"}});
  PMReal height(40), width(90), x(3), y(5);
  EXPECT_EQ(modifier.SetFontPositioning(height, width, x, y, 0, PMReal(2), data), kSuccess);
  EXPECT_DOUBLE_EQ(height.GetValue(), 45);
  EXPECT_DOUBLE_EQ(y.GetValue(), 5);
  EXPECT_EQ(data.m_WorkingText, "[   ]");
}

TEST(ModifierBounds, BoxFromTheMeasuredSymbol) {
  // The expected numbers follow from the measured edges. A left edge of -4 gives x = 4 + 1 = 5 and
  // width 5 + 96 + 1 = 102; a left edge of 0 gives x 0 and width 97. If measuring fails, the
  // nominal width and x are used, 90 + 3 = 93. Without a positive height nothing is set, and a
  // failed measurement then returns its own code, 7.
  struct Case {
    char const* name;
    ErrorCode measureResult;
    double left, right;
    double height;  // nominal
    ErrorCode result;
    bool boxSet;
    double width, x;  // box set
  } const cases[] = {
      {"starts left of the origin", kSuccess, -4, 96, 50, kSuccess, true, 102, 5},
      {"starts at the origin", kSuccess, 0, 96, 50, kSuccess, true, 97, 0},
      {"no height after measuring", kSuccess, 0, 96, 0, kFailure, false, 0, 0},
      {"failed measurement, nominal box", 7, 0, 0, 50, kSuccess, true, 90 + 3, 3},
      {"failed measurement, no height", 7, 0, 0, -5, 7, false, 0, 0},
  };
  for (auto const& c : cases) {
    TestModifier modifier;
    modifier.measureResult = c.measureResult;
    // The order is left, top, right, bottom, with y growing downwards, so the symbol reaches 60
    // above the origin.
    modifier.measured = PMRect(c.left, -60, c.right, 0);
    TslMgrPatternData data =
        Pattern("%%BoundingBox: 0 0 ~!~w ~!~h\n[postmodifyplaceholder] translateXplaceholder translateYplaceholder moveto");
    // Sizes that no case would produce, so a box that was left alone can be told from one that was
    // set.
    data.SetWidth(PMReal(11));
    data.SetHeight(PMReal(22));
    PMReal height(c.height), width(90), x(3), y(0);
    EXPECT_EQ(modifier.SetBoundsAndFontPositioning(height, width, x, y, 0, PMReal(0), data), c.result) << c.name;
    // What was measured is the post-modified copy; the pattern itself is not post-modified.
    EXPECT_NE(modifier.measuredText.find("[post-modified]"), std::string::npos) << c.name;
    EXPECT_NE(data.m_WorkingText.find("[postmodifyplaceholder]"), std::string::npos) << c.name;
    if (c.boxSet) {
      EXPECT_DOUBLE_EQ(data.GetWidth()->GetValue(), c.width) << c.name;
      EXPECT_DOUBLE_EQ(data.GetHeight()->GetValue(), c.height) << c.name;
      // Starts from the bracket so that the match lies right after the options, and formats x as a
      // number the same way the text holds it: "] 5 0 moveto" in the first case.
      PMString expected = Text("] ");
      expected.AppendNumber(PMReal(c.x), -1, kFalse, kFalse);
      expected.Append(" 0 moveto");
      EXPECT_NE(data.m_WorkingText.find(expected.GetUTF8String()), std::string::npos) << c.name << data.m_WorkingText;
    } else {
      EXPECT_DOUBLE_EQ(data.GetWidth()->GetValue(), 11) << c.name;
      EXPECT_DOUBLE_EQ(data.GetHeight()->GetValue(), 22) << c.name;
      // When the box is refused, the translation placeholders stay too, so the pattern is not left
      // half placed.
      EXPECT_NE(data.m_WorkingText.find("translateXplaceholder"), std::string::npos) << c.name;
    }
  }
}

// A text that reaches below the room left for it (parentheses, descenders)
// moves the symbol up by what it needs; one that fits leaves the box alone.
TEST(ModifierBounds, RoomBelowGrowsToATextThatReachesFurther) {
  // The bars are 72 high with 12 left below, so the box is 84. A drawing that reaches 12.4 down
  // needs 0.4 more, which is added to both y and height. One that reaches 11.5 does not shrink the
  // room.
  struct Case {
    char const* name;
    double drawnBelow;  // how far the drawing reaches below the origin
    double height, y;   // the box
  } const cases[] = {
      {"reaches 0.4 further", 12.4, 84.4, 12.4},
      {"fits", 11.5, 84, 12},
      {"exactly fits", 12, 84, 12},
  };
  for (auto const& c : cases) {
    TestModifier modifier;
    // The last number is the bottom edge; being positive, it lies below the origin.
    modifier.measured = PMRect(0, -72, 96, c.drawnBelow);
    TslMgrPatternData data = Pattern("%%BoundingBox: 0 0 ~!~w ~!~h\ntranslateXplaceholder translateYplaceholder moveto");
    PMReal height(72), width(0), x(0), y(12);  // the bars, and the room below them
    ASSERT_EQ(modifier.SetBoundsAndFontPositioning(height, width, x, y, 0, PMReal(0), data), kSuccess) << c.name;
    EXPECT_DOUBLE_EQ(data.GetHeight()->GetValue(), c.height) << c.name;
    PMString expected = Text("0 ");
    expected.AppendNumber(PMReal(c.y), -1, kFalse, kFalse);
    expected.Append(" moveto");
    EXPECT_NE(data.m_WorkingText.find(expected.GetUTF8String()), std::string::npos) << c.name << data.m_WorkingText;
  }
}

TEST(PatternBounds, ItemWithoutDatabaseGivesOneAndChangesNothing) {
  TslMgrPatternData data = Pattern("translateXplaceholder translateYplaceholder moveto");
  data.SetWidth(PMReal(30));
  data.SetHeight(PMReal(40));
  PMRect bounds(1, 2, 3, 4);
  EXPECT_EQ(data.GetPatternBounds(&bounds, UIDRef()), kFailure);
  EXPECT_EQ(bounds, PMRect(1, 2, 3, 4));
  EXPECT_EQ(data.m_WorkingText, "translateXplaceholder translateYplaceholder moveto");
  EXPECT_DOUBLE_EQ(data.GetWidth()->GetValue(), 30);
  EXPECT_DOUBLE_EQ(data.GetHeight()->GetValue(), 40);
}

}  // namespace
