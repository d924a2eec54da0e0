#pragma once
// One pattern: its PostScript template, numbered parameters with their values,
// the frame size it is generated for, the working text during generation, the
// EPS file of the current generation and the link state. A value type copied
// freely across the whole system. Parameter n is element n-1 of the list.
#include <sstream>
#include <string>
#include <vector>

#include "values/SharedText.h"
#include "values/TslMgrParamInfo.h"
#include "host/base/IDFile.h"
#include "host/base/PMReal.h"
#include "host/base/PMString.h"
#include "host/model/IPMStream.h"

class IDataBase;
class UIDRef;
struct PMRect;

namespace mossgate {
// The decimal text of a number, as an output string stream writes it.
template <typename T>
std::string to_string(T const& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
}  // namespace mossgate

class TslMgrPatternData {
 public:
  TslMgrPatternData() = default;
  // The way every provider builds a pattern: working text := template, file-name parameters [1].
  explicit TslMgrPatternData(std::string postscriptTemplate);
  TslMgrPatternData(TslMgrPatternData const&) = default;
  TslMgrPatternData& operator=(TslMgrPatternData const&) = default;
  // Moved, not copied, into the lists providers build.
  TslMgrPatternData(TslMgrPatternData&&) = default;
  TslMgrPatternData& operator=(TslMgrPatternData&&) = default;
  virtual ~TslMgrPatternData() = default;

  // Ignores the version pair, the file-name flag and list and the template-taken flag.
  bool operator==(TslMgrPatternData const& other) const;
  bool operator!=(TslMgrPatternData const& other) const { return !(*this == other); }

  PMString const* GetName() const { return &m_PatternName; }
  // Also resets the working text to the template.
  void SetName(PMString const& name);
  PMReal const* GetWidth() const { return &m_Width; }
  PMReal const* GetHeight() const { return &m_Height; }
  void SetWidth(PMReal const& w) { m_Width = w; }
  void SetHeight(PMReal const& h) { m_Height = h; }
  void SetVersion(int32 major, int32 minor) { m_VersionMajor = major; m_VersionMinor = minor; }
  bool16 IsLinkedToPattern() const { return m_IsLinked; }
  void SetIsLinkedToPattern(bool16 linked) { m_IsLinked = linked; }

  TslMgrParamInfo const* FindParam(int n) const;
  TslMgrParamInfo const* FindParam(PMString const& name) const;
  // The caller gives the record the next number.
  void AddParam(TslMgrParamInfo const& param);
  ErrorCode SetParam(int n, PMString const& value, PMString* error);
  ErrorCode SetParam(PMString const& name, PMString const& value, PMString* error);
  ErrorCode SetParam(int n, TslMgrParamInfo const& param, PMString* error);
  ErrorCode SetParamColor(int n, UID const& swatch);
  // Takes over the values of parameters of the same name and type.
  void CopyParamValues(TslMgrPatternData const& source);
  // Re-evaluates the parameters that depend on the given one.
  [[nodiscard]] ErrorCode checkAssociatedParameters(TslMgrParamInfo const& param, PMString const& value);
  // Restores the fields the persisted form does not hold from the store's pattern.
  void initNonPersistentData();
  // A record read from a file supplies values only: its pattern becomes the
  // given one (the provider's current pattern of the same key: template,
  // types, possible values, limits, rules), and each stored value of a
  // parameter of the same name passes the checks of SetParam before it is
  // taken. The frame size, link state and file fields stay the record's.
  // Each value refused and each stored parameter the pattern no longer has is
  // described in *notes (the pattern's default stays).
  void TakeStoredValuesInto(TslMgrPatternData const& current, std::vector<PMString>* notes);
  // The same with the store's pattern of the record's key, for a record just
  // read from a file. Without one the record stays as read, its template is
  // marked as the file's (never written as EPS), and the result is false.
  bool TakeCurrentPattern(std::vector<PMString>* notes);
  void SetShouldUseParameterInFileName(short flag, int n);
  void SetShouldNotUseParameterInFileName(short flag, int n);
  void InitParams(IDataBase* db);
  void ConvertToVersion1_2(TslMgrPatternData const* storePattern);

  // The persisted record, read or written by the stream's direction, at the
  // version pair the owner set first. Reading brings records of older versions
  // up to date. A record that cannot be valid (a count beyond the bytes left, a
  // short stream) turns the stream bad and ends the read there.
  void ReadWrite(IPMStream* stream);
  // An int32 byte count, then exactly that many raw bytes.
  void readWriteStandardString(IPMStream* stream, std::string* text);
  // The same, a long text read back shared with equal ones.
  void readWriteStandardString(IPMStream* stream, SharedText* text);

  // Upgrade steps of reading older records; ReadWrite runs them.
  void convertEANBarcodes();
  void convert128Barcode();
  void convertTemplate();
  void convertAddFontParams(short withPositions);
  void convertAddColorParam();
  void convertAddAlttextOption();
  void convertFixBlankJustification();
  void convertAddHideStarsParam();
  void convertRSSData();

  // Replaces the token in the working text. Strict: only where delimited.
  // 0 when the token occurs; 1 when it is empty, equals the value or does not occur.
  ErrorCode ReplaceInTemplate(std::string const& token, PMString const& value, short strict);
  // Fills the parameter and size placeholders and writes the working text as
  // the EPS file, under the pattern-data lock. 0 written, 1 otherwise.
  [[nodiscard]] ErrorCode writePostscriptToFile(UIDRef const& frame);
  // The parameter placeholders of the working text filled (and the size ones
  // with withBox); the caller holds the pattern-data lock. 0 filled; 1 when a
  // value cannot be written safely (the text is then unchanged).
  [[nodiscard]] ErrorCode fillPostscript(UIDRef const& frame, bool withBox);
  // What a trial rendering of the pattern draws, relative to the symbol's
  // origin, y downwards; the parameters take their values from the item's
  // document, one interpreter job measures and checks it. 0 when measured
  // (bounds written), else the failing step's code (bounds untouched). The
  // working text, width and height are the same afterwards.
  [[nodiscard]] ErrorCode GetPatternBounds(PMRect* bounds, UIDRef const& item);
  // Whether eps is the trial's program (as m_MeasuredTrial keeps it) with
  // other box numbers only (the symbol's origin, the box size): the trial's
  // run then stands for the run of eps.
  static bool IsTrialWithOtherBox(std::string const& trial, std::string const& eps);

  // Makes the pattern the embedded artwork of the frame (measure 1: take the
  // frame's size first). 0 when linked.
  [[nodiscard]] ErrorCode LinkData(UIDRef const& frame, short measure);
  // The scratch file of the cache folder; empty when there is no cache folder.
  void setTempFilename();
  // Deletes the file the file field names; silent, a missing file is no error.
  void deleteFile();
  [[nodiscard]] ErrorCode setItemLock(UIDRef const& frame, short lock);

  SharedText m_Template;
  std::vector<TslMgrParamInfo> m_Params;
  IDFile m_File;
  SharedText m_WorkingText;
  bool16 m_IsLinked = kFalse;
  PMString m_PatternName;
  PMReal m_Width = 0.0;
  PMReal m_Height = 0.0;
  int32 m_VersionMajor = 2;
  int32 m_VersionMinor = 8;
  bool16 m_UseParamsInFileName = kFalse;
  std::vector<int32> m_FileNameParams;
  bool16 m_TemplateTaken = kFalse;
  // Read from a file whose pattern no provider has: the template is the
  // file's, not this system's, and no EPS is ever written from it.
  bool16 m_TemplateFromFile = kFalse;
  // The program of the trial rendering last measured for this record, its box
  // placeholders left in; empty when none. Linking takes it; never stored or
  // compared.
  SharedText m_MeasuredTrial;
};
