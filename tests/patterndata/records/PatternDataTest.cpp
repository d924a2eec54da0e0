/*
 * Checks the pattern record through its setters and its open fields: construction, equality,
 * setting values by number and by name, the step from a font to its styles, copying values and
 * restoring details from the pattern store. Several tests build the record with FontPattern, act
 * on it and read the fields back. The store tests fill FakeStorePatterns first and then call
 * initNonPersistentData, which looks its pattern up there; because that list lives as long as the
 * program, their fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "contracts/ITslMgrData.h"
#include "tests/patterndata/records/RecordsEnvironment.h"
#include "values/TslMgrPatternData.h"

namespace {

using records_test::FakeStorePatterns;

TslMgrParamInfo Param(const char* name, ITslMgrData::ParamType type, int number, const char* value) {
  TslMgrParamInfo p;
  PMString v(value);
  p.Set(PMString(name), type, number, &v, nullptr, nullptr, nullptr, nullptr, -1, nullptr, nullptr);
  return p;
}

// Data, font and font style, the font pointing at the style that follows it.
TslMgrPatternData FontPattern() {
  TslMgrPatternData d("(~!~1) /~!~2 ~!~3 ");
  d.SetName(PMString("0xA9B001kEAN13PatternName"));
  TslMgrParamInfo data = Param("0xA9B00kEAN13ParamName", ITslMgrData::kTextParam, 1, "590123412345");
  // Twelve or thirteen digits and nothing else: the starting value has twelve and passes, while
  // 59012341234X, used further down, also has twelve characters but ends in a letter.
  data.AddValidation("^\\d{12,13}$", 1, PMString("0xA9B00kEAN13Error"));
  d.AddParam(data);
  TslMgrParamInfo font = Param("0xA9B00kBarcodeFont", ITslMgrData::kChoiceParam, 2, "Helvetica");
  // The key is the number of the dependent parameter: 3 is the style added last, so a new font
  // makes SetParam revise the style.
  font.m_Associations[3] = TslMgrParamInfo::kFontStyleAssociation;
  d.AddParam(font);
  d.AddParam(Param("0xA9B00kBarcodeFontStyle", ITslMgrData::kChoiceParam, 3, "Bold"));
  return d;
}

TEST(PatternDataRecord, ConstructorsStartTheVersionAndTheTemplateFlag) {
  TslMgrPatternData plain;
  TslMgrPatternData built("x ~!~1 ");
  for (TslMgrPatternData* d : {&plain, &built}) {
    EXPECT_EQ(d->m_VersionMajor, 2);
    EXPECT_EQ(d->m_VersionMinor, 8);
    EXPECT_FALSE(d->m_TemplateTaken);
  }
  EXPECT_EQ(built.m_WorkingText, "x ~!~1 ");
  EXPECT_EQ(built.m_FileNameParams, std::vector<int32>{1});
  EXPECT_TRUE(plain.m_FileNameParams.empty());
}

// The changes before the first check touch what the comparison leaves out: file name settings,
// version, template flag and possible values. The table after it changes one compared field at a
// time.
TEST(PatternDataRecord, EqualityIgnoresWhatItShould) {
  const TslMgrPatternData a = FontPattern();
  TslMgrPatternData same = a;
  // A shift of 1e-9 counts as equal, while the table's width of 1e-7 has to count as a difference,
  // so the comparison has a tolerance, but a small one.
  same.SetWidth(*a.GetWidth() + 1e-9);
  same.SetShouldUseParameterInFileName(1, 2);
  same.SetVersion(1, 2);
  same.m_TemplateTaken = kTrue;
  same.m_Params[0].SetPossibleValues({PMString("choice")});
  EXPECT_TRUE(a == same);

  using Change = void (*)(TslMgrPatternData&);
  const std::pair<const char*, Change> differences[] = {
      {"width", [](TslMgrPatternData& d) { d.SetWidth(1e-7); }},
      {"height", [](TslMgrPatternData& d) { d.SetHeight(1); }},
      {"template", [](TslMgrPatternData& d) { d.m_Template += " "; }},
      {"working text", [](TslMgrPatternData& d) { d.m_WorkingText += " "; }},
      {"file", [](TslMgrPatternData& d) { d.m_File = "/tmp/x.eps"; }},
      {"linked", [](TslMgrPatternData& d) { d.SetIsLinkedToPattern(kTrue); }},
      {"name", [](TslMgrPatternData& d) { d.m_PatternName = PMString("other"); }},
      {"a value", [](TslMgrPatternData& d) { d.m_Params[2].m_CurrentValue = PMString("Italic"); }},
      {"parameter count", [](TslMgrPatternData& d) { d.m_Params.pop_back(); }},
  };
  for (auto& [what, change] : differences) {
    // A fresh copy for each entry, so that an earlier change cannot make a later comparison pass.
    TslMgrPatternData b = a;
    change(b);
    EXPECT_TRUE(a != b) << what;
  }
}

TEST(PatternDataSetParam, NumbersOutsideTheListAreRefused) {
  TslMgrPatternData d = FontPattern();
  const TslMgrPatternData before = d;
  EXPECT_EQ(d.FindParam(0), nullptr);
  EXPECT_EQ(d.FindParam(4), nullptr);
  // With three parameters the valid numbers are 1 to 3, so 0 and 4 are the nearest ones outside at
  // either end.
  for (int n : {0, 4}) {
    PMString error;
    EXPECT_EQ(d.SetParam(n, PMString("x"), &error), kFailure);
    EXPECT_EQ(error.GetUTF8String(), "Invalid parameter number passed to TslMgrPatternData::SetParam()");
    error.clear();
    TslMgrParamInfo p = *d.FindParam(1);
    // Gives the record the same number as the call, so the refusal comes from the range and not
    // from the check that the two numbers agree.
    p.SetParamNumber(n);
    EXPECT_EQ(d.SetParam(n, p, &error), kFailure);
    EXPECT_EQ(error.GetUTF8String(), "Invalid parameter number passed to TslMgrPatternData::SetParam()");
    EXPECT_EQ(d.SetParamColor(n, 3), kFailure);
  }
  // The record form also wants the record's own number to be n.
  EXPECT_EQ(d.SetParam(2, *d.FindParam(1), nullptr), kFailure);
  EXPECT_TRUE(d == before);
}

TEST(PatternDataSetParam, ARefusedValueLeavesTheOldOneByNumberAndByName) {
  TslMgrPatternData d = FontPattern();
  PMString byNumber, byName;
  EXPECT_EQ(d.SetParam(1, PMString("59012341234X"), &byNumber), kFailure);
  EXPECT_EQ(d.SetParam(PMString("0xA9B00kEAN13ParamName"), PMString("59012341234X"), &byName), kFailure);
  EXPECT_EQ(byNumber.GetUTF8String(), "0xA9B00kEAN13Error");
  EXPECT_EQ(byName.GetUTF8String(), "0xA9B00kEAN13Error");
  EXPECT_EQ(d.FindParam(1)->GetCurrentValue()->GetUTF8String(), "590123412345");

  PMString unknown;
  EXPECT_EQ(d.SetParam(PMString("0xA9B00kNoSuchParam"), PMString("1"), &unknown), kFailure);
  EXPECT_EQ(unknown.GetUTF8String(), "The pattern has no parameter \"0xA9B00kNoSuchParam\".");
}

// An empty value would be written into the PostScript as nothing: a boolean,
// or a number or choice that the template writes, refuses it and keeps its
// value; a text or colour takes it, and so does a number that only a modifier
// writes (an option it leaves out when empty).
TEST(PatternDataSetParam, AnEmptyValueIsAValueForTextsAndColoursOnly) {
  struct EmptyCase {
    const char* what;
    ITslMgrData::ParamType type;
    std::vector<const char*> choices;
    bool taken;
    // Writes parameter 1 through its number token. The last two cases replace this with a text
    // that has a modifier's placeholder word and no token; there an empty integer is accepted but
    // an empty boolean is still refused.
    const char* text = "~!~1 ";
  };
  const EmptyCase cases[] = {
      {"text", ITslMgrData::kTextParam, {}, true},
      {"colour", ITslMgrData::kColorParam, {}, true},
      {"boolean", ITslMgrData::kBooleanParam, {}, false},
      {"integer", ITslMgrData::kIntegerParam, {}, false},
      {"measurement", ITslMgrData::kMeasurementParam, {}, false},
      {"percent", ITslMgrData::kPercentParam, {}, false},
      {"angle", ITslMgrData::kAngleParam, {}, false},
      {"scaled real", ITslMgrData::kScaledRealParam, {}, false},
      {"choice", ITslMgrData::kChoiceParam, {"a", "b"}, false},
      {"choice without possible values", ITslMgrData::kChoiceParam, {}, false},
      {"choice that lists the empty value", ITslMgrData::kChoiceParam, {"", "a"}, true},
      {"number its modifier writes", ITslMgrData::kIntegerParam, {}, true, "/columns columnsplaceholder "},
      {"boolean its modifier writes", ITslMgrData::kBooleanParam, {}, false, "textplaceholder "},
  };
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(c.what);
    TslMgrPatternData d(c.text);
    // Starts from a value that is not empty, "true" or "1", so a kept value can be told from an
    // accepted empty one.
    TslMgrParamInfo p = Param("0xA9B00kSomeParam", c.type, 1, c.type == ITslMgrData::kBooleanParam ? "true" : "1");
    std::vector<PMString> choices;
    for (const char* choice : c.choices) choices.push_back(PMString(choice));
    p.SetPossibleValues(choices);
    d.AddParam(p);
    const std::string before = d.FindParam(1)->GetCurrentValue()->GetUTF8String();
    PMString byNumber, byName;
    const ErrorCode expected = c.taken ? kSuccess : kFailure;
    EXPECT_EQ(d.SetParam(1, PMString(""), &byNumber), expected);
    EXPECT_EQ(d.SetParam(PMString("0xA9B00kSomeParam"), PMString(""), &byName), expected);
    EXPECT_EQ(d.FindParam(1)->GetCurrentValue()->GetUTF8String(), c.taken ? "" : before);
    if (!c.taken) {
      EXPECT_FALSE(byNumber.IsEmpty());
      EXPECT_EQ(byNumber, byName);
    }
  }
}

TEST(PatternDataSetParam, ByNameWritesBackWhereTheParameterWasFound) {
  // Stored numbers that are not positions: 0 and one past the end.
  for (int stored : {0, 3}) {
    TslMgrPatternData d("~!~1 ");
    d.AddParam(Param("0xA9B00kTextLine1ParamName", ITslMgrData::kTextParam, 1, "a"));
    d.AddParam(Param("0xA9B00kTextLine2ParamName", ITslMgrData::kTextParam, stored, "b"));
    // The list has two entries, so writing back through the stored 0 or 3 would miss it; success
    // shows that the position found by name is used.
    EXPECT_EQ(d.SetParam(PMString("0xA9B00kTextLine2ParamName"), PMString("new"), nullptr), kSuccess);
    ASSERT_EQ(d.m_Params.size(), 2u);
    EXPECT_EQ(d.m_Params[0].GetCurrentValue()->GetUTF8String(), "a") << stored;
    EXPECT_EQ(d.m_Params[1].GetCurrentValue()->GetUTF8String(), "new") << stored;
  }
}

TEST(PatternDataAssociations, FontStylesFollowTheFont) {
  // The host's fonts: Symbol has only Regular; Courier and Helvetica have
  // Regular, Oblique, Bold and Bold Oblique.
  TslMgrPatternData d = FontPattern();
  // Setting parameter 2 follows its association to parameter 3: the list becomes Symbol's single
  // style, and as the old value is not in it, the value moves to Regular.
  EXPECT_EQ(d.SetParam(2, PMString("Symbol"), nullptr), kSuccess);
  EXPECT_EQ(d.FindParam(3)->GetCurrentValue()->GetUTF8String(), "Regular") << "Bold is not a style of Symbol";
  EXPECT_EQ(d.FindParam(3)->GetPossibleValues()->size(), 1u);

  d.SetParam(2, PMString("Courier"), nullptr);
  // Oblique is set while Courier is the font, because under Symbol the list held no such style;
  // Helvetica has it too, so the next change of font leaves it in place.
  d.SetParam(3, PMString("Oblique"), nullptr);
  d.SetParam(2, PMString("Helvetica"), nullptr);
  EXPECT_EQ(d.FindParam(3)->GetCurrentValue()->GetUTF8String(), "Oblique") << "a style the family has stays";

  // A family the host does not know is still accepted as a font. With no styles to choose from,
  // the list becomes empty and the old style value stays.
  EXPECT_EQ(d.SetParam(PMString("0xA9B00kBarcodeFont"), PMString("NoSuchFamily"), nullptr), kSuccess);
  EXPECT_EQ(d.FindParam(3)->GetCurrentValue()->GetUTF8String(), "Oblique");
  EXPECT_TRUE(d.FindParam(3)->GetPossibleValues()->empty());

  // An association of another kind ends the walk with 1; a number outside the pattern is skipped.
  TslMgrParamInfo odd = *d.FindParam(2);
  odd.m_Associations = {{9, TslMgrParamInfo::kFontStyleAssociation}};
  // Called directly with a hand-made record: the associations are read from the record passed in,
  // not from the one the pattern holds under the same number.
  EXPECT_EQ(d.checkAssociatedParameters(odd, PMString("Helvetica")), kSuccess);
  odd.m_Associations = {{3, TslMgrParamInfo::AssociatedParamType(2)}};
  EXPECT_EQ(d.checkAssociatedParameters(odd, PMString("Helvetica")), kFailure);
}

TEST(PatternDataCopyParamValues, TakesValuesOfTheSameNameAndType) {
  TslMgrPatternData target("~!~1 ");
  TslMgrParamInfo limited = Param("0xA9B00kTextLine1ParamName", ITslMgrData::kTextParam, 1, "old");
  limited.m_MaxChars = 4;
  target.AddParam(limited);
  target.AddParam(Param("0xA9B00kBarcodeFontsize", ITslMgrData::kMeasurementParam, 2, "10"));

  TslMgrPatternData source;
  // Thirteen characters against the target's limit of 4, so the value is refused. The number 7
  // differs from the target's: matching goes by name, and the target keeps its own number 1.
  TslMgrParamInfo tooLong = Param("0xA9B00kTextLine1ParamName", ITslMgrData::kTextParam, 7, "much too long");
  tooLong.SetColorUID(8);
  tooLong.SetPossibleValues({PMString("c")});
  source.AddParam(tooLong);
  // Same name as the target's measurement but a text, so its 12 must not replace the 10.
  source.AddParam(Param("0xA9B00kBarcodeFontsize", ITslMgrData::kTextParam, 2, "12"));

  target.CopyParamValues(source);
  const TslMgrParamInfo& line = *target.FindParam(1);
  EXPECT_EQ(line.GetCurrentValue()->GetUTF8String(), "old") << "refused by the target's limit";
  EXPECT_EQ(line.GetColorUID(), 8u);
  EXPECT_EQ(line.GetPossibleValues()->size(), 1u);
  EXPECT_EQ(line.GetParamNumber(), 1);
  EXPECT_EQ(target.FindParam(2)->GetCurrentValue()->GetUTF8String(), "10") << "types differ";
}

TEST(PatternDataFileName, ParameterList) {
  TslMgrPatternData d("x");
  // The constructor taking a text already put 1 in the list, so adding it again must not make a
  // second entry.
  d.SetShouldUseParameterInFileName(1, 1);
  EXPECT_EQ(d.m_FileNameParams, std::vector<int32>{1});
  EXPECT_TRUE(d.m_UseParamsInFileName);
  d.SetShouldNotUseParameterInFileName(0, 1);
  EXPECT_TRUE(d.m_FileNameParams.empty());
  EXPECT_FALSE(d.m_UseParamsInFileName);
}

class PatternDataNonPersistent : public ::testing::Test {
 protected:
  void TearDown() override { FakeStorePatterns().clear(); }
};

TEST_F(PatternDataNonPersistent, RestoresByPositionFromTheStore) {
  TslMgrPatternData store = FontPattern();
  store.m_Params[0].m_MaxChars = 13;
  store.m_Params[1].SetPossibleValues({PMString("Helvetica"), PMString("Courier")});
  store.m_Params[2].m_DecimalShift = 2;
  FakeStorePatterns() = {store};

  // As read from a document: only names, values, swatches, numbers and types.
  TslMgrPatternData read = FontPattern();
  for (auto& p : read.m_Params) {
    TslMgrParamInfo bare;
    bare.Set(*p.GetParamName(), p.GetParamType(), p.GetParamNumber(), p.GetCurrentValue(), nullptr, nullptr, nullptr,
             nullptr, 0, nullptr, nullptr);
    p = bare;
  }
  // The store's pattern has three parameters, so this fourth has no counterpart; its limit of 77
  // must survive, as there is nothing to restore it from.
  TslMgrParamInfo extra = Param("0xA9B00kExtra", ITslMgrData::kTextParam, 4, "e");
  extra.m_MaxChars = 77;
  read.AddParam(extra);
  read.initNonPersistentData();
  EXPECT_EQ(read.FindParam(1)->m_MaxChars, 13);
  EXPECT_EQ(read.FindParam(1)->m_Validations.size(), 1u);
  EXPECT_EQ(read.FindParam(3)->m_DecimalShift, 2);
  EXPECT_EQ(read.FindParam(4)->m_MaxChars, 77) << "no parameter 4 in the store";
  // Stopping at the missing parameter also skips the association pass.
  EXPECT_EQ(read.FindParam(3)->GetPossibleValues()->size(), 0u);

  // Without the extra parameter the walk reaches its end and the association pass runs:
  // Helvetica's four styles fill the list, and Bold, being one of them, stays.
  read.m_Params.pop_back();
  read.initNonPersistentData();
  EXPECT_EQ(read.FindParam(3)->GetPossibleValues()->size(), 4u) << "styles of Helvetica";
  EXPECT_EQ(read.FindParam(3)->GetCurrentValue()->GetUTF8String(), "Bold");
}

TEST_F(PatternDataNonPersistent, AnUnknownPatternIsLeftAlone) {
  FakeStorePatterns() = {FontPattern()};
  TslMgrPatternData other("x");
  other.SetName(PMString("0xA9B00kQltr1WavesStringKey"));
  other.AddParam(Param("0xA9B00kTextLine1ParamName", ITslMgrData::kTextParam, 1, "v"));
  const TslMgrPatternData before = other;
  // The store holds a pattern under another name, so the lookup finds nothing and the record, its
  // limit included, stays as built.
  other.initNonPersistentData();
  EXPECT_TRUE(other == before);
  EXPECT_EQ(other.FindParam(1)->m_MaxChars, -1);
}

}  // namespace
