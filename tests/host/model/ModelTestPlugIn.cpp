/*
 * Gives the model tests a plug-in whose effects they can count and steer. LoadTestPlugIn registers
 * it and starts the application; frames then carry a value and a text, which SetValueCmd and the
 * selection suite change through one command. One half of the suite, on the abstract selection,
 * forwards to the other, which finds the frames for layout and text selections. Counters() is the
 * shared state: tests choose there how records are written, and reads and observer calls are
 * tallied there. The conversion turns bare-value records into the form that TestData reads.
 */
#include "tests/host/model/ModelTestPlugIn.h"

#include "host/base/ErrorUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/IConversionProvider.h"
#include "host/model/ISubject.h"
#include "host/commands/SelectionASBTemplates.h"
#include "host/objects/Application.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/InterfacePtr.h"

namespace {

constexpr ImplementationID kTestCmdImpl{0x7711};
constexpr ImplementationID kTestObserverImpl{0x7721};
constexpr ImplementationID kTestSuiteASBImpl{0x7731};
constexpr ImplementationID kTestSuiteCSBImpl{0x7732};
constexpr ClassID kTestConversionBoss{0x7740};
constexpr ImplementationID kTestConversionImpl{0x7741};
constexpr ImplementationID kTestConversionSPImpl{0x7742};

// Stored form: version, value, text. Version 1 (older) holds only the value;
// reading it locks the frame through a command, as a reader that regenerates would.
class TestData : public CPMUnknown<ITestData>, public host::Persistent {
 public:
  using CPMUnknown::CPMUnknown;
  int32 GetValue() const override { return value_; }
  std::string GetText() const override { return text_; }
  void Set(int32 v, const std::string& t) override {
    PreDirty();
    value_ = v;
    text_ = t;
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    // The bare value has no counterpart on the reading side below, which expects a version first;
    // such a record must pass through TestConversion before it is read.
    if (s->IsWriting() && Counters().writeForm == 0) {
      s->XferInt32(value_);
      return;
    }
    // One path serves both directions: writing sends out this number, reading overwrites it with
    // the stored one. For example, writeForm 1 stores 1 and 42 without a text, and reading that
    // takes the else branch.
    int32 version = s->IsWriting() ? Counters().writeForm : 2;
    s->XferInt32(version);
    s->XferInt32(value_);
    if (version >= 2) {
      s->XferString(text_);
    } else {
      text_ = "old";
    }
    // The steps from here on belong to reading alone; a save must neither count as a read nor run
    // the lock command.
    if (!s->IsReading()) return;
    ++Counters().reads;
    if (version >= 2) return;
    ++Counters().oldReads;
    PreDirty();
    InterfacePtr<ICommand> lock(CmdUtils::CreateCommand(kSetLockPositionCmdBoss));
    InterfacePtr<IIntData> on(lock, IID_IINTDATA);
    on->Set(1);
    lock->SetItemList(UIDList(::GetUIDRef(this)));
    CmdUtils::ProcessCommand(lock);
  }
  int32 value_ = 0;
  std::string text_;
};

// Runs the optional lock first, then writes the values, and only then reports a failure for
// negative input. With -1 the frame already holds -1 when the error code is set, so the failure
// comes with a change to take back.
class TestSetCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    InterfacePtr<IIntData> v(this, IID_IINTDATA);
    InterfacePtr<IBoolData> nested(this, IID_IBOOLDATA);
    if (nested->GetBool()) {
      InterfacePtr<ICommand> lock(CmdUtils::CreateCommand(kSetLockPositionCmdBoss));
      InterfacePtr<IIntData> on(lock, IID_IINTDATA);
      on->Set(1);
      lock->SetItemList(items_);
      if (CmdUtils::ProcessCommand(lock) != kSuccess) return;
    }
    for (int32 i = 0; i < items_.Length(); ++i) {
      InterfacePtr<ITestData> d(items_.GetRef(i), IID_ITESTDATA);
      if (d) d->Set(v->GetInt(), "set");
    }
    if (v->GetInt() < 0) ErrorUtils::PMSetGlobalErrorCode(kFailure);
  }
  void DoNotify() override {
    // The command class goes out as the change and the command itself as the changer, the two
    // values that TestObserver::Update records.
    Utils<IPageItemUtils>()->NotifyDocumentObservers(items_.GetDataBase(), kTestSetCmdBoss, IID_ITESTDATA, this);
  }
  PMString* CreateName() override { return new PMString("Set Test Value", PMString::kNotTranslatable); }
};

class TestObserver : public CObserver {
 public:
  explicit TestObserver(IPMUnknown* boss) : CObserver(boss) {}
  void Update(ClassID change, ISubject*, PMIID, void* changedBy) override {
    ++Counters().updates;
    Counters().lastChange = change;
    // Only the address is kept, with no reference taken, so it serves for comparing and not for
    // calling through.
    Counters().lastChanger = changedBy;
  }
  void LazyUpdate(ISubject*, PMIID, void*) override { ++Counters().lazyUpdates; }
};

class TestSuiteASB : public CPMUnknown<ITestSuite> {
 public:
  using CPMUnknown::CPMUnknown;
  UIDList Targets() const override {
    UIDList out;
    Process<ITestSuite>([&out](ITestSuite* s) { out = s->Targets(); return kSuccess; }, this);
    return out;
  }
  bool16 HasTargets() const override {
    return AnyCSBSupports<ITestSuite>([](ITestSuite* s) { return s->HasTargets(); }, this);
  }
  ErrorCode SetValue(int32 v) const override {
    return Process<ITestSuite>([v](ITestSuite* s) { return s->SetValue(v); }, this);
  }
};

// One class serves both concrete selections: the presence of a layout target decides which way the
// frames are found.
class TestSuiteCSB : public CPMUnknown<ITestSuite> {
 public:
  using CPMUnknown::CPMUnknown;
  UIDList Targets() const override {
    InterfacePtr<ILayoutTarget> layout(this, IID_ILAYOUTTARGET);
    if (layout) return layout->GetUIDList(ILayoutTarget::kDontStripStandoffs, ILayoutTarget::kDontStripIfParentLocked);
    InterfacePtr<ITextTarget> text(this, IID_ITEXTTARGET);
    InterfacePtr<ITextModel> story(text ? text->QueryTextModel() : nullptr);
    // From the story the way goes to its first frame column and then two parents up, to the frame.
    // If that frame is not reached, the result is an empty list.
    InterfacePtr<IFrameList> frames(story, IID_IFRAMELIST);
    InterfacePtr<ITextFrameColumn> column(frames ? frames->QueryNthFrame(0) : nullptr);
    InterfacePtr<IHierarchy> h(column, IID_IHIERARCHY);
    InterfacePtr<IHierarchy> multi(h ? h->QueryParent() : nullptr);
    InterfacePtr<IHierarchy> frame(multi ? multi->QueryParent() : nullptr);
    return frame ? UIDList(::GetUIDRef(frame)) : UIDList();
  }
  bool16 HasTargets() const override { return !Targets().IsEmpty(); }
  ErrorCode SetValue(int32 v) const override {
    UIDList t = Targets();
    return t.IsEmpty() ? kFailure : SetValueCmd(t, v);
  }
};

class TestConversion : public CConversionProvider {
 public:
  explicit TestConversion(IPMUnknown* boss) : CConversionProvider(boss, kTestPluginID) {}
  int32 CountConversions() override { return 1; }
  void GetNthConversion(int32 n, VersionID* from, VersionID* to) override {
    if (n != 0) return;
    *from = VersionID{kTestPluginID, 1, 0};
    *to = VersionID{kTestPluginID, 2, 0};
  }
  bool16 ShouldConvertImplementation(ImplementationID impl, ClassID, int32 n) override {
    return n == 0 && impl == kTestDataImpl;
  }
  // Format 1.0 stored the value alone, without a version.
  ImplementationID ConvertTag(ImplementationID impl, ClassID, int32, int32 length, IPMStream* in, IPMStream* out,
                              IterationStatus) override {
    // An empty record holds no value to read and is left as it is.
    if (length < 1) return impl;
    int32 value = 0, version = 2;
    std::string text = "converted";
    // A stored 42 becomes 2, 42, "converted". The order must match TestData::ReadWrite, and the
    // fixed text lets a test tell a converted record from one set by the command or read in the
    // older form.
    in->XferInt32(value);
    out->XferInt32(version);
    out->XferInt32(value);
    out->XferString(text);
    return impl;
  }
};

class TestConversionSP : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  ServiceID GetServiceID() override { return kConversionService; }
};

class TestPlugIn : public PlugIn {
 public:
  TestPlugIn() : PlugIn(kTestPluginID, "ModelTest", 1, 0) {}
  void LoadFactories(host::ObjectModel& om) override {
    om.Register<TestData>(kTestDataImpl, kTestPluginID);
    om.Register<TestSetCmd>(kTestCmdImpl, kTestPluginID);
    om.Register<TestObserver>(kTestObserverImpl, kTestPluginID);
    om.Register<TestSuiteASB>(kTestSuiteASBImpl, kTestPluginID);
    om.Register<TestSuiteCSB>(kTestSuiteCSBImpl, kTestPluginID);
    om.Register<TestConversion>(kTestConversionImpl, kTestPluginID);
    om.Register<TestConversionSP>(kTestConversionSPImpl, kTestPluginID);
  }
  void DeclareResources(host::ObjectModel& om) override {
    om.AddInToClass(kSplineItemBoss, IID_ITESTDATA, kTestDataImpl, kTestPluginID);
    om.DeclareClass(kTestSetCmdBoss, kInvalidClass, kTestPluginID,
                    {{IID_ICOMMAND, kTestCmdImpl}, {IID_IINTDATA, kIntDataImpl}, {IID_IBOOLDATA, kBoolDataImpl}});
    om.DeclareClass(kTestObserverBoss, kInvalidClass, kTestPluginID, {{IID_IOBSERVER, kTestObserverImpl}});
    om.AddInToClass(kAbstractSelectionBoss, IID_ITESTSUITE, kTestSuiteASBImpl, kTestPluginID);
    om.AddInToClass(kLayoutSelectionBoss, IID_ITESTSUITE, kTestSuiteCSBImpl, kTestPluginID);
    om.AddInToClass(kTextSelectionBoss, IID_ITESTSUITE, kTestSuiteCSBImpl, kTestPluginID);
    om.DeclareClass(kTestConversionBoss, kInvalidClass, kTestPluginID,
                    {{IID_IK2SERVICEPROVIDER, kTestConversionSPImpl}, {IID_ICONVERSIONPROVIDER, kTestConversionImpl}});
  }
  std::vector<ClassID> ServiceProviderClasses() const override { return {kTestConversionBoss}; }
};

TestPlugIn gPlugIn;
IPMUnknown* gObserver = nullptr;

}  // namespace

TestCounters& Counters() {
  // Lives as long as the process, so counts carry over a restart of the application within a test;
  // SetUp resets them.
  static TestCounters c;
  return c;
}

void LoadTestPlugIn(host::FormatVersion format) {
  host::SetFormatVersion(kTestPluginID, format);
  auto& app = host::Application::Instance();
  app.AddPlugIn(&gPlugIn);
  app.LoadPending();
  app.Startup();
  app.AddShutdownHook([] {
    // Null when no test asked for the observer. Clearing the pointer afterwards makes TestObserver
    // create a new object in the next session instead of returning the released one.
    if (gObserver) gObserver->Release();
    gObserver = nullptr;
  });
}

ErrorCode SetValueCmd(const UIDList& frames, int32 value, bool nested) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTestSetCmdBoss));
  InterfacePtr<IIntData> v(cmd, IID_IINTDATA);
  InterfacePtr<IBoolData> n(cmd, IID_IBOOLDATA);
  v->Set(value);
  n->Set(nested);
  cmd->SetItemList(frames);
  return CmdUtils::ProcessCommand(cmd);
}

int32 ValueOf(const UIDRef& frame) {
  InterfacePtr<ITestData> d(frame, IID_ITESTDATA);
  // -999 marks an item without test data, apart from 0, the value of untouched data.
  return d ? d->GetValue() : -999;
}

IPMUnknown* TestObserver() {
  // Made on first use and shared after that; the caller gets no reference of its own.
  if (!gObserver) gObserver = CreateObject(kTestObserverBoss, IID_IOBSERVER);
  return gObserver;
}
