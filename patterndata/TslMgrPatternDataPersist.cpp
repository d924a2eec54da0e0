// The persisted pattern record and the upgrades that reading applies to
// records of older data versions, so that a pattern saved by an older release
// matches its provider's current pattern.
#include <algorithm>
#include <initializer_list>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "patterndata/TslMgrFontUtils.h"
#include "values/TslMgrPatternData.h"
#include "values/TslMgrWidgetFlags.h"
#include "host/base/StringUtils.h"
#include "host/model/SnapshotBytes.h"
#include "host/objects/Utils.h"

namespace {

// The smallest parameter record: two empty strings (state and length each),
// the swatch, the number and the type.
constexpr uint64_t kMinParamRecordBytes = 2 * 8 + 3 * 4;

// Is and FindParam compare names with these keys, so a key changed here makes the upgrades pass by
// the parameter without any error.
const char* const kAlttextName = "0xA9B00kAlttextOptionName";
const char* const kFontPositionName = "0xA9B00kBarcodeFontposition";
const char* const kFontYPositionName = "0xA9B00kBarcodeFontYPosition";
const char* const kFontXJustificationName = "0xA9B00kBarcodeFontXJustification";
const char* const kFontYJustificationName = "0xA9B00kBarcodeFontYJustification";
const char* const kColorName = "0xA9B00kBarcodeColor";
const char* const kIncludeTextName = "0xA9B00kIncludeTextOption";
const char* const kHideStarsName = "0xA9B00kHidestarsOptionName";

// Symbols with a row or rule of their own. Code 39, EAN-2 and EAN-5 also stand in kListA and
// kListC, so the rows for those lists apply to them as well.
const char* const kCode39 = "0xA9B001kCode39PatternName";
const char* const kCode128Optimized = "0xA9B001kCode128OptimizedPatternName";
const char* const kFIM = "0xA9B001kFIMPatternName";
const char* const kEAN2 = "0xA9B001kEAN2PatternName";
const char* const kEAN5 = "0xA9B001kEAN5PatternName";
const char* const kRSS14 = "0xA9B001kRSS14PatternName";
const char* const kRSSLimited = "0xA9B001kRSSLimitedPatternName";

// Barcodes whose text got horizontal placing and alignment.
const std::initializer_list<const char*> kListA = {
    "0xA9B001kCode128PatternName",        "0xA9B001kCode2Of5PatternName",
    "0xA9B001kCode39PatternName",         "0xA9B001kCode93PatternName",
    "0xA9B001kInterleaved2of5PatternName", "0xA9B001kKixPatternName",
    "0xA9B001kMSIPatternName",            "0xA9B001kPlesseyPatternName",
    "0xA9B001kPostnetPatternName",        "0xA9B001kRationalizedCodabarPatternName",
    "0xA9B001kRoyalMailPatternName",      "0xA9B001kEAN2PatternName",
    "0xA9B001kEAN5PatternName",           "0xA9B001kITF14PatternName"};
// Barcodes whose text position only became a measurement.
const std::initializer_list<const char*> kListB = {
    "0xA9B001kUPCEPatternName", "0xA9B001kEAN13PatternName", "0xA9B001kEAN8PatternName",
    "0xA9B001kUPCAPatternName", "0xA9B001kISBNPatternName",  "0xA9B001kISSNPatternName"};
// Barcodes that got the alternative text.
const std::initializer_list<const char*> kListC = {
    "0xA9B001kAusPostPatternName",        "0xA9B001kCode11PatternName",
    "0xA9B001kCode128PatternName",        "0xA9B001kCode2Of5PatternName",
    "0xA9B001kCode39PatternName",         "0xA9B001kCode93PatternName",
    "0xA9B001kEAN13PatternName",          "0xA9B001kEAN2PatternName",
    "0xA9B001kEAN5PatternName",           "0xA9B001kEAN8PatternName",
    "0xA9B001kISBNPatternName",           "0xA9B001kISSNPatternName",
    "0xA9B001kITF14PatternName",          "0xA9B001kInterleaved2of5PatternName",
    "0xA9B001kJapanPostPatternName",      "0xA9B001kKixPatternName",
    "0xA9B001kMSIPatternName",            "0xA9B001kOneCodePatternName",
    "0xA9B001kPharmaCodePatternName",     "0xA9B001kPlesseyPatternName",
    "0xA9B001kPostnetPatternName",        "0xA9B001kRationalizedCodabarPatternName",
    "0xA9B001kRoyalMailPatternName",      "0xA9B001kRSS14PatternName",
    "0xA9B001kRSSLimitedPatternName",     "0xA9B001kUPCAPatternName",
    "0xA9B001kUPCEPatternName"};

bool Is(PMString const& name, const char* key) { return name.IsEqual(PMString(key), true); }

bool InList(PMString const& name, std::initializer_list<const char*> list) {
  return std::any_of(list.begin(), list.end(), [&](const char* key) { return Is(name, key); });
}

// The provider's current pattern of that name in the pattern store, or nullptr.
TslMgrPatternData const* StorePattern(PMString const& name) {
  ISession* session = GetExecutionContextSession();
  // Callers take nullptr as "nothing to copy from", so reading a record also works without a
  // session or a data accessor.
  if (!session) return nullptr;
  InterfacePtr<ITslMgrDataAccessor> accessor(session, IID_ITSLMGRDATAACCESSOR);
  return accessor ? accessor->GetPattern(name) : nullptr;
}

// Uses the core's sorting when it is there. The fallback is stable, so parameters with equal
// numbers keep their order.
void SortByNumber(std::vector<TslMgrParamInfo>& params) {
  if (Utils<ITslMgrUtils> utils; utils) {
    utils->SortParamInfoVector(params);
    return;
  }
  std::stable_sort(params.begin(), params.end(), [](TslMgrParamInfo const& a, TslMgrParamInfo const& b) {
    return a.GetParamNumber() < b.GetParamNumber();
  });
}

// A count that the bytes left cannot hold marks a corrupt record: fail before allocating.
bool CountFits(IPMStream* stream, int32 count, uint64_t bytesEach) {
  // A count of zero or less passes, and the caller's loop then runs zero times. Widening to 64
  // bits before multiplying keeps a large count from wrapping: 1000 parameter records of 28 bytes
  // need 28000 bytes left.
  if (count <= 0 || stream->CanRead(uint64_t(count) * bytesEach)) return true;
  stream->SetBad();
  return false;
}

// The value is marked as not translatable, so it is kept as literal text. The list is not sorted
// here: a caller that passes a number from the middle has to see to the order.
void AddConvertedParam(TslMgrPatternData& pattern, const char* name, ITslMgrData::ParamType type, int32 number,
                       const char* value) {
  PMString const text(value, PMString::kNotTranslatable);
  TslMgrParamInfo param;
  param.Set(PMString(name), type, number, &text, nullptr, nullptr, nullptr, nullptr, -40, nullptr, nullptr);
  pattern.AddParam(param);
}

// The upgrade rows, keyed on the version pair and on whether the pattern's provider is present.
void UpgradeOlderRecord(TslMgrPatternData& pattern, bool providerPresent) {
  // The rows add up, so an old record passes several in turn. A Code 39 record of 2.1 gets the
  // font parameters and the colour, then the alternative text, then filled justifications, then
  // the hide-stars option, and is sorted last. One of 2.7 is only sorted.
  int32 const major = pattern.m_VersionMajor;
  int32 const minor = pattern.m_VersionMinor;
  PMString const& name = pattern.m_PatternName;

  // The first releases' EAN-2, EAN-5 and Code 128 steps compared English
  // names, which reading has already turned into keys: they can never run.
  if (major > 2 || !providerPresent) return;

  // The minor number alone decides from here on.
  if (minor <= 1) {
    if (InList(name, kListA)) {
      pattern.convertAddFontParams(1);
    } else if (InList(name, kListB)) {
      // These take the colour as well, since convertAddFontParams ends by adding it.
      pattern.convertAddFontParams(0);
    } else if (Is(name, kFIM)) {
      pattern.convertTemplate();
      pattern.convertAddColorParam();
    } else {
      pattern.convertTemplate();
    }
  }
  bool const inListC = InList(name, kListC);
  // Has to follow the font step above: the justification parameters added there are among those
  // that convertFixBlankJustification looks at. Symbols outside the list only get the current
  // template, and only up to minor 4.
  if (minor <= 5 && inListC) {
    pattern.convertAddAlttextOption();
    pattern.convertFixBlankJustification();
  } else if (minor <= 4 && !inListC) {
    pattern.convertTemplate();
  }
  if (minor <= 6) {
    if (Is(name, kCode128Optimized))
      pattern.convertTemplate();
    else if (Is(name, kCode39))
      pattern.convertAddHideStarsParam();
  }
  // Minor 6 and lower come through here too. That puts the hide-stars parameter, which may have
  // been given a number in the middle, into its place.
  if (minor <= 7 && Is(name, kCode39)) SortByNumber(pattern.m_Params);
}

// Works on its own copy, so the caller's key stays a key.
PMString Translated(PMString text) {
  if (text.IsTranslatable()) text.Translate();
  return text;
}

// A name read from a file goes into a message: no control characters.
PMString Printable(PMString const& name) {
  // The check runs on the translated text. Bytes of 0x80 and above belong to multi-byte UTF-8
  // characters and stay; without the cast a signed char would make them negative and turn them
  // into question marks. A name "a", line feed, "b" becomes "a?b".
  std::string text = Translated(name).GetUTF8String();
  for (char& c : text)
    if ((unsigned char)c < 0x20 || c == 0x7F) c = '?';
  return PMString(text, PMString::kNotTranslatable);
}

// The finished message is marked as not translatable, so that it is not taken for a string key
// later.
PMString Note(const char* key, PMString const& pattern, PMString const& detail) {
  PMString message = Translated(PMString(key));
  StringUtils::ReplaceStringParameters(&message, Printable(pattern), Translated(detail));
  message.SetTranslatable(kFalse);
  return message;
}

}  // namespace

// Takes the template, the working text and the parameter list from the current pattern, then puts
// the stored values back in by parameter name. The current pattern must be another object than
// this one: the stored parameters are moved out before the list is copied. Pass nullptr for notes
// to drop the messages.
void TslMgrPatternData::TakeStoredValuesInto(TslMgrPatternData const& current, std::vector<PMString>* notes) {
  std::vector<TslMgrParamInfo> stored = std::move(m_Params);
  m_Template = current.m_Template;
  m_WorkingText = current.m_WorkingText;
  m_Params = current.m_Params;
  m_TemplateFromFile = kFalse;

  // The k-th parameter of a name takes the k-th stored parameter of that name.
  std::vector<bool> used(stored.size(), false);
  // The value stored.size() stands for "no stored parameter of that name".
  std::vector<size_t> match(m_Params.size(), stored.size());
  for (size_t i = 0; i < m_Params.size(); ++i) {
    // Numbers play no part in the match, so a parameter that moved from number 3 to number 5 still
    // finds its value. Marking an entry as used keeps two parameters of the same name from both
    // taking the first one.
    for (size_t j = 0; j < stored.size(); ++j) {
      if (used[j] || stored[j].m_ParamName != m_Params[i].m_ParamName) continue;
      used[j] = true;
      match[i] = j;
      break;
    }
  }
  // Parameters that others depend on first: a font decides its styles.
  for (bool leading : {true, false}) {
    // The first pass handles the parameters with associations, the second those without. In a
    // single pass a dependent value could be set before the value that decides what it may be.
    for (size_t i = 0; i < m_Params.size(); ++i) {
      if (match[i] == stored.size() || m_Params[i].m_Associations.empty() != !leading) continue;
      TslMgrParamInfo const& from = stored[match[i]];
      // Copied before the comparison below, so the swatch is kept even when the value text is the
      // same.
      m_Params[i].m_ColorUID = from.m_ColorUID;
      if (from.m_CurrentValue == m_Params[i].m_CurrentValue) continue;
      PMString error;
      // SetParam gets the element's index plus one, which counts on parameter n standing at
      // element n-1. A refused value does not stop the others; it only leaves a note.
      if (SetParam(int(i) + 1, from.m_CurrentValue, &error) == kSuccess || !notes) continue;
      notes->push_back(Note("0xA9B00kStoredValueRefusedKey", m_PatternName, error));
    }
  }
  // What is still unused has no counterpart in the current pattern. Its value is dropped, and the
  // note tells the user which parameter it was.
  if (!notes) return;
  for (size_t j = 0; j < stored.size(); ++j)
    if (!used[j]) notes->push_back(Note("0xA9B00kStoredParamDroppedKey", m_PatternName, Printable(stored[j].m_ParamName)));
}

// The layout is an int32 byte count followed by the bytes, without a terminator. A null stream or
// text does nothing.
void TslMgrPatternData::readWriteStandardString(IPMStream* stream, std::string* text) {
  if (!stream || !text) return;
  if (stream->IsWriting()) {
    int32 count = int32(text->size());
    stream->XferInt32(count);
    if (count > 0) stream->XferBytes(reinterpret_cast<uchar*>(text->data()), count);
    return;
  }
  int32 count = 0;
  stream->XferInt32(count);
  // Checked before the buffer is allocated, so a corrupt count cannot ask for up to 2 GB. The
  // stream is marked bad and the text is left empty.
  if (count < 0 || !stream->CanRead(uint64_t(count))) {
    stream->SetBad();
    text->clear();
    return;
  }
  std::string bytes(size_t(count), '\0');
  if (count > 0) stream->XferBytes(reinterpret_cast<uchar*>(bytes.data()), count);
  *text = std::move(bytes);
}

// Uses the same count and bytes as the std::string overload, which does the reading for both. A
// change to the layout has to be made in both.
void TslMgrPatternData::readWriteStandardString(IPMStream* stream, SharedText* text) {
  if (!stream || !text) return;
  if (stream->IsWriting()) {
    int32 count = int32(text->size());
    stream->XferInt32(count);
    // A snapshot writer is given the text as its chunks, which spares joining them into one block;
    // other streams get the plain bytes.
    if (auto* image = dynamic_cast<host::SnapshotWriter*>(stream)) image->XferChunks(text->Chunks());
    else if (count > 0) stream->XferBytes(reinterpret_cast<uchar*>(const_cast<char*>(text->data())), count);
    return;
  }
  std::string bytes;
  readWriteStandardString(stream, &bytes);
  *text = SharedText::Interned(std::move(bytes));
}

// The order of the transfers is the file format, so reading and writing must stay in step. The
// version members must be set before the call: they decide about the name conversion, how the
// parameters are read and which upgrades run.
void TslMgrPatternData::ReadWrite(IPMStream* stream) {
  if (!stream) return;
  // Lets convertTemplate look up the store once for this record, however many upgrade rows ask for
  // it.
  m_TemplateTaken = kFalse;
  bool const reading = stream->IsReading();

  PMString path(m_File.string(), PMString::kNotTranslatable);
  path.ReadWrite(stream);
  if (reading) m_File = IDFile(path.GetUTF8String());

  m_PatternName.ReadWrite(stream);
  // Holds for 1.9 and 2.2 but not for 2.3. The conversion must come before the upgrades, which
  // compare keys and would not recognise a display name.
  bool const upTo2_2 = m_VersionMajor < 2 || (m_VersionMajor == 2 && m_VersionMinor <= 2);
  if (reading && !m_PatternName.IsEmpty() && upTo2_2) {
    // Older releases stored the English display name.
    if (Utils<ITslMgrPrivateUtils> utils; utils) utils->ConvertPatternOrParamName(m_PatternName);
  }

  readWriteStandardString(stream, &m_Template);
  readWriteStandardString(stream, &m_WorkingText);
  stream->XferBool(m_IsLinked);
  stream->XferReal(m_Width);
  stream->XferReal(m_Height);
  stream->XferBool(m_UseParamsInFileName);
  // Leaves before the lists are read and before any upgrade works on half a record.
  if (reading && stream->IsBad()) return;

  if (reading) {
    int32 count = 0;
    stream->XferInt32(count);
    m_FileNameParams.clear();
    // Each entry is one int32 of 4 bytes. The old list is already cleared, so a refused count
    // leaves it empty.
    if (!CountFits(stream, count, 4)) return;
    for (int32 i = 0; i < count; ++i) {
      int32 n = 0;
      stream->XferInt32(n);
      m_FileNameParams.push_back(n);
    }
  } else {
    int32 count = int32(m_FileNameParams.size());
    stream->XferInt32(count);
    for (int32 n : m_FileNameParams) stream->XferInt32(n);
  }

  if (reading) {
    int32 count = 0;
    stream->XferInt32(count);
    m_Params.clear();
    // The 28 bytes are only a lower limit. Records with longer strings can still run out, which
    // the check inside the loop catches.
    if (!CountFits(stream, count, kMinParamRecordBytes)) return;
    for (int32 i = 0; i < count; ++i) {
      TslMgrParamInfo param;
      // The parameter must know the data version before it reads its own part of the record.
      param.SetVersion(m_VersionMajor, m_VersionMinor);
      param.ReadWrite(stream);
      if (stream->IsBad()) return;
      m_Params.push_back(param);
    }
  } else {
    int32 count = int32(m_Params.size());
    stream->XferInt32(count);
    for (auto& param : m_Params) {
      param.SetVersion(m_VersionMajor, m_VersionMinor);
      param.ReadWrite(stream);
    }
    // Writing stores the record as it is: the upgrades belong to reading.
    return;
  }

  // Without the core the provider counts as absent, and the record keeps its stored template and
  // parameters.
  Utils<ITslMgrUtils> utils;
  bool const providerPresent = utils && utils->IsPatternProviderPresent(m_PatternName);
  UpgradeOlderRecord(*this, providerPresent);

  // Comes after the upgrades, so it sees the parameters they added.
  initNonPersistentData();
  // Older DataBar records lack the application identifier; this does not need the provider.
  if (m_VersionMinor <= 4 && (Is(m_PatternName, kRSS14) || Is(m_PatternName, kRSSLimited))) convertRSSData();
}

// Returns whether the store has the pattern. If it does not, the template counts as coming from
// the file, and fillPostscript and writePostscriptToFile refuse to work with it.
bool TslMgrPatternData::TakeCurrentPattern(std::vector<PMString>* notes) {
  TslMgrPatternData const* current = StorePattern(m_PatternName);
  m_TemplateFromFile = current ? kFalse : kTrue;
  if (current) TakeStoredValuesInto(*current, notes);
  return current != nullptr;
}

void TslMgrPatternData::convertTemplate() {
  // The flag is set before the lookup, so a pattern missing from the store is not looked up again
  // either. Parameters are not touched here.
  if (m_TemplateTaken) return;
  m_TemplateTaken = kTrue;
  TslMgrPatternData const* store = StorePattern(m_PatternName);
  if (!store) return;
  m_Template = store->m_Template;
  m_WorkingText = store->m_WorkingText;
}

// Applies when the record has at most 8 parameters and the current pattern has more. Numbers from
// 3 up move by one and the store's third parameter goes in before the old number 3: 1, 2, 3, 4
// becomes 1, 2, new, 4, 5.
void TslMgrPatternData::convertEANBarcodes() {
  TslMgrPatternData const* store = StorePattern(m_PatternName);
  if (!store || m_Params.size() > 8 || store->m_Params.size() <= 8) return;
  m_Template = store->m_Template;
  m_WorkingText = store->m_WorkingText;
  auto noted = m_Params.end();
  for (auto it = m_Params.begin(); it != m_Params.end(); ++it) {
    int32 const n = it->m_Number;
    if (n <= 2) continue;
    it->m_Number = n + 1;
    if (n == 3 && noted == m_Params.end()) noted = it;
  }
  // Inserted after the loop, because inserting may invalidate the iterators the loop uses.
  if (noted != m_Params.end()) m_Params.insert(noted, store->m_Params[2]);
}

// Takes out the parameter numbered 7 and closes the gap, so 8 becomes 7 and 9 becomes 8. A record
// with 8 parameters or fewer is left alone.
void TslMgrPatternData::convert128Barcode() {
  TslMgrPatternData const* store = StorePattern(m_PatternName);
  if (!store || m_Params.size() <= 8) return;
  m_Template = store->m_Template;
  m_WorkingText = store->m_WorkingText;
  auto noted = m_Params.end();
  for (auto it = m_Params.begin(); it != m_Params.end(); ++it) {
    int32 const n = it->m_Number;
    if (n <= 6) continue;
    if (n == 7 && noted == m_Params.end())
      noted = it;
    else
      it->m_Number = n - 1;
  }
  if (noted != m_Params.end()) m_Params.erase(noted);
}

// Turns the text position into a vertical measurement and, if asked, adds three parameters behind
// it. With 8 parameters and the text position at 6, the old 7 and 8 become 10 and 11, the new ones
// take 7 to 9 and the colour takes 12.
void TslMgrPatternData::convertAddFontParams(short withPositions) {
  convertTemplate();
  int32 pos = int32(m_Params.size());
  // Relies on the list being in number order. Until the text position is found, pos is the
  // parameter count, so nothing moves; if it is missing, the new parameters go to the end.
  for (auto& param : m_Params) {
    int32 const n = param.m_Number;
    if (Is(param.m_ParamName, kFontPositionName)) {
      param.m_ParamName = PMString(kFontYPositionName);
      param.m_Type = ITslMgrData::kMeasurementParam;
      pos = n;
      if (!withPositions) break;
    } else if (withPositions && n > pos) {
      // Room for the three parameters that follow the text position.
      param.m_Number = n + 3;
    }
  }
  if (withPositions) {
    TslMgrFontUtils const fontUtils;
    PMString const empty("", PMString::kNotTranslatable);
    fontUtils.AddFontXPositionParam(*this, kWidgetFlagsTextXOffset, pos + 1);
    fontUtils.AddFontYJustificationParam(*this, kWidgetFlagsNone, pos + 2, &empty);
    fontUtils.AddFontXJustificationParam(*this, kWidgetFlagsNone, pos + 3, &empty);
    SortByNumber(m_Params);
  }
  convertAddColorParam();
}

// Takes the number after the last parameter and starts as plain black. It does not look for an
// existing colour parameter, so it must run only once for a record.
void TslMgrPatternData::convertAddColorParam() {
  AddConvertedParam(*this, kColorName, ITslMgrData::kColorParam, int32(m_Params.size()) + 1, "0 0 0 1 setcmykcolor");
}

void TslMgrPatternData::convertAddAlttextOption() {
  // A record that already has the option is left as it is, so a second call does no harm.
  if (FindParam(PMString(kAlttextName))) return;
  Utils<ITslMgrPrivateUtils> utils;
  // Without the core there is nobody to build the parameter; renumbering alone would leave a gap.
  if (!utils) return;
  convertTemplate();
  // Starts at the second element: 1, 2, 3 becomes 1, 3, 4, which leaves number 2 free for the new
  // parameter.
  for (size_t i = 1; i < m_Params.size(); ++i) m_Params[i].m_Number += 1;
  (void)utils->AddAlttextParam(this, 2);  // adding the parameter cannot be refused
  SortByNumber(m_Params);
}

void TslMgrPatternData::convertFixBlankJustification() {
  TslMgrParamInfo const* x = FindParam(PMString(kFontXJustificationName));
  TslMgrParamInfo const* y = FindParam(PMString(kFontYJustificationName));
  // Both values are tested before the first SetParam, so the pointers from FindParam are not used
  // after a change. A justification that is not blank is kept.
  bool const fixX = x && x->GetCurrentValue()->IsEmpty();
  bool const fixY = y && y->GetCurrentValue()->IsEmpty();
  if (fixX) SetParam(PMString(kFontXJustificationName), PMString("justify", PMString::kNotTranslatable), nullptr);
  if (fixY) {
    // The add-on symbols print their digits above the bars.
    bool const addOn = Is(m_PatternName, kEAN2) || Is(m_PatternName, kEAN5);
    SetParam(PMString(kFontYJustificationName), PMString(addOn ? "above" : "below", PMString::kNotTranslatable),
             nullptr);
  }
}

void TslMgrPatternData::convertAddHideStarsParam() {
  convertTemplate();
  // Without the include-text parameter the new one goes to the end, so parameter n stays element n-1.
  int32 number = int32(m_Params.size()) + 1;
  bool found = false;
  // Counts on number order: only parameters behind the include-text option move up. With that
  // option at 5 of 8, the new one gets 6 and the old 6 to 8 become 7 to 9.
  for (auto& param : m_Params) {
    if (found) {
      param.m_Number += 1;
    } else if (Is(param.m_ParamName, kIncludeTextName)) {
      number = param.m_Number + 1;
      found = true;
    }
  }
  AddConvertedParam(*this, kHideStarsName, ITslMgrData::kBooleanParam, number, "false");
}

void TslMgrPatternData::convertRSSData() {
  if (m_Params.empty()) return;
  TslMgrParamInfo& first = m_Params.front();
  // Keeps the prefix from being added twice when the record is read again. An empty value is no
  // problem for the comparison and simply becomes "(01)".
  if (first.GetCurrentValue()->GetUTF8String().compare(0, 4, "(01)") == 0) return;
  PMString value("(01)", PMString::kNotTranslatable);
  value.Append(*first.GetCurrentValue());
  // A value the provider's rules refuse stays as it was.
  first.SetCurrentValue(value, nullptr);
}
