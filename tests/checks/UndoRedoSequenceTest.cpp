// Undo all, then redo all, over seeded random sequences of the user's commands
// on a real document with the real plug-ins: every step back and forward gives
// the saved bytes the document had there, and a refused command changes none.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrSuite.h"
#include "contracts/ITslMgrUtils.h"
#include "contracts/TslMgrID.h"
#include "tests/harness/PlugInFixture.h"
#include "tests/harness/TestSupport.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/HostCommands.h"
#include "host/commands/ICommandData.h"
#include "host/model/DataBase.h"
#include "host/model/Documents.h"
#include "host/model/ISwatch.h"
#include "host/commands/SwatchCommands.h"
#include "host/objects/Application.h"
#include "host/objects/ObjectModel.h"
#include "host/ui/CAlert.h"

namespace checks {
namespace {

// Fills of the core and the decorative plug-in, and two barcodes.
const char* const kPatterns[] = {
    "0xA9B00kTslMgrCrossesStringKey", "0xA9B00kTslMgrLinesStringKey", "0xA9B00kTslMgrScallopsStringKey",
    "0xA9B00kQltr1DotsStringKey",     "0xA9B00kQltr1WavesStringKey",  "0xA9B00kQltr1SquaresStringKey",
    "0xA9B001kEAN13PatternName",      "0xA9B001kCode39PatternName",
};

// Fixture for one seeded run. The test seeds gen_, then alternates RandomCommand and Saved, so a
// failure can be repeated from its seed. Helpers that choose something draw from gen_, and an
// added or dropped draw shifts all later choices of that run.
class UndoRedoSequence : public harness::PlugInTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The base SetUp runs first because doc_ is inherited from it. The first letter of each name
  // picks the values: Spot Red gets 0 1 0 0 and a true flag, Blue gets 1 1 0 0 and a false one.
  // Both swatches exist before the test counts its starting steps, so undoing every step leaves
  // them in place.
  void SetUp() override {
    PlugInTest::SetUp();
    db_ = doc_.GetDataBase();
    for (const char* name : {"Spot Red", "Blue"})
      host::test::AddSwatch(doc_, host::SwatchSpec{PMString(name, PMString::kNotTranslatable), kPMCsCMYK,
                                                   {name[0] == 'B' ? 1.0 : 0.0, 1, 0, 0}, name[0] == 'S', -1});
  }
  // The saved file without its checksum and with the next free UID zeroed:
  // undo gives UIDs back to the objects, not to the counter. Every record is
  // read first: a record first read since the last save is written out.
  std::vector<char> Saved() {
    auto& om = host::ObjectModel::Instance();
    // UIDs may have gaps, so every number below a fixed bound is tried and the unused ones are
    // skipped. An object numbered 100000 or higher would not be read here.
    for (UID uid = 1; uid < 100000; ++uid) {
      if (!db_->IsValidUID(uid)) continue;
      for (const auto& [iid, impl] : om.InterfacesOf(db_->GetClass(uid)))
        if (IPMUnknown* made = db_->Instantiate(uid, iid)) made->Release();
    }
    const IDFile file = folders_ / "state.tsl";
    const HostResult saved = host::SaveDocument(doc_, file);
    EXPECT_TRUE(saved) << saved.Text();
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int32 versions = 0;
    // The count of format versions sits in bytes 12 to 15, so a shorter file is returned as it is
    // rather than read past its end.
    if (bytes.size() < 16) return bytes;
    std::memcpy(&versions, bytes.data() + 12, 4);
    // Each version entry takes 12 bytes. With 2 entries the root is at 16 + 24 = 40 and the next
    // free UID at 44.
    const size_t next = 16 + size_t(versions) * 12 + 4;  // magic, kind, versions, root
    // Room is needed for the 4 bytes of the counter and the 4 of the checksum at the end.
    if (bytes.size() < next + 8) return bytes;
    std::memset(bytes.data() + next, 0, 4);
    // The checksum was computed over the counter as well, so it would still differ between two
    // states that match in everything else.
    bytes.resize(bytes.size() - 4);
    return bytes;
  }

  static InterfacePtr<ITslMgrSuite> Suite() {
    return InterfacePtr<ITslMgrSuite>(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ITSLMGRSUITE);
  }
  InterfacePtr<IWorkspace> Workspace() const {
    InterfacePtr<IDocument> d(doc_, IID_IDOCUMENT);
    return InterfacePtr<IWorkspace>(d->GetDocWorkSpace(), IID_IWORKSPACE);
  }
  // Rises with a recorded step and falls with an undo. The test compares it before and after a
  // command to tell whether the command did anything.
  int32 Steps() const { return host::GetUndoHistory(db_)->UndoCount(); }

  // The list must not be empty: size() - 1 would wrap round to the largest size_t and index far
  // outside it. Callers check first, or use a list such as Swatches() that has at least one entry.
  template <typename T>
  T Pick(const std::vector<T>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(gen_)];
  }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen_); }

  // frames_ keeps the UIDs of deleted frames too, so each is checked against the database before
  // use. With `patterned` set, only frames that carry a pattern now are returned.
  std::vector<UIDRef> Frames(bool patterned) const {
    std::vector<UIDRef> out;
    for (UID uid : frames_) {
      if (!db_->IsValidUID(uid)) continue;
      InterfacePtr<ITslMgrData> data(db_, uid, IID_ITSLMGRDATA);
      if (!patterned || (data && data->IsPatternApplied())) out.emplace_back(db_, uid);
    }
    return out;
  }
  // Leaves out the None and default swatches, so the delete and edit commands are not aimed at
  // them. Without a swatch list the result is empty.
  std::vector<UID> UserSwatches() const {
    InterfacePtr<ISwatchList> list(Utils<ISwatchUtils>()->QuerySwatchList(db_));
    std::vector<UID> out;
    for (int32 i = 0; list && i < list->GetSwatchCount(); ++i) {
      UID s = list->GetNthSwatchUID(i);
      if (s != list->GetNoneSwatchUID() && s != list->GetDefaultSwatchUID()) out.push_back(s);
    }
    return out;
  }
  // The default swatch is added last, so there is a colour to pick even after the user's swatches
  // are all deleted.
  std::vector<UID> Swatches() const {
    std::vector<UID> out = UserSwatches();
    out.push_back(Utils<ISwatchUtils>()->GetDefaultSwatchUID(db_));
    return out;
  }
  std::vector<PMString> PresetNames() {
    std::vector<PMString> names;
    InterfacePtr<IWorkspace> ws = Workspace();
    Utils<ITslMgrPresetUtils> presets;
    for (int32 i = 0; i < presets->GetNumberOfPresets(ws); ++i) {
      InterfacePtr<ITslMgrPreset> p(db_, presets->GetPresetUID(ws, i), IID_ITSLMGRPRESET);
      if (p) names.push_back(p->GetPresetName());
    }
    return names;
  }

  // A value for parameter n of a pattern: within its limits, one of its
  // choices, a swatch's colour; the owner may still refuse it.
  PMString ValueFor(ITslMgrData* data, int n, UID* colour) {
    // Only the colour case writes `*colour`. Callers start it at kInvalidUID and pass a null
    // pointer to the setter if it is still that afterwards.
    switch (data->GetParamType(n)) {
      case ITslMgrData::kBooleanParam: return PMString(Between(0, 1) ? "true" : "false");
      case ITslMgrData::kChoiceParam: {
        const std::vector<PMString>* choices = data->GetPossibleValues(n);
        return choices && !choices->empty() ? Pick(*choices) : PMString("x");
      }
      case ITslMgrData::kColorParam: {
        *colour = Pick(Swatches());
        InterfacePtr<IWorkspace> ws = Workspace();
        return Utils<ITslMgrUtils>()->ConverColorToPostscript(*colour, ::GetUIDRef(ws));
      }
      case ITslMgrData::kTextParam: {
        std::string digits;
        // Twelve digits are what an EAN-13 number has before its check digit.
        for (int i = 0; i < 12; ++i) digits += char('0' + Between(0, 9));
        return PMString(digits, PMString::kNotTranslatable);
      }
      default: {
        const double low = double(data->GetMinValue(n)), high = double(data->GetMaxValue(n));
        // The range is held to 40 above the minimum, and is low + 40 where the maximum is not
        // above the minimum. Limits 5 and 1000 give 5 to 45, 0 and 10 give 0 to 10, 0 and 0 give 0
        // to 40. The draw is then cut to a whole number, 7.8 to "7".
        const double top = high > low ? std::min(high, low + 40) : low + 40;
        return PMString(std::to_string(int(std::uniform_real_distribution<double>(low, top)(gen_))),
                        PMString::kNotTranslatable);
      }
    }
  }

  // One of the user's commands on the document, chosen at random; what it did, for the failure message.
  std::string RandomCommand() {
    // Gathered anew for each command, since the one before may have deleted or renamed what was
    // listed. A case with nothing to work on returns "nothing", and the test then expects
    // unchanged bytes.
    std::vector<UIDRef> all = Frames(false), patterned = Frames(true);
    Utils<ITslMgrPresetUtils> presets;
    InterfacePtr<IWorkspace> ws = Workspace();
    std::vector<PMString> names = PresetNames();
    // Applying a pattern and setting a parameter own two of the twelve numbers each, so they come
    // up twice as often as the others. Results are dropped on purpose: the test judges a command
    // by its undo steps and saved bytes, not by what it returned.
    switch (Between(0, 11)) {
      case 0: {
        const int x = Between(0, 400), y = Between(0, 600);
        UIDRef f = host::test::AddRectangleFrame(doc_, PMRect(x, y, x + Between(40, 200), y + Between(30, 120)));
        frames_.push_back(f.GetUID());
        return "add a frame";
      }
      case 1:
      case 2: {
        if (all.empty()) return "nothing";
        const char* pattern = Pick(std::vector<const char*>(std::begin(kPatterns), std::end(kPatterns)));
        host::test::SelectFrames(UIDList(Pick(all)));
        InterfacePtr<ITslMgrData> p(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
        p->Set(PMString(pattern));
        (void)Suite()->PatternSelection(p, Between(0, 1) ? kTrue : kFalse);
        return std::string("apply ") + pattern;
      }
      case 3:
      case 4: {
        if (patterned.empty()) return "nothing";
        UIDRef f = Pick(patterned);
        InterfacePtr<ITslMgrData> data(f, IID_ITSLMGRDATA);
        // Parameters are numbered from 1, and the pattern must have at least one, as Between needs
        // low not above high.
        const int n = Between(1, data->GetNumberOfParams());
        UID colour = kInvalidUID;
        const PMString value = ValueFor(data, n, &colour);
        host::test::SelectFrames(UIDList(f));
        PMString error;
        (void)Suite()->SetParamSelection(data->GetParamType(n), n, value, &error,
                                         colour == kInvalidUID ? nullptr : &colour);
        return "set parameter " + std::to_string(n) + " to " + value.GetUTF8String();
      }
      case 5: {
        if (patterned.empty()) return "nothing";
        InterfacePtr<ITslMgrData> data(Pick(patterned), IID_ITSLMGRDATA);
        // With only four names, a run soon asks for one that is already taken, which exercises
        // that path as well.
        const std::string name = "Preset " + std::to_string(Between(1, 4));
        (void)presets->CreatePreset(ws, PMString(name, PMString::kNotTranslatable), data.get(), 0);
        return "make " + name;
      }
      case 6: {
        if (names.empty()) return "nothing";
        UIDRef preset = presets->GetPresetUIDRef(ws, Pick(names));
        InterfacePtr<ITslMgrPreset> p(preset, IID_ITSLMGRPRESET);
        // A separate data object is given the preset's pattern, only to learn how many parameters
        // there are and their types, choices and limits. The change itself goes to the preset
        // through SetParam.
        InterfacePtr<ITslMgrData> data(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
        data->Set(p->GetPattern());
        const int n = Between(1, data->GetNumberOfParams());
        UID colour = kInvalidUID;
        const PMString value = ValueFor(data, n, &colour);
        (void)presets->SetParam(preset, n, value, colour == kInvalidUID ? nullptr : &colour);
        return "set preset parameter " + std::to_string(n);
      }
      case 7: {
        if (names.empty()) return "nothing";
        if (Between(0, 1)) {
          (void)presets->DeletePreset(ws, Pick(names));
          return "delete a preset";
        }
        const std::string name = "Renamed " + std::to_string(Between(1, 3));
        (void)presets->SetPresetName(presets->GetPresetUIDRef(ws, Pick(names)), PMString(name, PMString::kNotTranslatable));
        return "rename a preset";
      }
      case 8: {
        if (names.empty() || all.empty()) return "nothing";
        InterfacePtr<ITslMgrPreset> p(presets->GetPresetUIDRef(ws, Pick(names)), IID_ITSLMGRPRESET);
        host::test::SelectFrames(UIDList(Pick(all)));
        (void)Suite()->PatternSelectionWithPreset(p, Between(0, 1) ? kTrue : kFalse);
        return "apply a preset";
      }
      case 9: {
        if (all.empty()) return "nothing";
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeletePageItemCmdBoss));
        cmd->SetItemList(UIDList(Pick(all)));
        (void)CmdUtils::ProcessCommand(cmd);
        return "delete a frame";
      }
      case 10: {
        if (patterned.empty()) return "nothing";
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrSetIsLinkedToPatternCmdBoss));
        InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(Between(0, 1) ? kTrue : kFalse);
        cmd->SetItemList(UIDList(Pick(patterned)));
        (void)CmdUtils::ProcessCommand(cmd);
        return "link or unlink a frame";
      }
      default: {
        std::vector<UID> swatches = UserSwatches();
        if (swatches.empty()) return "nothing";
        const UIDRef where = ::GetUIDRef(ws);
        // One draw in four deletes and the rest edit. No case here adds a swatch, so frequent
        // deletion would soon leave this branch nothing to do.
        if (Between(0, 3) == 0) {
          InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteSwatchCmdBoss));
          InterfacePtr<IUIDData>(cmd, IID_IUIDDATA)->Set(where);
          // Names the default swatch as the replacement for the one being deleted.
          InterfacePtr<ISwatchReplacementData>(cmd, IID_ISWATCHREPLACEMENTDATA)
              ->Set(Utils<ISwatchUtils>()->GetDefaultSwatchUID(db_));
          cmd->SetItemList(UIDList(UIDRef(db_, Pick(swatches))));
          (void)CmdUtils::ProcessCommand(cmd);
          return "delete a swatch";
        }
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEditSwatchCmdBoss));
        InterfacePtr<IUIDData>(cmd, IID_IUIDDATA)->Set(where);
        InterfacePtr<IColorData>(cmd, IID_ICOLORDATA)
            ->SetColorData(kPMCsCMYK, {Between(0, 4) / 4.0, Between(0, 4) / 4.0, Between(0, 4) / 4.0, 0});
        InterfacePtr<ITintData>(cmd, IID_ITINTDATA)->SetTint(-1);
        cmd->SetItemList(UIDList(UIDRef(db_, Pick(swatches))));
        (void)CmdUtils::ProcessCommand(cmd);
        return "edit a swatch";
      }
    }
  }

  IDataBase* db_ = nullptr;
  std::mt19937 gen_;
  std::vector<UID> frames_;
};

TEST_P(UndoRedoSequence, UndoAllAndRedoAllGiveTheSavedBytesOfEveryStep) {
  const unsigned seed = GetParam();
  SCOPED_TRACE("seed " + std::to_string(seed));
  gen_.seed(seed);
  host::ScriptedAlerts alerts;  // refusals are told, not asked
  constexpr int kCommands = 60;
  // states[0] is the document before any command and states[k + 1] the one after done[k], so
  // states stays one entry longer than done.
  std::vector<std::vector<char>> states = {Saved()};
  std::vector<std::string> done;
  const int32 start = Steps();
  for (int i = 0; i < kCommands; ++i) {
    const int32 before = Steps();
    const std::string what = RandomCommand();
    // Clears an error left by a refused command, so that it does not carry over into the save or
    // the next command.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    ASSERT_EQ(host::CommandDepth(), 0) << what;
    std::vector<char> now = Saved();
    // The count is read after Saved(), so a save that recorded a step of its own would also be
    // caught by these checks.
    if (Steps() == before) {
      ASSERT_TRUE(now == states.back()) << "changed without an undo step: " << what;
      continue;
    }
    // One user command must make exactly one step, or the undo loop below would fall out of line
    // with states.
    ASSERT_EQ(Steps(), before + 1) << what;
    states.push_back(std::move(now));
    done.push_back(what);
  }
  // At least 21 of the 60 commands must have made a step, so a run of refusals cannot pass as a
  // success.
  ASSERT_GT(done.size(), size_t(kCommands / 3)) << "too few commands did anything";

  host::UndoHistory* history = host::GetUndoHistory(db_);
  // The decrement sits in the condition because k is unsigned. With 25 steps, k runs from 24 down
  // to 0, and undoing done[k] must bring back states[k].
  for (size_t k = done.size(); k-- > 0;) {
    ASSERT_EQ(history->Undo(), kSuccess) << "undo " << done[k];
    ASSERT_TRUE(Saved() == states[k]) << "undo of step " << k + 1 << ", " << done[k];
  }
  EXPECT_EQ(Steps(), start);
  // Saved() runs between the steps here and above, so saving must leave the redo steps in place
  // for this loop to work.
  for (size_t k = 0; k < done.size(); ++k) {
    ASSERT_EQ(history->Redo(), kSuccess) << "redo " << done[k];
    ASSERT_TRUE(Saved() == states[k + 1]) << "redo of step " << k + 1 << ", " << done[k];
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoRedoSequence, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace checks
