// Linking patterns into frames of real documents, with the real interpreter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/core/store/FakeProviders.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/interp/Interpreter.h"
#include "host/model/Documents.h"
#include "host/model/IDataBase.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "tests/harness/PlugInFixture.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/place/FileUtils.h"
#include "host/place/ILinks.h"
#include "host/place/IPlaceGun.h"
#include "host/place/PlacedGraphics.h"

namespace {

class LinkData : public harness::PlugInTest {
 protected:
  LinkData() : PlugInTest({STORE_PLUGIN_DIR}) {}
  void SetUp() override {
    setenv("TEST_STORE_FAKES", "FakeB", 1);
    PlugInTest::SetUp();
    frame_ = host::test::AddRectangleFrame(doc_, PMRect(10, 10, 154, 82));
  }

  static TslMgrPatternData Pattern(const char* key) {
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    const TslMgrPatternData* p = accessor->GetPattern(PMString(key));
    EXPECT_NE(p, nullptr) << key;
    return p ? *p : TslMgrPatternData();
  }
  // The files of the cache folder, also those in this run's own folder.
  std::vector<std::filesystem::path> CacheFiles() const {
    IDFile folder;
    FileUtils::GetAppLocalCachedDataFolder(&folder);
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(folder))
      if (!e.is_directory()) files.push_back(e.path());
    return files;
  }
  int32 Children() const {
    InterfacePtr<IHierarchy> h(frame_, IID_IHIERARCHY);
    return h->GetChildCount();
  }
  UIDRef Graphic() const {
    InterfacePtr<IHierarchy> h(frame_, IID_IHIERARCHY);
    return UIDRef(frame_.GetDataBase(), h->GetChildUID(0));
  }
  bool PlaceGunLoaded() const {
    IDataBase* db = doc_.GetDataBase();
    InterfacePtr<IPlaceGun> gun(db, db->GetRootUID(), IID_IPLACEGUN);
    return gun->IsLoaded();
  }
  bool Locked() const {
    InterfacePtr<IItemLockData> lock(frame_, IID_IITEMLOCKDATA);
    return lock->IsLocked();
  }

  UIDRef frame_;
};

TEST_F(LinkData, ABuiltInFillBecomesTheFramesEmbeddedArtwork) {
  TslMgrPatternData p = Pattern("0xA9B00kTslMgrCrossesStringKey");
  ASSERT_EQ(p.LinkData(frame_, 1), kSuccess);
  EXPECT_TRUE(p.IsLinkedToPattern());
  EXPECT_DOUBLE_EQ(double(*p.GetWidth()), 144);
  EXPECT_DOUBLE_EQ(double(*p.GetHeight()), 72);
  EXPECT_EQ(p.m_WorkingText, p.m_Template);
  EXPECT_EQ(Children(), 1);
  EXPECT_TRUE(CacheFiles().empty());
  EXPECT_FALSE(PlaceGunLoaded());
  IDataBase* db = doc_.GetDataBase();
  InterfacePtr<ILinkManager> links(db, db->GetRootUID(), IID_ILINKMANAGER);
  UIDList found(db);
  ASSERT_EQ(links->QueryLinksByObjectUID(Graphic().GetUID(), found), 1);
  InterfacePtr<ILink> link(db, found[0], IID_ILINK);
  InterfacePtr<ILinkResource> resource(link->QueryResource());
  EXPECT_EQ(resource->GetState(), ILinkResource::kEmbedded);
  EXPECT_EQ(resource->GetName().GetUTF8String(), "CrossesTsl." + std::to_string(frame_.GetUID()) + ".eps");
  auto r = host::RenderFrame(frame_, folders_ / "crosses.png", 72);
  EXPECT_TRUE(r.ok) << r.errorMessage;

  // A second link replaces the artwork; measure 0 keeps the stored size.
  p.SetWidth(50);
  ASSERT_EQ(p.LinkData(frame_, 0), kSuccess);
  EXPECT_DOUBLE_EQ(double(*p.GetWidth()), 50);
  EXPECT_EQ(Children(), 1);
}

TEST_F(LinkData, ALockedFrameIsStillLockedAfterwards) {
  ASSERT_EQ(TslMgrPatternData().setItemLock(frame_, 1), kSuccess);
  TslMgrPatternData p = Pattern("0xA9B00kTslMgrLinesStringKey");
  ASSERT_EQ(p.LinkData(frame_, 1), kSuccess);
  EXPECT_TRUE(Locked());
  EXPECT_EQ(Children(), 1);
}

TEST_F(LinkData, ARefusingModifierLeavesNothing) {
  InterfacePtr<IK2ServiceRegistry> reg(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  InterfacePtr<IK2ServiceProvider> sp(reg->QueryServiceProviderByClassID(kTslMgrPatternProviderService, ClassID{0x7342}));
  InterfacePtr<ITestCallLog> log(sp, IID_ITESTCALLLOG);
  log->SetFailModify(true);
  TslMgrPatternData p = Pattern("fake.Two");
  EXPECT_EQ(p.LinkData(frame_, 1), 5);
  EXPECT_EQ(Children(), 0);
  EXPECT_TRUE(CacheFiles().empty());
  EXPECT_EQ(p.m_WorkingText, p.m_Template);
}

TEST_F(LinkData, ArtworkTheInterpreterRefusesIsAFailureThatLeavesNoTrace) {
  ASSERT_EQ(TslMgrPatternData().setItemLock(frame_, 1), kSuccess);
  TslMgrPatternData p("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h \n1 0 div\n");
  p.SetName(PMString("test.kBroken"));
  ErrorCode r = p.LinkData(frame_, 1);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  EXPECT_NE(r, kSuccess);
  EXPECT_FALSE(p.IsLinkedToPattern());
  EXPECT_EQ(Children(), 0);
  EXPECT_TRUE(CacheFiles().empty());
  EXPECT_FALSE(PlaceGunLoaded());
  EXPECT_TRUE(Locked());
}

TEST_F(LinkData, WithoutACacheFolderNoFileIsNamed) {
  setenv("TESSALY_CACHE_DIR", (folders_ / "not-a-folder").c_str(), 1);
  std::ofstream(folders_ / "not-a-folder") << "x";
  TslMgrPatternData p = Pattern("0xA9B00kTslMgrCrossesStringKey");
  p.setTempFilename();
  EXPECT_EQ(p.m_File, IDFile());
  EXPECT_NE(p.LinkData(frame_, 1), kSuccess);
  EXPECT_EQ(Children(), 0);
}

TslMgrPatternData Symbol(const char* drawing) {
  TslMgrPatternData p(std::string("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h \n"
                                  "translateXplaceholder translateYplaceholder translate ") +
                      drawing + "\n");
  p.SetName(PMString("test.kSymbol"));
  p.SetWidth(144);
  p.SetHeight(72);
  return p;
}

TEST_F(LinkData, PatternBoundsAreMeasuredAroundTheSymbolsOrigin) {
  struct Case { const char* drawing; PMRect expected; };
  const Case cases[] = {
      {"-5 0 100 10 rectfill", PMRect(-5, -10, 95, 0)},
      {"20 -3 30 6 rectfill", PMRect(0, -3, 50, 3)},  // starts right of the origin: left 0
  };
  for (const auto& c : cases) {
    TslMgrPatternData p = Symbol(c.drawing);
    std::string before = p.m_WorkingText;
    size_t items = host::test::AllPageItems(doc_).size();
    PMRect bounds;
    ASSERT_EQ(p.GetPatternBounds(&bounds, frame_), kSuccess) << c.drawing;
    EXPECT_NEAR(double(bounds.Left()), double(c.expected.Left()), 1e-3) << c.drawing;
    EXPECT_NEAR(double(bounds.Top()), double(c.expected.Top()), 1e-3) << c.drawing;
    EXPECT_NEAR(double(bounds.Right()), double(c.expected.Right()), 1e-3) << c.drawing;
    EXPECT_NEAR(double(bounds.Bottom()), double(c.expected.Bottom()), 1e-3) << c.drawing;
    EXPECT_EQ(p.m_WorkingText, before);
    EXPECT_DOUBLE_EQ(double(*p.GetWidth()), 144);
    EXPECT_EQ(host::test::AllPageItems(doc_).size(), items);
  }
}

TEST_F(LinkData, PatternBoundsFailWithoutChangingAnything) {
  TslMgrPatternData p = Symbol("1 0 div");
  PMRect bounds(1, 2, 3, 4);
  size_t items = host::test::AllPageItems(doc_).size();
  EXPECT_NE(p.GetPatternBounds(&bounds, frame_), kSuccess);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  EXPECT_EQ(bounds, PMRect(1, 2, 3, 4));
  EXPECT_EQ(host::test::AllPageItems(doc_).size(), items);
  EXPECT_EQ(p.GetPatternBounds(&bounds, UIDRef()), kFailure);  // no database
  EXPECT_EQ(host::test::AllPageItems(doc_).size(), items);
}

// The final program is the measured trial's only when nothing but plain,
// moderate numbers stand where the trial had its box placeholders.
TEST(TrialWithOtherBox, OnlyBoxNumbersMayDiffer) {
  const std::string trial = "%%BoundingBox: 0 0 ~!~w ~!~h \ntranslateXplaceholder translateYplaceholder moveto (a) show\n";
  struct Case { const char* name; const char* eps; bool same; };
  const Case cases[] = {
      {"other box numbers", "%%BoundingBox: 0 0 43.000 44.000 \n1.5 -0.25 moveto (a) show\n", true},
      {"a drawing that differs", "%%BoundingBox: 0 0 43.000 44.000 \n1.5 -0.25 moveto (b) show\n", false},
      {"code in place of a number", "%%BoundingBox: 0 0 43.000 44.000 \nquit 2 moveto (a) show\n", false},
      {"a number with code after it", "%%BoundingBox: 0 0 43 44 \n1 2 quit moveto (a) show\n", false},
      {"a number far out", "%%BoundingBox: 0 0 43 44 \n1 9000000 moveto (a) show\n", false},
      {"a number that is no number", "%%BoundingBox: 0 0 43 44 \n1 2.3.4 moveto (a) show\n", false},
      {"more after the end", "%%BoundingBox: 0 0 43 44 \n1 2 moveto (a) show\nquit\n", false},
      {"cut short", "%%BoundingBox: 0 0 43 44 \n1 2 moveto", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TslMgrPatternData::IsTrialWithOtherBox(trial, c.eps), c.same) << c.name;
  EXPECT_FALSE(TslMgrPatternData::IsTrialWithOtherBox("", ""));
}

// Linking after a measurement places the final EPS without a second run of
// its program; a program the trial did not run is still checked and refused.
TEST_F(LinkData, AMeasuredTrialStandsForTheCheckOfItsOwnProgramOnly) {
  auto finish = [](TslMgrPatternData& p) {
    p.ReplaceInTemplate("translateXplaceholder", PMString("5"), 0);
    p.ReplaceInTemplate("translateYplaceholder", PMString("10"), 0);
  };
  TslMgrPatternData p = Symbol("-5 0 100 10 rectfill");
  PMRect bounds;
  ASSERT_EQ(p.GetPatternBounds(&bounds, frame_), kSuccess);
  SharedText const trial = p.m_MeasuredTrial;
  ASSERT_FALSE(trial.empty());
  finish(p);
  auto before = host::Interpreter::Instance().GetCounts();
  ASSERT_EQ(p.LinkData(frame_, 0), kSuccess);
  EXPECT_EQ(host::Interpreter::Instance().GetCounts().jobs, before.jobs);
  EXPECT_TRUE(p.m_MeasuredTrial.empty());
  std::string placed;
  ASSERT_TRUE(host::GetPlacedGraphicData(Graphic(), &placed));
  EXPECT_NE(placed.find("5 10 translate -5 0 100 10 rectfill"), std::string::npos) << placed;

  // Another program with that trial: the check runs and refuses it.
  TslMgrPatternData q = Symbol("1 0 div");
  q.m_MeasuredTrial = trial;
  finish(q);
  before = host::Interpreter::Instance().GetCounts();
  EXPECT_NE(q.LinkData(frame_, 0), kSuccess);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  EXPECT_EQ(host::Interpreter::Instance().GetCounts().jobs, before.jobs + 1);
  EXPECT_FALSE(q.IsLinkedToPattern());
}

}  // namespace
