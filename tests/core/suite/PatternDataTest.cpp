// The pattern data of frames: what reading stored data of each version does,
// what Set keeps, and the fixed answers for a missing parameter.
#include <fstream>
#include <iterator>

#include "contracts/ITslMgrData.h"
#include "tests/core/suite/SuiteEnvironment.h"
#include "host/model/IPMStream.h"

namespace suitetest {
namespace {

constexpr uint32 kDataPersistImpl = 0xA9B01;

std::vector<uchar> ReadAll(const IDFile& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uchar>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32 Int32At(const std::vector<uchar>& b, size_t at) {
  return uint32(b[at]) | uint32(b[at + 1]) << 8 | uint32(b[at + 2]) << 16 | uint32(b[at + 3]) << 24;
}

void PutInt32(std::vector<uchar>& b, size_t at, uint32 v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uchar(v >> (8 * i));
}

// Replaces the stored pattern data of the document's one frame with a record
// written at another version, and renews the file's checksum.
void RewriteStoredData(const IDFile& file, int32 major, int32 minor, TslMgrPatternData pattern) {
  std::vector<uchar> bytes = ReadAll(file);
  size_t at = 0;
  for (size_t i = 0; i + 16 <= bytes.size(); ++i)
    if (Int32At(bytes, i) == kDataPersistImpl && Int32At(bytes, i + 8) == 2 && Int32At(bytes, i + 12) == 8) at = i;
  ASSERT_NE(at, 0u) << "no stored pattern data";
  const uint32 oldLength = Int32At(bytes, at + 4);

  host::MemoryStream record;
  record.XferInt32(major);
  record.XferInt32(minor);
  pattern.SetVersion(major, major == 1 && minor == 1 ? 2 : minor);  // a 1.1 record is a 1.2 record
  pattern.ReadWrite(&record);
  std::vector<uchar> fresh = record.TakeBytes();
  PutInt32(bytes, at + 4, uint32(fresh.size()));
  bytes.erase(bytes.begin() + long(at + 8), bytes.begin() + long(at + 8 + oldLength));
  bytes.insert(bytes.begin() + long(at + 8), fresh.begin(), fresh.end());

  bytes.resize(bytes.size() - 4);
  uint32 sum = 2166136261u;
  for (uchar c : bytes) sum = (sum ^ c) * 16777619u;
  for (int i = 0; i < 4; ++i) bytes.push_back(uchar(sum >> (8 * i)));
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                 std::streamsize(bytes.size()));
}

// What reading stored data of each version does: whether the document is
// marked for saving again, whether the frame is regenerated, and whether it is
// measured then (the frame was resized from 100 to 60 points after linking).
TEST_F(SuiteTest, ReadingStoredDataByVersion) {
  struct Row {
    int32 major, minor;
    bool linked;
    bool zeroWidth;
    const char* name;  // the stored pattern name
    bool dirty;
    int regenerations;
    double width;  // after reading
  } rows[] = {
      {2, 8, true, false, kCountedPattern, false, 0, 100},
      {2, 7, true, false, kCountedPattern, true, 0, 100},
      {2, 5, true, false, kCountedPattern, true, 0, 100},
      {2, 4, true, false, kCountedPattern, true, 1, 100},
      {2, 4, true, true, kCountedPattern, true, 1, 60},
      {2, 4, false, true, kCountedPattern, true, 0, 0},
      {1, 3, true, false, kCountedPattern, true, 1, 100},
      {1, 1, true, false, kCountedPattern, true, 1, 100},
      {1, 1, true, false, "fake.Gone", true, 0, 100},
      {3, 0, true, true, kCountedPattern, false, 0, 0},
  };
  const IDFile file = folders_ / "versions.tsl";
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.major << "." << row.minor << " linked " << row.linked << " zero width "
                                    << row.zeroWidth << " " << row.name);
    UIDRef doc = host::test::NewDocument();
    UIDRef frame = host::test::AddRectangleFrame(doc, PMRect(0, 0, 100, 50));
    ASSERT_EQ(Apply(UIDList(frame), kCountedPattern), kSuccess);
    InterfacePtr<IGeometry> geometry(frame, IID_IGEOMETRY);
    geometry->SetBoundingBox(PMRect(0, 0, 60, 40));
    ASSERT_TRUE(host::SaveDocument(doc, file));

    TslMgrPatternData stored = *DataOf(frame)->Get();
    stored.m_Template += "% stale\n";
    stored.SetName(PMString(row.name));
    stored.SetIsLinkedToPattern(row.linked);
    if (row.zeroWidth) stored.SetWidth(0);
    const UID uid = frame.GetUID();
    ASSERT_EQ(host::CloseDocument(doc), kSuccess);
    RewriteStoredData(file, row.major, row.minor, stored);

    Control()->ResetCounts();
    // Opening loads every frame's data (the document responder); a second visit changes nothing.
    UIDRef reopened;
    ASSERT_TRUE(host::OpenDocument(file, &reopened));
    ASSERT_NE(reopened, UIDRef::gNull);
    Utils<ITslMgrUtils>()->VisitAllPatterns(reopened, kCheckAppliedMode);

    UIDRef again(reopened.GetDataBase(), uid);
    EXPECT_EQ(reopened.GetDataBase()->IsModified(), row.dirty);
    EXPECT_EQ(Control()->Modifications(), row.regenerations);
    EXPECT_EQ(*DataOf(again)->Get()->GetWidth(), row.width);
    // A record of a known pattern always takes today's template: a stored one is never run.
    const bool templateTaken = row.name == std::string(kCountedPattern);
    EXPECT_EQ(DataOf(again)->Get()->m_Template.find("% stale") == std::string::npos, templateTaken);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    // Writing always stores the current version.
    ASSERT_TRUE(host::SaveDocument(reopened, file));
    EXPECT_EQ(DataOf(again)->Get()->m_VersionMajor, 2);
    EXPECT_EQ(DataOf(again)->Get()->m_VersionMinor, 8);
    ASSERT_EQ(host::CloseDocument(reopened), kSuccess);
  }
}

TEST_F(SuiteTest, ReadingFailsNeverWhenTheRegenerationIsRefused) {
  UIDRef frame = Frame(0);
  ASSERT_EQ(Apply(UIDList(frame), kCountedPattern), kSuccess);
  const IDFile file = folders_ / "refused.tsl";
  ASSERT_TRUE(host::SaveDocument(doc_, file));
  TslMgrPatternData stored = *DataOf(frame)->Get();
  const UID uid = frame.GetUID();
  ASSERT_EQ(host::CloseDocument(doc_), kSuccess);
  RewriteStoredData(file, 2, 4, stored);
  Control()->ResetCounts();
  Control()->RefuseCall(1);
  UIDRef reopened;
  ASSERT_TRUE(host::OpenDocument(file, &reopened));  // the frame's data is loaded as the document opens
  ASSERT_NE(reopened, UIDRef::gNull);
  EXPECT_EQ(NameOf(UIDRef(reopened.GetDataBase(), uid)), kCountedPattern);
  EXPECT_EQ(Control()->Modifications(), 1);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(SuiteTest, PersistentSetKeepsEqualPatternsAndTakesNewSwatches) {
  UIDRef frame = Frame(0);
  ASSERT_EQ(Apply(UIDList(frame), kCountedPattern), kSuccess);
  InterfacePtr<ITslMgrData> data = DataOf(frame);
  TslMgrPatternData same = *data->Get();
  ASSERT_TRUE(host::SaveDocument(doc_, folders_ / "set.tsl"));
  data->Set(same);
  EXPECT_TRUE(db_->IsModified());  // marked dirty all the same
  EXPECT_TRUE(*data->Get() == same);

  // Another swatch of the same colour text is a change.
  UID twin = host::test::AddSwatch(doc_, host::SwatchSpec{PMString("Twin black"), kPMCsCMYK, {0, 0, 0, 1}});
  TslMgrPatternData recoloured = same;
  ASSERT_EQ(recoloured.SetParamColor(3, twin), kSuccess);
  ASSERT_TRUE(recoloured == same);  // equality looks at values only
  data->Set(recoloured);
  EXPECT_EQ(data->GetColorUID(3), twin);
}

TEST_F(SuiteTest, MissingPositionsGiveFixedAnswers) {
  UIDRef frame = Frame(0);
  ASSERT_EQ(Apply(UIDList(frame), kCountedPattern), kSuccess);
  InterfacePtr<ITslMgrData> persistent = DataOf(frame);
  InterfacePtr<ITslMgrData> transient = NewPattern(kCountedPattern);
  for (ITslMgrData* data : {persistent.get(), transient.get()}) {
    ASSERT_EQ(data->GetNumberOfParams(), 3);
    for (int n : {0, 4}) {
      EXPECT_EQ(data->GetParamType(n), ITslMgrData::ParamType(-1)) << n;
      EXPECT_EQ(data->GetMaxChars(n), -1) << n;
      EXPECT_EQ(data->GetWidgetFlags(n), -1) << n;
      EXPECT_EQ(data->GetMinValue(n), 1000000.0) << n;
      EXPECT_EQ(data->GetMaxValue(n), 1000000.0) << n;
      EXPECT_EQ(data->GetColorUID(n), kInvalidUID) << n;
      EXPECT_EQ(data->GetParamValue(n), nullptr) << n;
      EXPECT_EQ(data->GetParamName(n), nullptr) << n;
      EXPECT_EQ(data->GetPossibleValues(n), nullptr) << n;
    }
    EXPECT_EQ(data->GetParamName(1)->GetUTF8String(), kDataParam);
  }
  // Only a frame can be linked: the transient data never counts as applied.
  transient->SetIsLinkedToPattern(kTrue);
  EXPECT_TRUE(transient->IsLinkedToPattern());
  EXPECT_FALSE(transient->IsPatternApplied());
  EXPECT_EQ(transient->MakeLink(kTrue), kFailure);
  EXPECT_EQ(Control()->Modifications(), 1);  // the frame's application only
}

}  // namespace
}  // namespace suitetest
