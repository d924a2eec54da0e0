/*
 * Builds records in the older stored forms and plants them in a real document. The record
 * functions share one stream writer and a few helpers for the parts that the forms have in common,
 * and can write false counts or cut the record short. WriteOldDocument works in two passes: the
 * host first saves a current document with frames and presets, then the closed file is opened as a
 * database, its records are replaced and it is saved under the older format version.
 */
#include "tests/core/convert/OldDocumentWriter.h"

#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/TslMgrID.h"
#include "host/base/PMString.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace convert_test {
namespace {

// The stream forms of the host, written field by field.
class Writer {
 public:
  // The Xfer calls both read and write and take their argument by reference, so each value needs a
  // variable of its own, here the parameter.
  void Int32(int32 v) { s_.XferInt32(v); }
  void Bool16(bool v) {
    bool16 b = v ? kTrue : kFalse;
    s_.XferBool(b);
  }
  void Real(double v) {
    PMReal r(v);
    s_.XferReal(r);
  }
  void Uid(UID v) { s_.XferReference(v); }
  void String(const std::string& text, PMString::TranslationState state = PMString::kTranslated) {
    PMString s(text, state);
    s.ReadWrite(&s_);
  }
  void Bytes(const std::string& text) {
    // Writes no count; the caller has to write one first. The cast is needed because XferBytes
    // takes a pointer to non-const bytes for both directions.
    if (!text.empty()) s_.XferBytes(reinterpret_cast<uchar*>(const_cast<char*>(text.data())), int32(text.size()));
  }
  // A cutAt of 0, or one not below the length, leaves the record whole. The return type is
  // qualified because the method Bytes hides the type of that name inside the class.
  convert_test::Bytes Take(size_t cutAt) {
    convert_test::Bytes b = s_.TakeBytes();
    if (cutAt && cutAt < b.size()) b.resize(cutAt);
    return b;
  }

 private:
  host::MemoryStream s_;
};

std::string Joined(const std::vector<std::string>& chunks) {
  std::string all;
  for (const auto& c : chunks) all += c;
  return all;
}

void Head(Writer& w, const OldPattern& p) {
  w.String(p.file, PMString::kNotTranslatable);
  w.String(p.name);
}

// Old 8-bit text: the chunk count as decimal text, then the chunks.
void OldText(Writer& w, const OldPattern& p) {
  // An override replaces only the count and all chunks still follow. The default pattern has two
  // chunks, so its true count is the text "2".
  w.String(p.chunkCountText.value_or(std::to_string(p.templateChunks.size())), PMString::kNotTranslatable);
  for (const auto& c : p.templateChunks) w.String(c, PMString::kNotTranslatable);
}

// New 8-bit text: the byte count, then the bytes.
void NewText(Writer& w, const std::string& text, std::optional<int32> count = {}) {
  // The two default chunks have 24 and 18 bytes, so the true count is 42. An override leaves the
  // bytes themselves as they are.
  w.Int32(count.value_or(int32(text.size())));
  w.Bytes(text);
}

void Frame(Writer& w, const OldPattern& p) {
  w.Bool16(p.linked);
  w.Real(p.width);
  w.Real(p.height);
}

// Name, value, swatch, number, type: all that format 2.0 stores of a parameter.
void ParamHead(Writer& w, const OldParam& q) {
  w.String(q.name);
  w.String(q.value, PMString::kNotTranslatable);
  w.Uid(kInvalidUID);
  w.Int32(q.number);
  w.Int32(q.type);
}

void Pattern2_0(Writer& w, const OldPattern& p) {
  Head(w, p);
  // The override reaches the template only; the working text after it keeps its true count. In the
  // 1.3 form a false chunk count goes into both texts.
  NewText(w, Joined(p.templateChunks), p.templateBytes);
  NewText(w, Joined(p.templateChunks));
  Frame(w, p);
  w.Int32(p.paramCount.value_or(int32(p.params.size())));
  for (const auto& q : p.params) ParamHead(w, q);
}

}  // namespace

Bytes PageItemRecord1_3(const OldPattern& p) {
  Writer w;
  w.Int32(p.major);
  w.Int32(p.minor);
  Head(w, p);
  OldText(w, p);  // template
  OldText(w, p);  // working text
  Frame(w, p);
  w.Int32(p.paramCount.value_or(int32(p.params.size())));
  for (const auto& q : p.params) {
    ParamHead(w, q);
    w.Real(q.minimum);
    w.Real(q.maximum);
    w.Int32(q.widgetFlags);
    w.Int32(q.maxChars);
    w.Int32(q.minChars);
    // The layout depends on the record's own data version: 1.0 has neither this field nor the
    // next, 1.1 has this one, and 1.3 has both.
    if (p.major > 0 && p.minor > 0) w.Int32(0);  // decimal shift
    if (p.major > 0 && p.minor >= 3) w.String("unused");
    w.Int32(p.choiceCount.value_or(int32(q.choices.size())));
    for (const auto& c : q.choices) w.String(c);
  }
  return w.Take(p.cutAt);
}

Bytes PageItemRecord2_0(const OldPattern& p) {
  Writer w;
  w.Int32(p.major);
  w.Int32(p.minor);
  Pattern2_0(w, p);
  return w.Take(p.cutAt);
}

Bytes PresetRecord2_0(const std::string& presetName, const OldPattern& p) {
  Writer w;
  w.Int32(p.major);
  w.Int32(p.minor);
  w.String(presetName, PMString::kNotTranslatable);
  Pattern2_0(w, p);
  return w.Take(p.cutAt);
}

std::vector<UID> WriteOldDocument(const IDFile& file, host::FormatVersion format, const std::vector<OldFrame>& frames,
                                  const std::vector<OldPreset>& presets) {
  // A real document with its frames and presets, saved by the host...
  UIDRef doc = host::NewDocument();
  // Holds pointers into the caller's frames and presets, which is enough because both outlive this
  // call.
  std::vector<std::pair<UID, const Bytes*>> records;
  {
    InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
    InterfacePtr<IWorkspace> ws(document->GetDocWorkSpace(), IID_IWORKSPACE);
    Utils<ITslMgrPresetUtils> presetUtils;
    for (const auto& p : presets) {
      PMString name(p.name, PMString::kNotTranslatable);
      // The pattern given here only makes the preset exist; its record is replaced in the second
      // pass.
      if (presetUtils->CreatePreset(ws, name, PMString("0xA9B00kTslMgrCrossesStringKey"), 0) != kSuccess) return {};
      records.emplace_back(presetUtils->GetPresetUID(ws, name), &p.record);
    }
  }
  std::vector<UID> uids;
  double left = 0;
  for (const auto& f : frames) {
    UIDRef frame = host::test::AddRectangleFrame(doc, PMRect(left, 0, left + 144, 72));
    if (f.artwork) host::test::AddPlacedGraphic(frame, kEPSItem, PMString("old.eps"));
    uids.push_back(frame.GetUID());
    if (!f.record.empty()) records.emplace_back(frame.GetUID(), &f.record);
    left += 200;
  }
  if (!host::SaveDocument(doc, file)) return {};
  // The document is closed before its file is opened again as a bare database.
  host::CloseDocument(doc);
  // ...then its objects get the old records, and the file the old format of the core.
  auto db = host::DataBase::Open(file, host::DataBase::kDocument, nullptr);
  if (!db) return {};
  for (const auto& [uid, record] : records) {
    // The whole state is captured and one entry replaced, so the object's other data goes back
    // unchanged.
    host::ObjectState state = db->Capture(uid);
    bool preset = db->GetClass(uid) == kTslMgrPresetBoss;
    state.impls[preset ? kTslMgrPresetPersistImpl : kTslMgrDataPersistImpl] = *record;
    db->Restore(uid, state);
  }
  const host::FormatVersion current = host::GetFormatVersion(kTslMgrPluginID);
  // The version is set for the plug-in as a whole, not for this file. It is put back right after
  // the save, before the result is looked at, so a failed save cannot leave it changed.
  host::SetFormatVersion(kTslMgrPluginID, format);
  HostResult const saved = db->Save(file);
  host::SetFormatVersion(kTslMgrPluginID, current);
  return saved ? uids : std::vector<UID>{};
}

}  // namespace convert_test
