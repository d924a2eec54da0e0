// The pattern applied to a frame, saved with the document. Reading data of
// older releases upgrades it and regenerates the frame where an older release
// left its artwork stale.
#include <cmath>
#include <string>
#include <vector>

#include "core/CTslMgrData.h"
#include "contracts/ITslMgrData.h"
#include "contracts/TslMgrID.h"
#include "core/TslMgrPatternDataStore.h"
#include "core/TslMgrStoredPattern.h"
#include "host/base/ErrorUtils.h"
#include "host/base/StringUtils.h"
#include "host/model/SnapshotBytes.h"
#include "host/model/UIDRef.h"
#include "host/objects/PlugIn.h"
#include "host/ui/CAlert.h"

namespace {

constexpr int32 kDataMajor = 2;
constexpr int32 kDataMinor = 8;

// operator!= looks at values, not at the swatch a colour parameter refers to:
// a swatch change whose colour text is the same would otherwise be lost.
bool SwatchesDiffer(TslMgrPatternData const& a, TslMgrPatternData const& b) {
  if (a.m_Params.size() != b.m_Params.size()) return true;
  for (size_t i = 0; i < a.m_Params.size(); ++i)
    if (a.m_Params[i].GetColorUID() != b.m_Params[i].GetColorUID()) return true;
  return false;
}

void TellNotRegenerated(TslMgrPatternData const& pattern, UID frameUID) {
  PMString frame;
  frame.AppendNumber(int32(frameUID));
  PMString name(*pattern.GetName());
  if (name.IsTranslatable()) name.Translate();
  // The name comes from the file: no control characters into the message.
  std::string text = name.GetUTF8String();
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  name = PMString(text, PMString::kNotTranslatable);
  PMString message(pattern.m_TemplateFromFile ? "0xA9B00kTslMgrOldPatternUnknownKey"
                                              : "0xA9B00kTslMgrOldPatternNotMadeKey");
  message.Translate();
  StringUtils::ReplaceStringParameters(&message, frame, name);
  message.SetTranslatable(kFalse);
  CAlert::WarningAlert(message);
}

}  // namespace

// The undo image is the record as written, its two long texts given as the
// chunks they keep: an image of a record whose texts are the library's costs
// little more than its parameters.
class TslMgrDataPersist : public CTslMgrData, public host::Persistent, public host::SnapshotSource {
 public:
  explicit TslMgrDataPersist(IPMUnknown* boss) : CTslMgrData(boss) {}

  void Set(TslMgrPatternData const& pattern) override {
    PreDirty();
    if (m_PatternData != pattern || SwatchesDiffer(m_PatternData, pattern)) m_PatternData = pattern;
  }
  // An unknown name leaves the held pattern as it is.
  void Set(PMString const& patternName) override {
    PreDirty();
    TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
    if (TslMgrPatternData const* p = store ? store->GetPattern(patternName) : nullptr) m_PatternData = *p;
  }
  void Set(InterfacePtr<ITslMgrData> other) override {
    PreDirty();
    if (other) m_PatternData = TslMgrPatternData(*other->Get());
  }
  TslMgrPatternData* Get() override { return &m_PatternData; }
  void SetIsLinkedToPattern(bool16 state) override {
    PreDirty();
    m_PatternData.SetIsLinkedToPattern(state);
  }
  ErrorCode MakeLink(bool16 measure) override {
    PreDirty();
    return m_PatternData.LinkData(::GetUIDRef(this), measure ? 1 : 0);
  }
  bool16 IsPatternApplied() const override { return m_PatternData.IsLinkedToPattern(); }
  ErrorCode SetCurrentValue(int n, PMString const& value, PMString* error) override {
    PreDirty();
    return m_PatternData.SetParam(n, value, error);
  }
  ErrorCode SetColorUID(int n, UID const& swatch) override {
    PreDirty();
    return m_PatternData.SetParamColor(n, swatch);
  }

  host::SnapshotBytes Snapshot(ImplementationID impl) const override {
    host::SnapshotWriter image;
    const_cast<TslMgrDataPersist*>(this)->ReadWrite(&image, impl);
    return image.Take();
  }

  void ReadWrite(IPMStream* stream, ImplementationID) override {
    int32 major = kDataMajor, minor = kDataMinor;
    stream->XferInt32(major);
    stream->XferInt32(minor);
    bool takeTemplate = false, regenerate = false;
    if (stream->IsReading()) {
      if (major < 2 || (major == 2 && minor <= 7)) PreDirty();  // stored again as 2.8
      if (major == 1 && minor == 1) {
        minor = 2;  // a 1.1 record reads as 1.2, with the template of today's pattern
        takeTemplate = regenerate = true;
      } else if (major <= 1 || (major == 2 && minor <= 4)) {
        regenerate = true;
      }
    }
    m_PatternData.SetVersion(major, minor);
    m_PatternData.ReadWrite(stream);
    if (stream->IsWriting()) return;
    if (!mossgate::TakeStoredPattern(m_PatternData, stream) || !m_PatternData.IsLinkedToPattern()) return;

    if (takeTemplate) {
      TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
      TslMgrPatternData const* current = store ? store->GetPattern(*m_PatternData.GetName()) : nullptr;
      if (!current) return;  // left as read, and not regenerated either
      m_PatternData.ConvertToVersion1_2(current);
    }
    if (regenerate) {
      bool16 measure = std::fabs(*m_PatternData.GetWidth()) < 1e-8 || std::fabs(*m_PatternData.GetHeight()) < 1e-8;
      // A failed regeneration never makes reading the document fail, and
      // never costs the frame its pattern: it stays linked to its old artwork.
      bool linked = false;
      {
        GlobalErrorStatePreserver keep;
        linked = MakeLink(measure) == kSuccess;
      }
      if (!linked) {
        m_PatternData.SetIsLinkedToPattern(kTrue);
        TellNotRegenerated(m_PatternData, ::GetUIDRef(this).GetUID());
      }
    }
  }
};

REGISTER_PMINTERFACE(TslMgrDataPersist, kTslMgrDataPersistImpl);
