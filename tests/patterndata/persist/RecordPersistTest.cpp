// The stored form of a pattern record: what comes back, what a write leaves
// alone, and corrupt records.
#include <gtest/gtest.h>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "tests/patterndata/persist/OldRecordWriter.h"
#include "tests/patterndata/persist/PersistEnvironment.h"
#include "host/model/IPMStream.h"
#include "host/model/SnapshotBytes.h"
#include "host/objects/Application.h"

namespace persist_test {
namespace {

TslMgrPatternData const* Store(const char* name) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  return accessor ? accessor->GetPattern(PMString(name)) : nullptr;
}

std::vector<unsigned char> Write(TslMgrPatternData& pattern) {
  host::MemoryStream out;
  pattern.ReadWrite(&out);
  return out.TakeBytes();
}

OldRecord Code39Record() {
  OldRecord r;
  r.file = "/tmp/cache/Code39 – 1.eps";
  r.name = "0xA9B001kCode39PatternName";
  r.templateText = std::string("% template\0with a zero byte\n", 28);
  r.workingText = "% working text ~!~1\n";
  r.valuesInFileName = true;
  r.fileNameParams = {1, 3};
  r.params = Numbered({{"s1", 0, 11, "abc"}, {"s2", 0, 12, "true"}, {"s3", 0, 7, "0 0 0 1 setcmykcolor", 0, 42}});
  return r;
}

TEST(RecordPersist, CurrentRecordComesBackAsStoredAndWritesTheSameBytes) {
  std::vector<unsigned char> const stored = WriteRecord(Code39Record());
  bool bad = true;
  TslMgrPatternData p = ReadRecord(stored, 2, 8, &bad);
  ASSERT_FALSE(bad);

  EXPECT_EQ(p.m_File, IDFile("/tmp/cache/Code39 – 1.eps"));
  EXPECT_EQ(p.m_PatternName.GetUTF8String(), "0xA9B001kCode39PatternName");
  EXPECT_EQ(p.m_Template, std::string("% template\0with a zero byte\n", 28));  // no upgrade took the store's
  EXPECT_EQ(p.m_WorkingText, "% working text ~!~1\n");
  EXPECT_TRUE(p.IsLinkedToPattern());
  EXPECT_DOUBLE_EQ(p.GetWidth()->GetValue(), 144.5);
  EXPECT_DOUBLE_EQ(p.GetHeight()->GetValue(), 72.25);
  EXPECT_TRUE(p.m_UseParamsInFileName);
  EXPECT_EQ(p.m_FileNameParams, (std::vector<int32>{1, 3}));
  ASSERT_EQ(p.m_Params.size(), 3u);
  EXPECT_EQ(p.m_Params[2].GetCurrentValue()->GetUTF8String(), "0 0 0 1 setcmykcolor");
  EXPECT_EQ(p.m_Params[2].GetColorUID(), 42u);
  EXPECT_EQ(p.m_Params[1].GetParamType(), ITslMgrData::kBooleanParam);

  // The fields the record does not hold come from the provider's pattern.
  TslMgrParamInfo const& first = p.m_Params[0];
  TslMgrPatternData const* storePattern = Store("0xA9B001kCode39PatternName");
  ASSERT_NE(storePattern, nullptr);
  ASSERT_FALSE(storePattern->m_Params.empty());
  TslMgrParamInfo const& fromStore = storePattern->m_Params[0];
  EXPECT_EQ(first.m_PossibleValues, fromStore.m_PossibleValues);
  EXPECT_DOUBLE_EQ(first.m_Min.GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(first.m_Max.GetValue(), 99.0);
  EXPECT_EQ(first.m_MaxChars, 12);
  EXPECT_EQ(first.m_WidgetFlags, 28);
  EXPECT_EQ(first.m_Validations.count("^[^!]*$"), 1u);

  p.SetVersion(2, 8);
  EXPECT_EQ(Write(p), stored);
}

TEST(RecordPersist, WritingAnOlderVersionUpgradesNothing) {
  // An owner that stores a record at its old version pair must not change it
  // in memory: the upgrades belong to reading.
  TslMgrPatternData p = ReadRecord(WriteRecord(Code39Record()), 2, 8);
  TslMgrPatternData const before = p;
  for (auto [major, minor] : {std::pair{2, 1}, {2, 5}, {1, 0}}) {
    p.SetVersion(major, minor);
    std::vector<unsigned char> bytes = Write(p);
    EXPECT_EQ(p, before) << major << "." << minor;
    EXPECT_EQ(p.m_Params.size(), 3u);
    p.SetVersion(2, 8);
    EXPECT_EQ(bytes, Write(p)) << "the version pair is not part of the record";
  }
}

TEST(RecordPersist, CorruptCountsAndShortStreamsFailFast) {
  struct Case {
    const char* what;
    void (*corrupt)(OldRecord&);
    size_t cut;  // bytes taken off the end
  };
  const Case cases[] = {
      {"huge template count", [](OldRecord& r) { r.templateCount = 0x7FFFFFFF; }, 0},
      {"negative template count", [](OldRecord& r) { r.templateCount = -5; }, 0},
      {"template count one past the end", [](OldRecord& r) { r.templateCount = 10000; }, 0},
      {"huge file-name count", [](OldRecord& r) { r.fileNameCount = 0x40000000; }, 0},
      {"huge parameter count", [](OldRecord& r) { r.paramCount = 0x7FFFFFFF; }, 0},
      {"parameter count beyond the records", [](OldRecord& r) { r.paramCount = 40; }, 0},
      {"stream ends inside a parameter", [](OldRecord&) {}, 6},
      {"stream ends inside the sizes", [](OldRecord& r) { r.params.clear(); r.fileNameParams.clear(); }, 20},
  };
  for (auto const& c : cases) {
    OldRecord r = Code39Record();
    c.corrupt(r);
    std::vector<unsigned char> bytes = WriteRecord(r);
    bytes.resize(bytes.size() - c.cut);
    bool bad = false;
    size_t largest = 0;
    TslMgrPatternData p;
    {
      AllocationWatch watch;
      // An old version: had the read gone on, the upgrades would have changed the record.
      p = ReadRecord(bytes, 2, 1, &bad);
      largest = watch.Largest();
    }
    EXPECT_TRUE(bad) << c.what;
    EXPECT_LT(largest, 64u * 1024) << c.what;
    EXPECT_EQ(p.FindParam(PMString("0xA9B00kAlttextOptionName")), nullptr) << c.what;
    EXPECT_EQ(p.m_Template.find("% store"), std::string::npos) << c.what;
  }
}

TEST(RecordPersist, NegativeFileNameCountReadsNoNumber) {
  OldRecord r = Code39Record();
  r.fileNameCount = -1;
  r.fileNameParams.clear();
  bool bad = true;
  TslMgrPatternData p = ReadRecord(WriteRecord(r), 2, 8, &bad);
  EXPECT_FALSE(bad);
  EXPECT_TRUE(p.m_FileNameParams.empty());
  EXPECT_EQ(p.m_Params.size(), 3u);
}

// Frames of one symbology hold the same long template: read back, they share
// one copy of it, and a change to one frame's text stays that frame's.
TEST(RecordPersist, EqualLongTextsReadBackAreSharedUntilOneChanges) {
  OldRecord r = Code39Record();
  r.templateText = std::string(4000, 'l') + " ~!~1\n";
  r.workingText = r.templateText;
  std::vector<unsigned char> const stored = WriteRecord(r);
  TslMgrPatternData a = ReadRecord(stored, 2, 8), b = ReadRecord(stored, 2, 8);
  EXPECT_EQ(a.m_Template.data(), b.m_Template.data());
  EXPECT_EQ(a.m_WorkingText.data(), a.m_Template.data());
  EXPECT_EQ(a.m_Template, r.templateText);

  ASSERT_EQ(b.ReplaceInTemplate("~!~1", PMString("x"), 1), kSuccess);
  EXPECT_EQ(b.m_WorkingText, std::string(4000, 'l') + " x\n");
  EXPECT_EQ(a.m_WorkingText, r.templateText);
  EXPECT_EQ(b.m_Template, r.templateText);
  EXPECT_TRUE(Write(a) == stored);
}

// The undo image takes the long texts as the chunks they keep: it must stay
// the written record, also after a text changes in place once it was cut.
TEST(RecordPersist, AnImageIsTheWrittenRecordThroughChangesToItsCutTexts) {
  auto image = [](TslMgrPatternData& p) {
    host::SnapshotWriter out;
    p.ReadWrite(&out);
    return out.Take().Bytes();
  };
  OldRecord r = Code39Record();
  r.templateText = std::string(4000, 'l') + " ~!~1\n";
  r.workingText = r.templateText;
  std::vector<unsigned char> const stored = WriteRecord(r);
  TslMgrPatternData a = ReadRecord(stored, 2, 8), b = ReadRecord(stored, 2, 8);
  EXPECT_EQ(image(a), Write(a));
  EXPECT_EQ(&a.m_Template.Chunks(), &b.m_Template.Chunks()) << "equal texts are cut once";

  b.m_WorkingText.Edit() += "% one\n";  // b's own copy from here on
  EXPECT_EQ(image(b), Write(b));
  b.m_WorkingText.Edit() += "% two\n";  // changed in place after it was cut
  b.m_WorkingText.Edit().replace(0, 3, "mmm");
  EXPECT_EQ(image(b), Write(b));
  EXPECT_EQ(image(a), Write(a));
  EXPECT_NE(Write(a), Write(b));
}

}  // namespace
}  // namespace persist_test
