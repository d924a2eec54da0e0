#pragma once
// Presets on real documents with the real core beside the suite's fake
// provider: the workspaces, the utilities, and the saved state of a document.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "tests/core/suite/SuiteEnvironment.h"

namespace presettest {

using suitetest::SuiteTest;

class PresetTest : public SuiteTest {
 protected:
  static InterfacePtr<IWorkspace> WorkspaceOf(const UIDRef& doc) {
    InterfacePtr<IDocument> d(doc, IID_IDOCUMENT);
    return InterfacePtr<IWorkspace>(d->GetDocWorkSpace(), IID_IWORKSPACE);
  }
  static InterfacePtr<IWorkspace> Defaults() {
    return InterfacePtr<IWorkspace>(GetExecutionContextSession()->QueryWorkspace());
  }
  static Utils<ITslMgrPresetUtils> PresetUtils() { return Utils<ITslMgrPresetUtils>(); }
  static InterfacePtr<ITslMgrPreset> Preset(IWorkspace* ws, const char* name) {
    return InterfacePtr<ITslMgrPreset>(PresetUtils()->GetPresetUIDRef(ws, PMString(name)), IID_ITSLMGRPRESET);
  }
  // The preset names of a workspace in table order.
  static std::vector<std::string> Names(IWorkspace* ws) {
    std::vector<std::string> names;
    for (int i = 0; i < PresetUtils()->GetNumberOfPresets(ws); ++i) {
      InterfacePtr<ITslMgrPreset> p(ws->GetDataBase(), PresetUtils()->GetPresetUID(ws, i), IID_ITSLMGRPRESET);
      names.push_back(p ? p->GetPresetName().GetUTF8String() : "<unreadable>");
    }
    return names;
  }
  static std::string Value(ITslMgrPreset* p, int n) {
    const PMString* v = p ? p->GetCurrentValue(n) : nullptr;
    return v ? v->GetUTF8String() : "<none>";
  }
  // A preset of the counted pattern with its data value, made by the utilities.
  static ErrorCode AddCounted(IWorkspace* ws, const char* name, const char* data = "1") {
    TslMgrPatternData pattern = *NewPattern(kCountedPattern)->Get();
    pattern.SetParam(1, PMString(data, PMString::kNotTranslatable), nullptr);
    return PresetUtils()->CreatePreset(ws, PMString(name, PMString::kNotTranslatable), pattern, 0);
  }
  // The objects of a saved document, without the header's next free UID (undo
  // gives UIDs back to the objects, not to the counter).
  std::vector<char> Saved(const UIDRef& doc, const char* name) {
    const IDFile file = folders_ / name;
    EXPECT_TRUE(host::SaveDocument(doc, file));
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int32 versions = 0;
    std::memcpy(&versions, bytes.data() + 12, 4);
    const size_t objects = 16 + size_t(versions) * 12 + 8;  // magic, kind, versions, root and next UID
    EXPECT_GT(bytes.size(), objects + 4);
    return std::vector<char>(bytes.begin() + long(objects), bytes.end() - 4);  // without the checksum
  }
};

}  // namespace presettest
