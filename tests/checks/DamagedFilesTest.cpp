// Saved documents and application defaults, cut and with bytes changed (the
// checksum made to fit, so the readers behind it are reached), read back with
// the real plug-ins: no crash and no hang; a file is refused with a message,
// or opens with every record either read soundly or kept and reported as
// damaged. A record read as sound is written back so that it reads the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrSuite.h"
#include "contracts/TslMgrID.h"
#include "tests/harness/Harness.h"
#include "tests/harness/PlugInFixture.h"
#include "tests/harness/TestSupport.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/DataBase.h"
#include "host/model/Documents.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "host/objects/Application.h"
#include "host/objects/ObjectModel.h"
#include "host/ui/CAlert.h"

namespace checks {
namespace {

using Bytes = std::vector<uchar>;

uint32 Get32(const Bytes& b, size_t at) {
  return uint32(b[at]) | uint32(b[at + 1]) << 8 | uint32(b[at + 2]) << 16 | uint32(b[at + 3]) << 24;
}
void Put32(Bytes* b, uint32 v) {
  for (int i = 0; i < 4; ++i) b->push_back(uchar(v >> (8 * i)));
}
// The file's checksum (FNV-1a) over everything before it, appended.
void Seal(Bytes* b) {
  uint32 h = 2166136261u;
  for (uchar c : *b) h = (h ^ c) * 16777619u;
  Put32(b, h);
}

// A saved database as its record table lists it.
struct StoredFile {
  struct Record {
    uint32 impl;
    Bytes bytes;
  };
  struct Object {
    uint32 uid, cls;
    std::vector<Record> records;
  };
  Bytes head;  // magic, kind, format versions, root and next UID
  std::vector<Object> objects;
  std::vector<size_t> table;  // where the header's and the table's numbers are

  static StoredFile Parse(const Bytes& b) {
    StoredFile f;
    size_t at = 16 + size_t(Get32(b, 12)) * 12 + 8;
    f.head.assign(b.begin(), b.begin() + long(at));
    for (size_t i = 8; i < at + 4; ++i) f.table.push_back(i);
    const uint32 count = Get32(b, at);
    at += 4;
    for (uint32 i = 0; i < count; ++i) {
      Object o{Get32(b, at), Get32(b, at + 4), {}};
      const uint32 n = Get32(b, at + 8);
      for (size_t i = at; i < at + 12; ++i) f.table.push_back(i);
      at += 12;
      for (uint32 k = 0; k < n; ++k) {
        const uint32 len = Get32(b, at + 4);
        for (size_t i = at; i < at + 8; ++i) f.table.push_back(i);
        o.records.push_back({Get32(b, at), Bytes(b.begin() + long(at + 8), b.begin() + long(at + 8 + len))});
        at += 8 + len;
      }
      f.objects.push_back(std::move(o));
    }
    return f;
  }
  Bytes Write() const {
    Bytes b = head;
    Put32(&b, uint32(objects.size()));
    for (const Object& o : objects) {
      Put32(&b, o.uid);
      Put32(&b, o.cls);
      Put32(&b, uint32(o.records.size()));
      for (const Record& r : o.records) {
        Put32(&b, r.impl);
        Put32(&b, uint32(r.bytes.size()));
        b.insert(b.end(), r.bytes.begin(), r.bytes.end());
      }
    }
    Seal(&b);
    return b;
  }
};

Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void WriteBytes(const std::filesystem::path& file, const Bytes& b) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
}

// (object, record) pairs the database reported damaged, from its warnings.
std::set<std::pair<uint32, uint32>> DamagedIn(const host::ScriptedAlerts& alerts) {
  std::set<std::pair<uint32, uint32>> out;
  for (const host::AlertRecord& a : alerts.Alerts()) {
    unsigned uid = 0, cls = 0, impl = 0;
    if (std::sscanf(a.message.c_str(), "Object %u (class 0x%X): its record 0x%X is damaged", &uid, &cls, &impl) == 3)
      out.insert({uid, impl});
  }
  return out;
}

// Makes every implementation of every object, so that every record is read.
void ReadEveryRecord(IDataBase* db, uint32 lastUID) {
  auto& om = host::ObjectModel::Instance();
  for (UID uid = 1; uid <= lastUID; ++uid) {
    if (!db->IsValidUID(uid)) continue;
    for (const auto& [iid, impl] : om.InterfacesOf(db->GetClass(uid))) {
      IPMUnknown* made = db->Instantiate(uid, iid);
      if (made) made->Release();
    }
  }
}

class DamagedFiles : public harness::PlugInTest {
 protected:
  static InterfacePtr<ITslMgrSuite> Suite() {
    return InterfacePtr<ITslMgrSuite>(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ITSLMGRSUITE);
  }
  static void Apply(const UIDRef& frame, const char* pattern) {
    host::test::SelectFrames(UIDList(frame));
    InterfacePtr<ITslMgrData> p(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
    p->Set(PMString(pattern));
    ASSERT_EQ(Suite()->PatternSelection(p, kFalse), kSuccess) << pattern;
  }
  // A document with what the readers meet: frames of a fill, a decorative fill
  // and a barcode with a swatch of the document, an unlinked one, two presets.
  Bytes SavedDocument() {
    UIDRef doc = host::test::NewDocument();
    UID spot = host::test::AddSwatch(doc, host::SwatchSpec{PMString("Spot Red", PMString::kNotTranslatable), kPMCsCMYK,
                                                           {0, 1, 1, 0}, kTrue, -1});
    std::vector<UIDRef> frames;
    const char* patterns[] = {"0xA9B00kTslMgrCrossesStringKey", "0xA9B00kQltr1DotsStringKey",
                              "0xA9B001kEAN13PatternName", "0xA9B00kTslMgrLinesStringKey"};
    for (int i = 0; i < 4; ++i) {
      frames.push_back(host::test::AddRectangleFrame(doc, PMRect(150 * i, 0, 150 * i + 144, 72)));
      Apply(frames.back(), patterns[i]);
    }
    host::test::SelectFrames(UIDList(frames[0]));
    EXPECT_EQ(Suite()->SetParamSelection(ITslMgrData::kColorParam, 6,
                                         PMString("0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor"), nullptr,
                                         &spot),
              kSuccess);
    InterfacePtr<ICommand> unlink(CmdUtils::CreateCommand(kTslMgrSetIsLinkedToPatternCmdBoss));
    InterfacePtr<IBoolData>(unlink, IID_IBOOLDATA)->Set(kFalse);
    unlink->SetItemList(UIDList(frames[3]));
    EXPECT_EQ(CmdUtils::ProcessCommand(unlink), kSuccess);
    InterfacePtr<IDocument> d(doc, IID_IDOCUMENT);
    InterfacePtr<IWorkspace> ws(d->GetDocWorkSpace(), IID_IWORKSPACE);
    Utils<ITslMgrPresetUtils> presets;
    EXPECT_EQ(presets->CreatePreset(ws, PMString("Tag"), InterfacePtr<ITslMgrData>(frames[2], IID_ITSLMGRDATA).get(), 0),
              kSuccess);
    EXPECT_EQ(presets->CreatePreset(ws, PMString("Fill"), InterfacePtr<ITslMgrData>(frames[0], IID_ITSLMGRDATA).get(), 0),
              kSuccess);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    const IDFile file = folders_ / "sound.tsldoc";
    EXPECT_TRUE(host::SaveDocument(doc, file));
    host::CloseDocument(doc);
    return ReadBytes(file);
  }

  // Opens a damaged document and reads every record. A refusal needs a
  // message; an opened one is saved and opened again, and reads the same:
  // the same records damaged, the same bytes saved.
  void CheckDocument(const Bytes& bytes, const std::string& what, std::pair<uint32, uint32> changed) {
    SCOPED_TRACE(what);
    const IDFile file = folders_ / "damaged.tsldoc", again = folders_ / "again.tsldoc";
    WriteBytes(file, bytes);
    host::ScriptedAlerts alerts;
    const auto started = std::chrono::steady_clock::now();
    UIDRef doc;
    HostResult result = host::OpenDocument(file, &doc);
    if (doc.GetDataBase() == nullptr) {
      EXPECT_FALSE(result) << "refused yet reported as opened";
      EXPECT_FALSE(result.Message().IsEmpty()) << "refused without a message";
      return;
    }
    // The next free UID bounds the objects (a damaged one may be far beyond them).
    const uint32 last = std::min<uint32>(Get32(bytes, 16 + size_t(Get32(bytes, 12)) * 12 + 4), 100000);
    ReadEveryRecord(doc.GetDataBase(), last);
    const auto damaged = DamagedIn(alerts);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    if (damaged.count(changed)) {  // kept as it was read: nothing more to see
      host::CloseDocument(doc);
      return;
    }
    result = host::SaveDocument(doc, again);
    ASSERT_TRUE(result) << result.Text();
    host::CloseDocument(doc);
    const Bytes saved = ReadBytes(again);

    alerts.Clear();
    result = host::OpenDocument(again, &doc);
    ASSERT_NE(doc.GetDataBase(), nullptr) << "what was saved does not open: " << result.Text();
    ReadEveryRecord(doc.GetDataBase(), last);
    EXPECT_EQ(DamagedIn(alerts), damaged) << "a record read as sound does not read back";
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    result = host::SaveDocument(doc, again);
    ASSERT_TRUE(result) << result.Text();
    host::CloseDocument(doc);
    EXPECT_TRUE(ReadBytes(again) == saved) << "saved again, the document changes";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  }
};

// Objects numbered far beyond the others (as a damaged or foreign file may
// number them) are kept by number without a table reaching up to them.
TEST_F(DamagedFiles, AnObjectNumberedFarBeyondTheOthersIsKeptAndSavedAsItWas) {
  StoredFile far = StoredFile::Parse(SavedDocument());
  StoredFile::Object copy = far.objects.back();
  copy.uid = 0x7FFFFF00u;
  far.objects.push_back(copy);
  const size_t next = far.head.size() - 4;
  Bytes head(far.head.begin(), far.head.begin() + long(next));
  Put32(&head, copy.uid + 1);
  far.head = head;
  const Bytes bytes = far.Write();
  CheckDocument(bytes, "an object numbered 0x7FFFFF00", {0, 0});

  const IDFile file = folders_ / "far.tsldoc";
  WriteBytes(file, bytes);
  UIDRef doc;
  ASSERT_TRUE(host::OpenDocument(file, &doc));
  IDataBase* db = doc.GetDataBase();
  EXPECT_TRUE(db->IsValidUID(copy.uid));
  EXPECT_EQ(db->GetClass(copy.uid).Get(), copy.cls);
  EXPECT_FALSE(db->IsValidUID(copy.uid - 1));
  // New objects come after it, and are found like the others.
  UIDRef frame = host::test::AddRectangleFrame(doc, PMRect(0, 0, 10, 10));
  EXPECT_GT(frame.GetUID(), copy.uid);
  EXPECT_TRUE(InterfacePtr<IHierarchy>(frame, IID_IHIERARCHY));
  ASSERT_EQ(host::GetUndoHistory(db)->Undo(), kSuccess);
  EXPECT_FALSE(db->IsValidUID(frame.GetUID()));
  EXPECT_TRUE(db->IsValidUID(copy.uid));
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  host::CloseDocument(doc);
}

TEST_F(DamagedFiles, ADocumentCutShortIsRefusedWithAMessage) {
  const Bytes sound = SavedDocument();
  ASSERT_GT(sound.size(), 100u);
  const IDFile file = folders_ / "cut.tsldoc";
  std::mt19937 gen(11);
  std::vector<size_t> lengths;
  for (size_t n = 0; n < sound.size() && n < 256; ++n) lengths.push_back(n);
  for (int i = 0; i < 150; ++i) lengths.push_back(std::uniform_int_distribution<size_t>(0, sound.size() - 1)(gen));
  host::ScriptedAlerts alerts;
  for (size_t n : lengths) {
    // Cut as it is, and cut with a checksum that fits what is left.
    Bytes cut(sound.begin(), sound.begin() + long(n));
    Bytes sealed = cut;
    if (sealed.size() >= 4) sealed.resize(sealed.size() - 4);
    Seal(&sealed);
    for (const Bytes* b : {&cut, &sealed}) {
      WriteBytes(file, *b);
      UIDRef doc;
      const HostResult result = host::OpenDocument(file, &doc);
      EXPECT_EQ(doc.GetDataBase(), nullptr) << "cut at " << n << (b == &sealed ? ", sealed" : "") << " opens";
      EXPECT_FALSE(result.Message().IsEmpty()) << n;
      if (doc.GetDataBase()) host::CloseDocument(doc);
    }
  }
}

// The header's and the record table's numbers changed at random (UIDs,
// classes, counts, lengths), the checksum made to fit.
TEST_F(DamagedFiles, ADocumentWithADamagedRecordTableIsRefusedOrReadSoundly) {
  const Bytes sound = SavedDocument();
  const StoredFile parsed = StoredFile::Parse(sound);
  ASSERT_TRUE(parsed.Write() == sound) << "the record table is read as written";
  std::mt19937 gen(7);
  for (int i = 0; i < 150; ++i) {
    Bytes damaged(sound.begin(), sound.end() - 4);
    const int changes = 1 + int(gen() % 2);
    for (int k = 0; k < changes; ++k) damaged[parsed.table[gen() % parsed.table.size()]] ^= uchar(1 + gen() % 255);
    Seal(&damaged);
    CheckDocument(damaged, "table changed, seed 7, case " + std::to_string(i), {0, 0});
    if (HasFatalFailure()) return;
  }
}

// Records cut at their first lengths and at sampled ones, and with bytes
// changed at random; the record table made to fit. `check` reads each file
// made. The host's records (one of each class and record), or the plug-ins'
// (each one, more densely: they are few, and their structure lies between
// long texts).
enum class Owner { kHost, kPlugIns };
void SweepRecords(const StoredFile& sound, Owner owner,
                  const std::function<void(const Bytes&, const std::string&, std::pair<uint32, uint32>)>& check) {
  std::set<std::pair<uint32, uint32>> kinds;  // (class, record): one reader each
  for (size_t o = 0; o < sound.objects.size(); ++o) {
    for (size_t r = 0; r < sound.objects[o].records.size(); ++r) {
      const StoredFile::Record& record = sound.objects[o].records[r];
      const bool host = host::ObjectModel::Instance().GetPlugInOf(ImplementationID{record.impl}) == kHostPluginID;
      if (host != (owner == Owner::kHost)) continue;
      if (!kinds.insert({sound.objects[o].cls, record.impl}).second && owner == Owner::kHost) continue;
      const int first = owner == Owner::kHost ? 24 : 32, sampled = owner == Owner::kHost ? 6 : 48,
                flips = owner == Owner::kHost ? 8 : 24;
      const unsigned seed = unsigned(record.impl ^ sound.objects[o].cls ^ sound.objects[o].uid);
      std::mt19937 gen(seed);
      char name[96];
      std::snprintf(name, sizeof name, "record 0x%X of object %u (class 0x%X), seed %u", unsigned(record.impl),
                    unsigned(sound.objects[o].uid), unsigned(sound.objects[o].cls), seed);
      const size_t size = record.bytes.size();
      const std::pair<uint32, uint32> changed{sound.objects[o].uid, record.impl};
      std::vector<size_t> cuts;
      for (size_t n = 0; n < size && n < size_t(first); ++n) cuts.push_back(n);
      for (int i = 0; size > size_t(first) && i < sampled; ++i)
        cuts.push_back(std::uniform_int_distribution<size_t>(size_t(first), size - 1)(gen));
      for (size_t n : cuts) {
        StoredFile damaged = sound;
        damaged.objects[o].records[r].bytes.resize(n);
        check(damaged.Write(), std::string(name) + " cut at " + std::to_string(n), changed);
        if (::testing::Test::HasFatalFailure()) return;
      }
      for (int i = 0; size > 0 && i < flips; ++i) {
        StoredFile damaged = sound;
        Bytes& b = damaged.objects[o].records[r].bytes;
        const int changes = 1 + int(gen() % 3);
        for (int k = 0; k < changes; ++k) b[gen() % size] ^= uchar(1 + gen() % 255);
        check(damaged.Write(), std::string(name) + " changed, case " + std::to_string(i), changed);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
}

class DamagedRecords : public DamagedFiles, public ::testing::WithParamInterface<Owner> {};

TEST_P(DamagedRecords, OfADocumentAreReadSoundlyOrKeptAsDamaged) {
  const Bytes bytes = SavedDocument();
  const StoredFile sound = StoredFile::Parse(bytes);
  ASSERT_TRUE(sound.Write() == bytes) << "the record table is read as written";
  SweepRecords(sound, GetParam(), [&](const Bytes& b, const std::string& what, std::pair<uint32, uint32> changed) {
    CheckDocument(b, what, changed);
  });
}

// The application defaults: presets of their own and changed barcode options.
TEST_P(DamagedRecords, OfTheDefaultsAreReadSoundlyOrKeptAsDamaged) {
  // Started again afterwards, to read what the run saved.
  host::Application::Instance().Shutdown();
  const harness::ProgramResult run = harness::RunProgram({TESSALY_APP, "options", "isbn-order=on", "isbn-colon=on"});
  ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
  host::Application::Instance().LoadPlugIns(TESSALY_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
  host::Application::Instance().Startup();
  {
    InterfacePtr<IWorkspace> ws(GetExecutionContextSession()->QueryWorkspace());
    Utils<ITslMgrPresetUtils> presets;
    ASSERT_EQ(presets->CreatePreset(ws, PMString("Tag"), PMString("0xA9B001kEAN13PatternName"), 0), kSuccess);
    ASSERT_EQ(presets->CreatePreset(ws, PMString("Fill"), PMString("0xA9B00kQltr1DotsStringKey"), 0), kSuccess);
    const HostResult saved = host::SaveApplicationDefaults();
    ASSERT_TRUE(saved) << saved.Text();
  }
  const Bytes bytes = ReadBytes(host::ApplicationDefaultsFile());
  const StoredFile sound = StoredFile::Parse(bytes);
  ASSERT_TRUE(sound.Write() == bytes) << "the record table is read as written";
  const IDFile file = folders_ / "damaged.tsldb", again = folders_ / "again.tsldb";
  auto open = [](const IDFile& f, PMString* why) { return host::DataBase::Open(f, host::DataBase::kDefaults, why); };
  auto close = [](std::unique_ptr<host::DataBase> db) {
    if (!db->Close()) db.release();  // it goes with the last reference
  };
  SweepRecords(sound, GetParam(), [&](const Bytes& b, const std::string& what, std::pair<uint32, uint32> changed) {
    SCOPED_TRACE(what);
    WriteBytes(file, b);
    host::ScriptedAlerts alerts;
    PMString why;
    std::unique_ptr<host::DataBase> db = open(file, &why);
    if (!db) {
      EXPECT_FALSE(why.IsEmpty()) << "refused without a message";
      return;
    }
    const uint32 last = std::min<uint32>(Get32(b, 16 + size_t(Get32(b, 12)) * 12 + 4), 100000);
    ReadEveryRecord(db.get(), last);
    const auto damaged = DamagedIn(alerts);
    if (damaged.count(changed)) return close(std::move(db));
    HostResult result = db->Save(again);
    ASSERT_TRUE(result) << result.Text();
    close(std::move(db));
    const Bytes saved = ReadBytes(again);
    alerts.Clear();
    db = open(again, &why);
    ASSERT_TRUE(db) << "what was saved does not open: " << why.GetUTF8String();
    ReadEveryRecord(db.get(), last);
    EXPECT_EQ(DamagedIn(alerts), damaged) << "a record read as sound does not read back";
    result = db->Save(again);
    ASSERT_TRUE(result) << result.Text();
    close(std::move(db));
    EXPECT_TRUE(ReadBytes(again) == saved) << "saved again, the defaults change";
  });
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedRecords, ::testing::Values(Owner::kHost, Owner::kPlugIns),
                         [](const auto& info) { return info.param == Owner::kHost ? "Host" : "PlugIns"; });

}  // namespace
}  // namespace checks
