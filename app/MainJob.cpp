#include "app/MainJob.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ColourValue.h"
#include "app/HostSession.h"
#include "app/OutputFiles.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrErrorMessageCache.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrSuite.h"
#include "contracts/ITslMgrUtils.h"
#include "patterndata/LayoutHelper.h"
#include "app/PendingFile.h"
#include "app/PrintableText.h"
#include "app/Presets.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/base/HostResult.h"
#include "host/model/Documents.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/model/ISelection.h"
#include "host/model/ModelIDs.h"
#include "host/objects/Application.h"
#include "host/interp/Interpreter.h"
#include "host/objects/InterfacePtr.h"
#include "host/base/FileLock.h"
#include "host/place/FileUtils.h"
#include "host/place/PlacedGraphics.h"

namespace tessaly {

namespace {

struct ApplyOptions {
  std::string pattern;
  std::string preset;  // instead of a pattern
  std::vector<std::pair<std::string, std::string>> sets;  // parameter (number or name), value
  double width = 144, height = 72;
  std::string doc = "tessaly.tsldoc";
  std::string eps, png;
  double dpi = 300;
};

// White around the artwork in the picture, as barcode readers want it.
constexpr double kQuietZone = 12;

// How long a run waits for another run on the same document.
constexpr double kDocumentWait = 60;

int Fail(const std::string& message) {
  std::fprintf(stderr, "tessaly: %s\n", message.c_str());
  return 1;
}
int Fail(const HostResult& failed) { return Fail(failed.Text()); }

std::string Translated(PMString s) {
  if (s.IsTranslatable()) s.Translate();
  return s.GetUTF8String();
}

std::string FormatNumber(double v) {
  PMString s;
  s.AppendNumber(v, -1, kFalse, kFalse);
  return s.GetUTF8String();
}

std::string FormatSize(double w, double h) { return FormatNumber(w) + "x" + FormatNumber(h); }

// A frame's sides, in points: smaller ones round to nothing in the EPS box.
constexpr double kMinSide = 0.001, kMaxSide = 10000;

bool ParseSize(const std::string& text, double* w, double* h, std::string* error) {
  auto x = text.find('x');
  bool bad1 = x == std::string::npos, bad2 = bad1;
  if (!bad1) {
    *w = PMString(text.substr(0, x)).GetAsDouble(&bad1);
    *h = PMString(text.substr(x + 1)).GetAsDouble(&bad2);
  }
  if (bad1 || bad2) {
    *error = "--size takes WxH in points, for example 144x72";
    return false;
  }
  if (*w >= kMinSide && *h >= kMinSide && *w <= kMaxSide && *h <= kMaxSide) return true;
  *error = "--size " + text + ": the width and the height must each be from " + FormatNumber(kMinSide) + " to " +
           FormatNumber(kMaxSide) + " points";
  return false;
}

bool ParseApply(int argc, char** argv, ApplyOptions* o, std::string* error) {
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) {
        *error = a + " needs a value";
        return false;
      }
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--set") {
      if (!value(&v)) return false;
      auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0) {
        *error = "--set takes N=VALUE";
        return false;
      }
      o->sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (a == "--size") {
      if (!value(&v)) return false;
      if (!ParseSize(v, &o->width, &o->height, error)) return false;
    } else if (a == "--preset") {
      if (!value(&o->preset)) return false;
    } else if (a == "--doc") {
      if (!value(&o->doc)) return false;
    } else if (a == "--eps") {
      if (!value(&o->eps)) return false;
    } else if (a == "--png") {
      if (!value(&o->png)) return false;
    } else if (a == "--dpi") {
      if (!value(&v)) return false;
      bool bad = false;
      o->dpi = PMString(v).GetAsDouble(&bad);
      if (bad || o->dpi < 10 || o->dpi > 2400) {
        *error = "--dpi takes a resolution from 10 to 2400";
        return false;
      }
    } else if (!a.empty() && a[0] == '-') {
      *error = "unknown option " + a;
      return false;
    } else if (o->pattern.empty()) {
      o->pattern = a;
    } else {
      *error = "one pattern at a time";
      return false;
    }
  }
  if (o->pattern.empty() == o->preset.empty())
    *error = o->preset.empty() ? "which pattern? (tessaly patterns lists them)" : "a pattern or --preset, not both";
  // The frame's picture must be one the renderer makes; the artwork's own box
  // is checked again before anything is written.
  if (!error->empty() || o->png.empty()) return error->empty();
  if (HostResult can = host::CanRender(o->width, o->height, o->dpi, kQuietZone); !can)
    *error = "--size " + FormatSize(o->width, o->height) + " at --dpi " + FormatNumber(o->dpi) + ": " + can.Text();
  return error->empty();
}

// The pattern's name key, from the key itself or its translated name.
bool FindPattern(const std::string& given, PMString* key) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  if (!accessor) return false;
  if (accessor->GetPattern(PMString(given))) {
    *key = PMString(given);
    return true;
  }
  Utils<ITslMgrPrivateUtils> utils;
  PMString name(given, PMString::kTranslated);
  if (!utils || utils->FindPatternNameStringKey(&name) != kSuccess) return false;
  *key = name;
  return true;
}

// A parameter by its number or its translated name; 0 when none.
int FindParam(ITslMgrData* data, const std::string& given) {
  bool bad = false;
  int32 n = PMString(given).GetAsNumber(&bad);
  if (!bad) return n >= 1 && n <= data->GetNumberOfParams() ? n : 0;
  for (int i = 1; i <= data->GetNumberOfParams(); ++i)
    if (const PMString* name = data->GetParamName(i); name && Translated(*name) == given) return i;
  return 0;
}

// A choice is given and shown by the name it shows; the value kept is its key.
PMString ChoiceByShownName(ITslMgrData* data, int n, const std::string& given) {
  PMString const value(given, PMString::kNotTranslatable);
  const std::vector<PMString>* choices = data->GetParamType(n) == ITslMgrData::kChoiceParam ? data->GetPossibleValues(n) : nullptr;
  if (!choices) return value;
  for (const PMString& choice : *choices)
    if (choice.GetUTF8String() == given) return value;
  for (const PMString& choice : *choices)
    if (Translated(choice) == given) return PMString(choice.GetUTF8String(), PMString::kNotTranslatable);
  return value;
}

std::string ShownValue(ITslMgrData* data, int n) {
  const PMString* value = data->GetCurrentValue(n);
  if (!value) return "";
  const std::vector<PMString>* choices = data->GetParamType(n) == ITslMgrData::kChoiceParam ? data->GetPossibleValues(n) : nullptr;
  if (choices)
    for (const PMString& choice : *choices)
      if (choice.GetUTF8String() == value->GetUTF8String()) return Translated(choice);
  return value->GetUTF8String();
}

// What went wrong with the interpreter itself since the last call, as a
// sentence about the interpreter; empty when nothing did.
std::string InterpreterTrouble() {
  std::string trouble = host::Interpreter::Instance().TakeTrouble();
  return trouble.empty() ? trouble : "the pattern could not be made: " + trouble;
}

std::string GlobalErrorText() {
  PMString s = ErrorUtils::PMGetGlobalErrorString();
  return s.IsEmpty() ? std::string("the pattern could not be made") : Translated(s);
}

// " (Name = "value")", the value cut short when it is long.
std::string Naming(const PMString& name, const PMString& value) {
  std::string v = value.GetUTF8String();
  if (v.size() > 40) v = v.substr(0, 40) + "...";
  return " (" + Translated(name) + " = \"" + v + "\")";
}

// Why the values were refused or the pattern could not be made with them:
// the refusal, or the provider's own message for a parameter that was set,
// each naming the parameter and its value.
std::string WhyNotMade(const TslMgrPatternData& pattern, const std::map<PMString, PMString>& values,
                       const PMString& refusal) {
  for (const auto& [name, value] : values) {
    TslMgrPatternData trial = pattern;
    if (!refusal.IsEmpty() && trial.SetParam(name, value, nullptr) != kSuccess)
      return Translated(refusal) + Naming(name, value);
  }
  if (!refusal.IsEmpty()) return Translated(refusal);
  InterfacePtr<ITslMgrErrorMessageCache> cache(GetExecutionContextSession(), IID_ITSLMGRERRORMESSAGECACHE);
  for (const auto& [name, value] : values) {
    PMString message = cache ? cache->GetErrorMessage(name) : PMString();
    if (!message.IsEmpty()) return Translated(message) + Naming(name, value);
  }
  return GlobalErrorText();
}

// Applies the pattern, or the preset, with the values to the selected frame.
// A failure says why: the interpreter's trouble, else what was wrong with
// the values. The host's error state is left as it was.
HostResult ApplyToFrame(ITslMgrSuite* suite, ITslMgrUtils* utils, ITslMgrPreset* preset, const PMString& key,
                        const UIDRef& frame, const TslMgrPatternData& pattern,
                        const std::map<PMString, PMString>& values) {
  GlobalErrorStatePreserver keep;
  HostResult applied;
  if (preset) {
    applied = ApplyPresetToSelection(suite, preset, values);
  } else {
    PMString message;
    ErrorCode const r = utils->ApplyPattern(key, frame, values, &message);
    applied = HostResult::Of(r, message);
  }
  if (applied) return applied;
  // When the interpreter failed, the data are not to blame.
  if (std::string trouble = InterpreterTrouble(); !trouble.empty()) return HostResult::Failure(trouble);
  return HostResult::Failure(WhyNotMade(pattern, values, applied.Message()));
}

// Sets a colour parameter of the selected frame to a swatch, as the panel
// does; the host's error state is left as it was.
HostResult SetSwatchColour(ITslMgrSuite* suite, int n, const ColourValue& colour) {
  GlobalErrorStatePreserver keep;
  PMString message;
  if (suite->SetParamSelection(ITslMgrData::kColorParam, n, colour.text, &message, &colour.swatch) == kSuccess)
    return {};
  if (std::string trouble = InterpreterTrouble(); !trouble.empty()) return HostResult::Failure(trouble);
  return HostResult::Failure(message.IsEmpty() ? GlobalErrorText() : Translated(message));
}

UIDRef NewFrame(const UIDRef& doc, double w, double h) {
  IDataBase* db = doc.GetDataBase();
  InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
  InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
  if (!spreads || spreads->GetSpreadCount() < 1) return UIDRef();
  mossgate::LayoutHelper layout;
  UIDRef layer = layout.GetSpreadLayerRef(UIDRef(db, spreads->GetNthSpreadUID(0)), 1, 0);
  return layout.CreateRectangleFrame(layer, PMRect(36, 36, 36 + w, 36 + h));
}

UIDRef ContentOf(const UIDRef& frame) {
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  if (!h || h->GetChildCount() < 1) return UIDRef();
  return UIDRef(frame.GetDataBase(), h->GetChildUID(0));
}

int RunApply(const ApplyOptions& o) {
  PMString key;
  if (o.preset.empty() && !FindPattern(o.pattern, &key))
    return Fail("no pattern is called \"" + o.pattern + "\" (tessaly patterns lists them)");

  // Every file the run writes is checked before the document is touched,
  // and the document stays locked from reading it to saving it, so runs on
  // one document take turns and none loses another's frame.
  std::vector<OutputFile> outputs = {{"--doc", o.doc, {}}};
  if (!o.eps.empty()) outputs.push_back({"--eps", o.eps, {}});
  if (!o.png.empty()) outputs.push_back({"--png", o.png, {}});
  if (HostResult checked = CheckOutputFiles(&outputs); !checked) return Fail(checked);
  host::FileLock lock;
  if (HostResult locked = lock.Acquire(o.doc, kDocumentWait); !locked) return Fail(locked);

  // Every pattern writes its files into the cache folder.
  IDFile cache;
  if (!FileUtils::GetAppLocalCachedDataFolder(&cache) || access(cache.c_str(), W_OK | X_OK) != 0)
    return Fail("the cache folder " + cache.string() + " (TESSALY_CACHE_DIR, else XDG_CACHE_HOME/tessaly, else " +
                "~/.cache/tessaly) is not a folder that can be written");

  UIDRef doc;
  if (std::filesystem::exists(o.doc)) {
    if (HostResult opened = host::OpenDocument(IDFile(o.doc), &doc); !opened) return Fail(opened);
  } else {
    doc = host::NewDocument();
  }
  UIDRef frame = NewFrame(doc, o.width, o.height);
  if (frame.GetUID() == kInvalidUID) return Fail("no frame could be made in the document");
  host::SelectItems(UIDList(frame));

  InterfacePtr<ITslMgrSuite> suite(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ITSLMGRSUITE);
  if (!suite) return Fail("the core plug-in is not loaded");
  if (!suite->CanPatternSelection()) return Fail("the frame cannot take a pattern");
  InterfacePtr<ITslMgrData> pattern(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
  Utils<ITslMgrUtils> utils;
  if (!pattern || !utils) return Fail("the core plug-in is not loaded");
  InterfacePtr<ITslMgrPreset> preset;
  if (!o.preset.empty()) {
    if (HostResult found = FindPresetFor(doc, o.preset, &preset); !found) return Fail(found);
    key = preset->GetPatternName();
    pattern->Set(preset->GetPattern());
  } else {
    pattern->Set(key);
  }

  // The values go into the pattern before it is linked: one regeneration, one undo step.
  std::map<PMString, PMString> values;
  std::vector<std::pair<int, ColourValue>> swatchColours;  // set afterwards, as the panel does
  for (const auto& [which, value] : o.sets) {
    int n = FindParam(pattern, which);
    const PMString* name = n == 0 ? nullptr : pattern->GetParamName(n);
    if (!name) return Fail("the pattern has no parameter \"" + which + "\"");
    if (pattern->GetParamType(n) != ITslMgrData::kColorParam) {
      values[*name] = ChoiceByShownName(pattern, n, value);
      continue;
    }
    ColourValue colour;
    if (HostResult parsed = ParseColourValue(doc, value, Translated(*name), &colour); !parsed) return Fail(parsed);
    if (colour.swatch == kInvalidUID) values[*name] = colour.text;
    else swatchColours.emplace_back(n, colour);
  }
  InterpreterTrouble();  // only what goes wrong from here on
  if (HostResult applied = ApplyToFrame(suite, utils, preset, key, frame, *pattern->Get(), values); !applied)
    return Fail(applied);
  // A preset whose pattern's plug-in is missing has said so and applied nothing.
  if (InterfacePtr<ITslMgrData> stored(frame, IID_ITSLMGRDATA); !stored || !stored->IsPatternApplied())
    return Fail("the pattern \"" + Translated(key) + "\" is not available");
  for (const auto& [n, colour] : swatchColours)
    if (HostResult set = SetSwatchColour(suite, n, colour); !set) return Fail(set);

  // Whatever can fail comes before anything takes its name: the picture and
  // the EPS are made under names of their own, the document is saved, and
  // only then do the two files take theirs. A failure leaves nothing behind.
  UIDRef graphic = ContentOf(frame);
  std::string eps;
  if (HostResult had = host::GetPlacedGraphicData(graphic, &eps); !had)
    return Fail("the frame holds no artwork: " + had.Text());
  std::optional<PendingFile> png, epsFile;
  if (!o.png.empty()) {
    png.emplace(o.png);
    if (!png->Made()) return Fail(png->Made());
    if (HostResult drawn = host::RenderFrame(frame, IDFile(png->path()), o.dpi, kQuietZone).Status(); !drawn)
      return Fail("cannot render the artwork: " + drawn.Text());
  }
  if (!o.eps.empty()) {
    epsFile.emplace(o.eps);
    if (!epsFile->Made()) return Fail(epsFile->Made());
    if (HostResult written = epsFile->Write(eps); !written) return Fail(written);
  }
  if (HostResult saved = host::SaveDocument(doc, IDFile(o.doc)); !saved) return Fail(saved);
  if (epsFile)
    if (HostResult committed = epsFile->Commit(); !committed) return Fail(committed);
  if (png)
    if (HostResult committed = png->Commit(); !committed) return Fail(committed);
  std::printf("applied %s to frame %u of %s\n", Translated(key).c_str(), frame.GetUID(), o.doc.c_str());
  return 0;
}

class PatternLister : public ItemManipulator {
 public:
  bool16 ManipulateItem(IHierarchy* item) override {
    InterfacePtr<ITslMgrData> data(item, IID_ITSLMGRDATA);
    if (!data || !data->IsPatternApplied()) return kTrue;
    ++count;
    UID uid = GetUID(item);
    const TslMgrPatternData* p = data->Get();
    std::printf("frame %u: %s (%s), %gx%g pt, %s\n", uid, PrintableText(Translated(*data->GetPatternName())).c_str(),
                PrintableText(data->GetPatternName()->GetUTF8String()).c_str(), p ? double(*p->GetWidth()) : 0.0,
                p ? double(*p->GetHeight()) : 0.0, data->IsLinkedToPattern() ? "linked" : "not linked");
    for (int i = 1; i <= data->GetNumberOfParams(); ++i) {
      const PMString* name = data->GetParamName(i);
      std::printf("  %d %s = %s\n", i, name ? PrintableText(Translated(*name)).c_str() : "?",
                  PrintableText(ShownValue(data, i)).c_str());
    }
    return kTrue;
  }
  int count = 0;
};

}  // namespace

int Apply(int argc, char** argv) {
  ApplyOptions options;
  std::string error;
  if (!ParseApply(argc, argv, &options, &error)) return Fail(error);
  HostSession session;
  int result = RunApply(options);
  host::CloseAllDocuments();
  return result;
}

int Show(int argc, char** argv) {
  if (argc != 3) return Fail("usage: tessaly show FILE");
  HostSession session;
  UIDRef doc;
  if (HostResult opened = host::OpenDocument(IDFile(argv[2]), &doc); !opened) return Fail(opened);
  IDataBase* db = doc.GetDataBase();
  InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
  InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
  PatternLister lister;
  for (int32 i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
    InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(i), IID_ISPREAD);
    if (spread) spread->ManipulateItems(&lister, 0);
  }
  if (lister.count == 0) std::printf("no frame of %s holds a pattern\n", argv[2]);
  host::CloseAllDocuments();
  return 0;
}

}  // namespace tessaly
