/*
 * Lists the presets of a workspace, and brings a named preset from the application defaults
 * through the document to the selection. FindPresetFor comes first and yields a preset held by the
 * document; ApplyPresetToSelection then hands it, or a changed copy of its pattern, to the suite.
 * Text read from presets goes through PrintableText before the listing prints it.
 */
#include "app/Presets.h"

#include <cstdio>
#include <filesystem>

#include "app/HostSession.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "app/PrintableText.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/objects/Application.h"

namespace tessaly {

namespace {

// The string is taken by value, so translating it leaves the preset's own key as it was.
std::string Translated(PMString s) {
  if (s.IsTranslatable()) s.Translate();
  return s.GetUTF8String();
}

InterfacePtr<IWorkspace> DocumentWorkspace(const UIDRef& doc) {
  InterfacePtr<IDocument> d(doc, IID_IDOCUMENT);
  return d ? InterfacePtr<IWorkspace>(d->GetDocWorkSpace(), IID_IWORKSPACE) : InterfacePtr<IWorkspace>();
}

// Gives an empty pointer for a null workspace, so callers can pass on the result of
// DocumentWorkspace unchecked.
InterfacePtr<ITslMgrPreset> PresetOf(IWorkspace* ws, const std::string& name) {
  Utils<ITslMgrPresetUtils> presets;
  if (!ws || !presets) return {};
  return InterfacePtr<ITslMgrPreset>(presets->GetPresetUIDRef(ws, PMString(name, PMString::kNotTranslatable)),
                                     IID_ITSLMGRPRESET);
}

void PrintPresets(IWorkspace* ws, const std::string& where) {
  Utils<ITslMgrPresetUtils> presets;
  const int32 count = presets->GetNumberOfPresets(ws);
  std::printf("%s: %d preset%s\n", where.c_str(), count, count == 1 ? "" : "s");
  for (int32 i = 0; i < count; ++i) {
    InterfacePtr<ITslMgrPreset> p(ws->GetDataBase(), presets->GetPresetUID(ws, i), IID_ITSLMGRPRESET);
    if (!p) continue;
    // The pattern's name appears twice: translated for reading, then in brackets as the preset
    // stores it.
    std::printf("  %s: %s (%s)\n", PrintableText(p->GetPresetName().GetUTF8String()).c_str(),
                PrintableText(Translated(p->GetPatternName())).c_str(),
                PrintableText(p->GetPatternName().GetUTF8String()).c_str());
    // Parameters count from 1, unlike the presets above, which count from 0. The number printed is
    // the parameter's own index.
    for (int n = 1; n <= p->GetNumberOfParams(); ++n) {
      const PMString* name = p->GetParamName(n);
      const PMString* value = p->GetCurrentValue(n);
      std::printf("    %d %s = %s\n", n, name ? PrintableText(Translated(*name)).c_str() : "?",
                  value ? PrintableText(value->GetUTF8String()).c_str() : "");
    }
  }
}

}  // namespace

int ListPresets(int argc, char** argv) {
  std::string docFile;
  for (int i = 2; i < argc; ++i) {
    // A "--doc" with no file after it fails this test and ends in the usage message. When the
    // option is repeated, the last file wins.
    if (std::string(argv[i]) == "--doc" && i + 1 < argc) {
      docFile = argv[++i];
      continue;
    }
    std::fprintf(stderr, "tessaly: usage: tessaly presets [--doc FILE]\n");
    return 1;
  }
  HostSession session;
  if (!Utils<ITslMgrPresetUtils>()) {
    std::fprintf(stderr, "tessaly: the core plug-in is not loaded\n");
    return 1;
  }
  InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
  PrintPresets(defaults, "application defaults");
  // Without a document the listing ends here; the defaults have been printed even if opening the
  // document fails below.
  if (docFile.empty()) return 0;
  UIDRef doc;
  if (HostResult opened = host::OpenDocument(IDFile(docFile), &doc); !opened) {
    std::fprintf(stderr, "tessaly: %s\n", opened.Text().c_str());
    return 1;
  }
  PrintPresets(DocumentWorkspace(doc), "document " + docFile);
  host::CloseAllDocuments();
  return 0;
}

// The document is searched first, so its own preset wins over one of the same name in the
// application defaults. After a copy the name is looked up again in the document, because the
// caller must get the document's preset and not the application's.
HostResult FindPresetFor(const UIDRef& doc, const std::string& name, InterfacePtr<ITslMgrPreset>* preset) {
  InterfacePtr<IWorkspace> ws = DocumentWorkspace(doc);
  *preset = PresetOf(ws, name);
  if (*preset) return {};
  InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
  InterfacePtr<ITslMgrPreset> app = PresetOf(defaults, name);
  Utils<ITslMgrPresetUtils> presets;
  // A document without a workspace also ends here, since there is nowhere to copy the preset to.
  if (!app || !ws)
    return HostResult::Failure("neither the document nor the application defaults have a preset called \"" + name +
                               "\" (tessaly presets lists them)");
  // The application's swatches are no swatches of the document: a copy brings its own.
  {
    GlobalErrorStatePreserver keep;
    if (presets->CopyPreset(::GetUIDRef(app), defaults, ws, 0) != kSuccess) {
      std::string why = "the preset \"" + name + "\" could not be copied into the document";
      // The reason is read inside this block, before keep goes out of scope.
      if (PMString reason = ErrorUtils::PMGetGlobalErrorString(); !reason.IsEmpty()) why += ": " + Translated(reason);
      return HostResult::Failure(why);
    }
  }
  std::printf("copied the application's preset %s into the document\n", name.c_str());
  *preset = PresetOf(ws, name);
  return {};
}

HostResult ApplyPresetToSelection(ITslMgrSuite* suite, ITslMgrPreset* preset,
                                  const std::map<PMString, PMString>& values) {
  // With nothing to override, the preset itself goes to the suite and no pattern object is made.
  if (values.empty()) return HostResult::Of(suite->PatternSelectionWithPreset(preset, kFalse), PMString());
  // The values go into a copy of the preset's pattern, checked as the preset would check them.
  TslMgrPatternData copy = preset->GetPattern();
  // The first refused value returns before the suite is called, so the selection never gets a
  // half-changed pattern. The values already set are only in the copy, and the preset keeps its
  // own.
  for (const auto& [name, value] : values) {
    PMString refusal;
    if (ErrorCode r = copy.SetParam(name, value, &refusal); r != kSuccess) return HostResult::Failure(refusal, r);
  }
  InterfacePtr<ITslMgrData> pattern(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
  if (!pattern) return HostResult::Failure(PMString());
  // The suite takes an ITslMgrData interface, so the checked values are put into a new pattern
  // object first.
  pattern->Set(copy);
  return HostResult::Of(suite->PatternSelection(pattern, kFalse), PMString());
}

}  // namespace tessaly
