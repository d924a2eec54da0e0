// Documents and the application defaults on disk.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>

#include "tests/host/model/ModelTestPlugIn.h"
#include "host/model/DataBase.h"
#include "host/objects/InterfacePtr.h"
#include "host/ui/CAlert.h"

namespace {

// Why a call failed; a call that succeeded says so, which no refusal matches.
std::string Refusal(const HostResult& r) { return r ? std::string("(it succeeded)") : r.Text(); }

using namespace host;

// The -1 rectangle stands for an item without geometry, so that such an item still gets a line in
// Describe.
PMRect BoundsOf(const UIDRef& item) {
  InterfacePtr<IGeometry> g(item, IID_IGEOMETRY);
  return g ? g->GetBoundingBox() : PMRect(-1, -1, -1, -1);
}

std::vector<uchar> ReadAll(const IDFile& f) {
  std::ifstream in(f, std::ios::binary);
  return std::vector<uchar>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the file whole. An empty vector leaves a file of zero bytes, which the tests use both
// as a broken document and to occupy a name.
void WriteAll(const IDFile& f, const std::vector<uchar>& bytes) {
  std::ofstream out(f, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A document with one of everything, saved to `file`; the frame holding test data is returned.
UIDRef BuildAndSave(const IDFile& file) {
  UIDRef doc = test::NewDocument();
  UIDRef a = test::AddRectangleFrame(doc, PMRect(10, 20, 110, 70));
  UIDRef b = test::AddRectangleFrame(doc, PMRect(0, 0, 5, 5));
  test::AddPlacedGraphic(a, kEPSItem, PMString("a.eps"), {'%', '!', 0, 255});
  test::AddGroup(doc, UIDList(b));
  auto text = test::AddThreadedTextFrames(doc, {PMRect(0, 100, 50, 150), PMRect(60, 100, 110, 150)}, PMString("Hello"));
  // An inline frame in the story, and one in a cell of the story's table.
  UIDRef story = GetStoryOfFrame(text[0]);
  NewInlineFrame(story, 2, PMRect(0, 0, 7, 8));
  // Cell 1 gets the text and the first cell stays empty, so Describe prints " cell " with nothing
  // after it and then " cell cell".
  UIDRef cell = GetCellText(NewTable(story, 2), 1);
  InterfacePtr<ITextModel> cellText(cell, IID_ITEXTMODEL);
  cellText->SetText(PMString("cell"));
  NewInlineFrame(cell, 1, PMRect(0, 0, 3, 4));
  test::AddSwatch(doc, SwatchSpec{PMString("Spot Red"), kPMCsCMYK, {0, 1, 1, 0}, kTrue, 0.5});
  test::AddSwatch(doc, SwatchSpec{PMString("Screen"), kPMCsRGB, {0.2, 0.4, 0.6}, kFalse, -1});
  InterfacePtr<IItemLockData> lock(a, IID_IITEMLOCKDATA);
  lock->SetLocked(kTrue);
  // The command stores the text "set" beside the value, which Describe later prints as "value 42
  // set".
  EXPECT_EQ(SetValueCmd(UIDList(a), 42), kSuccess);
  HostResult saved = SaveDocument(doc, file);
  EXPECT_TRUE(saved) << saved.Text();
  EXPECT_FALSE(doc.GetDataBase()->IsModified());
  return a;
}

// The inline frames a text holds: index range, bounds.
std::string DescribeOwned(const UIDRef& text) {
  // Each inline object is expected to hold one child, the frame whose right and bottom edges are
  // printed: one made as (0, 0, 7, 8) gives " inline [7.000000 8.000000]". Other child counts fall
  // back to a default rectangle.
  InterfacePtr<IOwnedItems> owned(text, IID_IOWNEDITEMS);
  std::string out;
  for (UID inlineObject : owned ? owned->GetOwnedItems(0, INT32_MAX) : std::vector<UID>{}) {
    InterfacePtr<IHierarchy> h(text.GetDataBase(), inlineObject, IID_IHIERARCHY);
    PMRect r = h && h->GetChildCount() == 1 ? BoundsOf(UIDRef(text.GetDataBase(), h->GetChildUID(0))) : PMRect();
    out += " inline [" + std::to_string(double(r.right)) + " " + std::to_string(double(r.bottom)) + "]";
  }
  return out;
}

// What a document holds, as text, for comparing a document with its reopened copy.
std::string Describe(const UIDRef& doc) {
  // Each page item gives one line, then each swatch. Class numbers and parent UIDs are part of the
  // text, so two descriptions match only if those survived the save. Optional interfaces add their
  // words only when present, and using them is itself what loads stored state in a document just
  // opened.
  std::string out;
  IDataBase* db = doc.GetDataBase();
  for (const UIDRef& item : test::AllPageItems(doc)) {
    PMRect r = BoundsOf(item);
    InterfacePtr<IHierarchy> h(item, IID_IHIERARCHY);
    out += std::to_string(db->GetClass(item.GetUID()).Get()) + " parent " + std::to_string(h->GetParentUID()) + " [" +
           std::to_string(double(r.left)) + " " + std::to_string(double(r.top)) + " " + std::to_string(double(r.right)) +
           " " + std::to_string(double(r.bottom)) + "]";
    InterfacePtr<IItemLockData> lock(item, IID_IITEMLOCKDATA);
    if (lock && lock->IsLocked()) out += " locked";
    InterfacePtr<ITestData> data(item, IID_ITESTDATA);
    // Value 0 is left out, so a frame never given a value looks the same as one without test data.
    if (data && data->GetValue()) out += " value " + std::to_string(data->GetValue()) + " " + data->GetText();
    InterfacePtr<IGraphicItemData> placed(item, IID_IGRAPHICITEMDATA);
    if (placed) out += " file " + placed->GetFileName().GetUTF8String() + " " + std::to_string(placed->GetBytes().size());
    UIDRef story = GetStoryOfFrame(item);
    InterfacePtr<ITextModel> text(story, IID_ITEXTMODEL);
    InterfacePtr<IFrameList> frames(story, IID_IFRAMELIST);
    // Frames threaded together share a story, so its text and frame count appear on the line of
    // each: Hello in two frames prints "text Hello in 2" twice.
    if (text) out += " text " + text->GetText().GetUTF8String() + " in " + std::to_string(frames->GetFrameCount());
    if (text) out += DescribeOwned(story);
    InterfacePtr<ITableList> tables(story, IID_ITABLELIST);
    for (int32 t = 0; tables && t < tables->GetTableCount(); ++t) {
      InterfacePtr<ITableModel> cells(db, tables->GetNthTableUID(t), IID_ITABLEMODEL);
      for (int32 c = 0; cells && c < cells->GetCellCount(); ++c) {
        UIDRef cell(db, cells->GetNthCellText(c));
        InterfacePtr<ITextModel> cellText(cell, IID_ITEXTMODEL);
        out += " cell " + (cellText ? cellText->GetText().GetUTF8String() : "<none>") + DescribeOwned(cell);
      }
    }
    out += "\n";
  }
  InterfacePtr<ISwatchList> swatches(Utils<ISwatchUtils>()->QuerySwatchList(db));
  for (int32 i = 0; i < swatches->GetSwatchCount(); ++i) {
    UIDRef s(db, swatches->GetNthSwatchUID(i));
    InterfacePtr<IColorData> c(s, IID_ICOLORDATA);
    InterfacePtr<ITintData> t(s, IID_ITINTDATA);
    out += "swatch " + Utils<ISwatchUtils>()->GetSwatchName(s).GetUTF8String() +
           (Utils<ISwatchUtils>()->IsSpotColor(s) ? " spot" : "");
    // The None swatch has no colour data and ends after its name; the tint is read only inside
    // this branch.
    if (c) {
      out += " space " + std::to_string(c->GetColorSpace());
      for (PMReal v : c->GetColorData()) out += " " + std::to_string(double(v));
      out += " tint " + std::to_string(double(t->GetTint()));
    }
    out += "\n";
  }
  return out;
}

TEST_F(ModelTest, DocumentSavesClosesAndReopensEqual) {
  IDFile file = folders_ / "doc.tsl";
  UIDRef frame = BuildAndSave(file);
  std::string before = Describe(UIDRef(frame.GetDataBase(), frame.GetDataBase()->GetRootUID()));
  ASSERT_EQ(CloseDocument(UIDRef(frame.GetDataBase(), 0)), kSuccess);
  EXPECT_TRUE(GetOpenDocuments().empty());

  Counters().reads = 0;
  UIDRef doc;
  HostResult opened = OpenDocument(file, &doc);
  ASSERT_TRUE(opened) << opened.Text();
  ASSERT_NE(doc, UIDRef::gNull);
  // Stored state is read when an object is first used, not when the file is opened.
  EXPECT_EQ(Counters().reads, 0);
  EXPECT_EQ(Describe(doc), before);
  EXPECT_EQ(Counters().reads, 1);  // only the frame whose data was stored
  EXPECT_FALSE(doc.GetDataBase()->IsModified());
  // Two equal descriptions could both lack something; these checks on the first one show that the
  // value, the swatches, the text, the table and the inline frames were in it.
  EXPECT_NE(before.find("value 42 set"), std::string::npos);
  EXPECT_NE(before.find("swatch None\nswatch Black space 6 0.000000 0.000000 0.000000 1.000000 tint -1.000000\n"),
            std::string::npos);
  EXPECT_NE(before.find("text Hello in 2 inline [7.000000 8.000000] cell  cell cell inline [3.000000 4.000000]"),
            std::string::npos)
      << before;
}

// Objects made and deleted by the thousand, and many kept among them: each
// is found by its UID as long as it lives, and none after.
TEST_F(ModelTest, EveryObjectIsFoundThroughManyMadeAndDeleted) {
  UIDRef doc = NewDocument();
  IDataBase* db = doc.GetDataBase();
  ClassID const cls = db->GetClass(db->GetRootUID());
  std::vector<UID> kept;
  for (int i = 0; i < 52000; ++i) {
    UID u = db->NewUID(cls);
    ASSERT_NE(u, kInvalidUID);
    // Up to round 22000 each seventh object stays and the rest go at once; beyond that all stay.
    // That makes 3143 + 29999 = 33142 kept and 18858 deleted, with the gaps spread among the early
    // UIDs.
    if (i % 7 == 0 || i > 22000) kept.push_back(u);
    else ASSERT_EQ(db->DeleteUID(u), kSuccess);
  }
  for (UID u : kept) ASSERT_TRUE(db->IsValidUID(u)) << u;
  // This relies on UIDs being handed out in sequence: kept[1] is the object of round 7, so the UID
  // before it belongs to round 6 and was deleted, and the one after the last kept was not given
  // out.
  for (UID u : {kept[1] - 1, kept.back() + 1, UID(0x7FFFFFFF)}) EXPECT_FALSE(db->IsValidUID(u)) << u;
  EXPECT_EQ(CloseDocument(doc), kSuccess);
}

TEST_F(ModelTest, BrokenFilesAreRefusedWithAMessage) {
  IDFile file = folders_ / "doc.tsl";
  UIDRef frame = BuildAndSave(file);
  CloseDocument(UIDRef(frame.GetDataBase(), 0));
  const std::vector<uchar> good = ReadAll(file);

  struct Case {
    const char* what;
    std::vector<uchar> bytes;
    const char* message;
  };
  auto flipped = good;
  // XOR with a nonzero number changes the byte whatever it held, so the copy differs from the good
  // file in exactly one place.
  flipped[good.size() / 2] ^= 0x5A;
  auto wrongMagic = good;
  wrongMagic[0] = 'X';
  // The first two fail on their leading bytes and are called foreign; the others begin as the good
  // file does and are called damaged. The cut at 20 bytes still keeps the first eight, which the
  // huge file below also borrows to pass as a document.
  const std::vector<Case> cases = {
      {"empty", {}, "it is not a Tessaly document"},
      {"wrong magic", wrongMagic, "it is not a Tessaly document"},
      {"cut in the header", std::vector<uchar>(good.begin(), good.begin() + 20), "damaged or incomplete"},
      {"cut in the middle", std::vector<uchar>(good.begin(), good.begin() + long(good.size() / 2)), "damaged or incomplete"},
      {"last byte missing", std::vector<uchar>(good.begin(), good.end() - 1), "damaged or incomplete"},
      {"one byte changed", flipped, "damaged or incomplete"},
  };
  for (const Case& c : cases) {
    IDFile bad = folders_ / (std::string("bad-") + c.what);
    WriteAll(bad, c.bytes);
    UIDRef doc;
    // Refusal turns an unexpected success into a text that holds none of the expected messages, so
    // the checks below fail rather than pass by chance.
    std::string const error = Refusal(OpenDocument(bad, &doc));
    EXPECT_EQ(doc, UIDRef::gNull) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(bad.string()), std::string::npos) << c.what;
  }
  UIDRef doc;
  std::string error = Refusal(OpenDocument(folders_ / "missing.tsl", &doc));
  EXPECT_NE(error.find("no such file"), std::string::npos) << error;
  error = Refusal(OpenDocument(folders_.path(), &doc));
  EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
  // Huge files (sparse, 3 GB) are refused from their header and size, without being read.
  for (bool magic : {true, false}) {
    IDFile huge = folders_ / (magic ? "huge.tsl" : "huge.bin");
    // Eight leading bytes of the good file are enough to be taken for a document and refused for
    // size; a lone x is refused as foreign, though the file is just as large.
    WriteAll(huge, magic ? std::vector<uchar>(good.begin(), good.begin() + 8) : std::vector<uchar>{'x'});
    std::filesystem::resize_file(huge, 3ull << 30);
    auto start = std::chrono::steady_clock::now();
    error = Refusal(OpenDocument(huge, &doc));
    // The time limit is what shows that the gigabytes were not read.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_NE(error.find(magic ? "larger than a Tessaly document can be" : "not a Tessaly document"),
              std::string::npos)
        << error;
    std::filesystem::remove(huge);
  }
  // Just under the size cap, with a sound table at its start: the table does
  // not reach the end, so it is refused from the table, without being read.
  {
    IDFile padded = folders_ / "padded.tsl";
    WriteAll(padded, good);
    std::filesystem::resize_file(padded, (2ull << 30) - 1);
    auto start = std::chrono::steady_clock::now();
    error = Refusal(OpenDocument(padded, &doc));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_NE(error.find("damaged or incomplete"), std::string::npos) << error;
    std::filesystem::remove(padded);
  }
  EXPECT_TRUE(GetOpenDocuments().empty());
  EXPECT_EQ(Counters().reads, 0);  // nothing of a refused file was read
  // The good file still opens.
  EXPECT_TRUE(OpenDocument(file, &doc));
  EXPECT_NE(doc, UIDRef::gNull);
}

// The file with the checksum its content needs, as a sound file of the format has.
void WriteWithChecksum(const IDFile& f, std::vector<uchar> bytes) {
  // The last four bytes are the old checksum; they are cut off, the rest is hashed and the new sum
  // is put in their place, so the input must hold four bytes or more. The lowest byte goes first:
  // 0x11223344 is written as 44 33 22 11.
  bytes.resize(bytes.size() - 4);
  uint32 h = 2166136261u;  // FNV-1a, the format's checksum
  for (uchar b : bytes) h = (h ^ b) * 16777619u;
  for (int i = 0; i < 4; ++i) bytes.push_back(uchar(h >> (8 * i)));
  WriteAll(f, bytes);
}

// Replaces the first occurrence of the four little-endian bytes of `from` by those of `to`.
bool ReplaceWord(std::vector<uchar>* bytes, const std::vector<uint32>& from, const std::vector<uint32>& to) {
  // Words are matched as one run: 0x7702 becomes 02 77 00 00, and two words make a run of eight
  // bytes, which narrows the search to places where they stand side by side.
  auto le = [](const std::vector<uint32>& words) {
    std::vector<uchar> out;
    for (uint32 w : words)
      for (int i = 0; i < 4; ++i) out.push_back(uchar(w >> (8 * i)));
    return out;
  };
  std::vector<uchar> a = le(from), b = le(to);
  auto at = std::search(bytes->begin(), bytes->end(), a.begin(), a.end());
  if (at == bytes->end()) return false;
  // Overwrites in place, so both lists must have the same number of words. The file keeps its
  // length and the positions of what follows.
  std::copy(b.begin(), b.end(), at);
  return true;
}

TEST_F(ModelTest, UnreadablePartsOfASoundFileAreNamedAndKept) {
  IDFile file = folders_ / "doc.tsl";
  UIDRef frame = BuildAndSave(file);
  IDataBase* db = frame.GetDataBase();
  std::vector<UIDRef> items = test::AllPageItems(UIDRef(db, db->GetRootUID()));
  ASSERT_GE(items.size(), 2u);
  UID const other = items.back().GetUID();
  uint32 const otherClass = db->GetClass(other).Get();
  CloseDocument(UIDRef(db, 0));
  std::vector<uchar> bytes = ReadAll(file);
  // The test data record of the frame, and the class of another item, become unknown.
  ASSERT_TRUE(ReplaceWord(&bytes, {kTestDataImpl.Get()}, {0x7799}));
  // Searching for the UID followed by its class avoids hitting another object of the same class.
  ASSERT_TRUE(ReplaceWord(&bytes, {other, otherClass}, {other, 0x99999}));
  IDFile damaged = folders_ / "damaged.tsl";
  WriteWithChecksum(damaged, bytes);

  ScriptedAlerts alerts;
  UIDRef doc;
  HostResult opened = OpenDocument(damaged, &doc);
  ASSERT_TRUE(opened) << opened.Text();
  ASSERT_EQ(alerts.Alerts().size(), 1u);
  std::string const said = alerts.Alerts()[0].message;
  EXPECT_NE(said.find("object " + std::to_string(frame.GetUID()) + " "), std::string::npos) << said;
  EXPECT_NE(said.find("its record 0x7799"), std::string::npos) << said;
  EXPECT_NE(said.find("object " + std::to_string(other) + " of the unknown class 0x99999"), std::string::npos) << said;
  // The rest is there; the unread parts go back into the file when it is saved again.
  EXPECT_GE(test::AllPageItems(doc).size(), items.size() - 1);
  // An empty path saves to the file the document was opened from, which is why the damaged file is
  // opened again below.
  HostResult saved = SaveDocument(doc, {});
  ASSERT_TRUE(saved) << saved.Text();
  CloseDocument(doc);
  UIDRef again;
  ASSERT_TRUE(OpenDocument(damaged, &again));
  auto* reopened = static_cast<DataBase*>(again.GetDataBase());
  // StoredBytes looks up the raw record under the unknown number; a null result would mean that
  // the save had dropped it.
  EXPECT_NE(reopened->StoredBytes(frame.GetUID(), ImplementationID{0x7799}), nullptr);
  EXPECT_EQ(reopened->GetClass(other).Get(), 0x99999u);
}

TEST_F(ModelTest, FailedSaveKeepsTheOldFile) {
  IDFile file = folders_ / "doc.tsl";
  UIDRef frame = BuildAndSave(file);
  const auto saved = ReadAll(file);
  // A file-size limit below the document makes the save fail, as a full disk
  // would; the application takes the limit's signal as a write error.
  SetValueCmd(UIDList(frame), 7);
  // The default action of SIGXFSZ ends the process; with the signal ignored, a write past the
  // limit fails with an error that the save can report.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit is lowered. With the hard limit unchanged, the process may raise the soft
  // one again afterwards.
  rlimit small = old;
  small.rlim_cur = saved.size() / 2;
  setrlimit(RLIMIT_FSIZE, &small);
  HostResult saving = SaveDocument(frame, {});
  // The limit holds for the whole process, so it is lifted before the checks, and before the
  // signal gets its former handling back.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(saving.Code(), kFailure);
  EXPECT_NE(saving.Text().find("cannot be written"), std::string::npos) << saving.Text();
  EXPECT_EQ(ReadAll(file), saved);
  // The value 7 is still unsaved, so the document must go on counting as modified.
  EXPECT_TRUE(frame.GetDataBase()->IsModified());
  // Nothing of the failed save is left beside the file.
  for (auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path().filename().string().find(".saving"), std::string::npos) << entry.path();
}

TEST_F(ModelTest, OlderFormatIsConvertedBeforeAnythingReadsIt) {
  // The version stamp and the written form must change together: the file then claims 1.0 and
  // holds bare values. Both are set back before the open, so that the plug-in is newer than the
  // file and the conversion has work to do.
  SetFormatVersion(kTestPluginID, {1, 0});
  Counters().writeForm = 0;
  IDFile file = folders_ / "old.tsl";
  UIDRef frame = BuildAndSave(file);
  UID uid = frame.GetUID();
  CloseDocument(frame);
  Counters().writeForm = 2;
  SetFormatVersion(kTestPluginID, {2, 0});

  UIDRef doc;
  ASSERT_TRUE(OpenDocument(file, &doc));
  ASSERT_NE(doc, UIDRef::gNull);
  InterfacePtr<ITestData> data(doc.GetDataBase(), uid, IID_ITESTDATA);
  ASSERT_TRUE(data);
  // The stored 42 was rewritten as 2, 42, "converted", which ReadWrite takes for a current record;
  // oldReads therefore stays 0.
  EXPECT_EQ(data->GetValue(), 42);
  EXPECT_EQ(data->GetText(), "converted");
  EXPECT_EQ(Counters().oldReads, 0);
  // Saved again, the document carries the current format.
  ASSERT_TRUE(SaveDocument(doc));
  CloseDocument(doc);
  auto reopened = DataBase::Open(file, DataBase::kDocument, nullptr);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->StoredVersions().at(kTestPluginID), (FormatVersion{2, 0}));
}

TEST_F(ModelTest, ReadingThatRunsCommandsWorksAndLeavesNoUndoStep) {
  // Unlike in the test above, the format version stays 2.0, so no conversion steps in and TestData
  // itself meets the older record.
  Counters().writeForm = 1;
  IDFile file = folders_ / "regen.tsl";
  UIDRef frame = BuildAndSave(file);
  UID uid = frame.GetUID();
  CloseDocument(frame);
  Counters().writeForm = 2;

  UIDRef doc;
  ASSERT_TRUE(OpenDocument(file, &doc));
  ASSERT_NE(doc, UIDRef::gNull);
  InterfacePtr<IItemLockData> lock(doc.GetDataBase(), uid, IID_IITEMLOCKDATA);
  // BuildAndSave stored the frame locked. Unlocking it first makes the later lock proof that the
  // command ran during the read.
  lock->SetLocked(kFalse);
  EXPECT_EQ(ValueOf(UIDRef(doc.GetDataBase(), uid)), 42);  // reading the older record locks the frame by a command
  EXPECT_EQ(Counters().oldReads, 1);
  EXPECT_TRUE(lock->IsLocked());
  EXPECT_FALSE(GetUndoHistory(doc.GetDataBase())->CanUndo());
  EXPECT_TRUE(doc.GetDataBase()->IsModified());
}

TEST_F(ModelTest, ApplicationDefaultsSurviveARestart) {
  IDataBase* defaults = GetExecutionContextSession()->GetApplicationDataBase();
  ASSERT_TRUE(defaults);
  InterfacePtr<IWorkspace> ws(GetExecutionContextSession()->QueryWorkspace());
  ASSERT_TRUE(ws);
  EXPECT_EQ(ws->GetDataBase(), defaults);
  EXPECT_NE(NewSwatch(defaults, SwatchSpec{PMString("Brand"), kPMCsCMYK, {0.1, 0.2, 0.3, 0.4}}), kInvalidUID);
  AlertSink::Instance().SetSuppressed({0xA9B00});
  EXPECT_FALSE(GetUndoHistory(defaults));  // the defaults keep no history

  Application::Instance().Shutdown();
  EXPECT_TRUE(std::filesystem::exists(ApplicationDefaultsFile()));
  // Cleared after the shutdown has saved it and before the restart, so that the list found below
  // can only come from the file.
  AlertSink::Instance().SetSuppressed({});
  LoadTestPlugIn({2, 0});

  IDataBase* again = GetExecutionContextSession()->GetApplicationDataBase();
  ASSERT_TRUE(again);
  EXPECT_NE(Utils<ISwatchUtils>()->FindSwatch(again, PMString("Brand")), kInvalidUID);
  EXPECT_EQ(AlertSink::Instance().Suppressed(), std::vector<int32>{0xA9B00});
}

TEST_F(ModelTest, DamagedDefaultsAreSetAsideAndFreshOnesUsed) {
  Application::Instance().Shutdown();
  // The file is replaced between shutdown and start, when the application neither writes nor reads
  // it. Its 13 bytes, against 10 for the second damage, later tell the two copies apart.
  WriteAll(ApplicationDefaultsFile(), {'T', 'S', 'L', 'Y', 'D', 'B', '0', '1', 1, 2, 3, 4, 5});
  ScriptedAlerts alerts;
  LoadTestPlugIn({2, 0});
  IDataBase* defaults = GetExecutionContextSession()->GetApplicationDataBase();
  ASSERT_TRUE(defaults);
  EXPECT_NE(Utils<ISwatchUtils>()->GetDefaultSwatchUID(defaults), kInvalidUID);
  EXPECT_TRUE(std::filesystem::exists(ApplicationDefaultsFile().string() + ".damaged"));
  EXPECT_EQ(alerts.Count(AlertRecord::kSystemNotice), 1u);

  // A second damage keeps the first copy and sets the second aside beside it.
  Application::Instance().Shutdown();
  WriteAll(ApplicationDefaultsFile(), {'T', 'S', 'L', 'Y', 'D', 'B', '0', '1', 9, 9});
  LoadTestPlugIn({2, 0});
  ASSERT_TRUE(GetExecutionContextSession()->GetApplicationDataBase());
  const std::string first = ApplicationDefaultsFile().string() + ".damaged";
  const std::string second = first + ".1";
  EXPECT_EQ(std::filesystem::file_size(first), 13u);
  ASSERT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(std::filesystem::file_size(second), 10u);
  ASSERT_EQ(alerts.Count(AlertRecord::kSystemNotice), 2u);
  EXPECT_NE(alerts.Alerts().back().message.find(second), std::string::npos) << alerts.Alerts().back().message;
}

// Fresh defaults are written when a run changes them, or when a damaged file
// could not be set aside and would meet the next run again; not for being made.
TEST_F(ModelTest, FreshDefaultsAreWrittenOnlyWhenChangedOrReplacingADamagedFile) {
  const IDFile file = ApplicationDefaultsFile();
  struct Case {
    const char* name;
    // asideTaken fills the names .damaged and .damaged.1 to .damaged.999, 1000 in total, so the
    // damaged file has to stay where it is. The last field, written, is whether a defaults file
    // exists after the shutdown.
    bool damaged, asideTaken, changed;
    bool written;
  };
  const Case cases[] = {
      {"none_unchanged", false, false, false, false},
      {"none_changed", false, false, true, true},
      {"damaged_set_aside", true, false, false, false},
      {"damaged_set_aside_then_changed", true, false, true, true},
      {"damaged_that_stays", true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the first round this ends the session from SetUp; in later rounds it follows the shutdown
    // that closed the round before.
    Application::Instance().Shutdown();
    std::error_code ec;
    // Clears what the earlier case left, including copies set aside, so that one case cannot
    // decide the result of the next.
    for (auto& e : std::filesystem::directory_iterator(file.parent_path())) std::filesystem::remove(e.path(), ec);
    if (c.damaged) WriteAll(file, {'T', 'S', 'L', 'Y', 'D', 'B', '0', '1', 9, 9});
    // Every name a damaged copy could be set aside under is taken.
    for (int n = 0; c.asideTaken && n < 1000; ++n)
      WriteAll(file.string() + (n == 0 ? std::string(".damaged") : ".damaged." + std::to_string(n)), {});
    ScriptedAlerts alerts;
    LoadTestPlugIn({2, 0});
    IDataBase* defaults = GetExecutionContextSession()->GetApplicationDataBase();
    ASSERT_TRUE(defaults);
    // Fresh defaults count as changed from the start only when the damaged file could not be
    // moved; that is what makes the next shutdown overwrite it.
    EXPECT_EQ(bool(defaults->IsModified()), c.asideTaken);
    if (c.changed) {
      EXPECT_NE(NewSwatch(defaults, SwatchSpec{PMString("Brand"), kPMCsCMYK, {0, 0, 0, 1}}), kInvalidUID);
    }
    Application::Instance().Shutdown();
    ASSERT_EQ(std::filesystem::exists(file), c.written);
    if (!c.written) continue;
    auto saved = DataBase::Open(file, DataBase::kDefaults, nullptr);
    ASSERT_TRUE(saved) << "the defaults written are not sound";
    // The swatch must be in the file exactly when this case added it; damaged_that_stays is
    // written without it.
    EXPECT_EQ(Utils<ISwatchUtils>()->FindSwatch(saved.get(), PMString("Brand")) != kInvalidUID, c.changed);
  }
}

}  // namespace
