#pragma once
// The common base of the two barcode pattern providers: the barcode library
// text and its cut sections, the EPS header, the options parser and resource
// call that templates are made of, the usable font families and styles, and
// the helpers with which a builder adds typed, validated parameters to a
// pattern in number order. The pattern list and the modifier map stay the
// subclass's.
#include <sstream>
#include <string>
#include <vector>

#include "barcodebase/BarcodeLibraryText.h"
#include "contracts/ITslMgrPatternProvider.h"
#include "values/TslMgrParamInfo.h"
#include "values/TslMgrPatternData.h"
#include "host/base/PMReal.h"
#include "host/base/PMString.h"
#include "host/objects/CPMUnknown.h"

class CBarcodePatternProvider : public CPMUnknown<ITslMgrPatternProvider>, public mossgate::BarcodeLibraryText {
 public:
  explicit CBarcodePatternProvider(IPMUnknown* boss);
  ~CBarcodePatternProvider() override;

  // Typed parameters; each appends one record numbered `number`.
  void addPercentageParam(TslMgrPatternData& data, PMString name, int number, int widgetFlags,
                          PMReal const& defaultValue) const;
  void addMeasurementParam(TslMgrPatternData& data, PMString name, int number, int widgetFlags,
                           PMReal const& minimum, PMReal const& maximum, PMReal const& defaultValue) const;
  // Any pointer may be null: that limit stays at the record's default, a null
  // default leaves the value empty.
  void addIntegerParam(TslMgrPatternData& data, PMString name, int number, int widgetFlags, int const* minimum,
                       int const* maximum, int const* defaultValue) const;
  // "true" only for value 1.
  void addBoolParam(TslMgrPatternData& data, PMString name, int number, int widgetFlags, short value) const;
  void addInkSpreadParam(TslMgrPatternData& data, PMString name, int number, int widgetFlags) const;
  void addColorParam(TslMgrPatternData& data, int number) const;
  // Always adds the record, so later parameters keep the place of their
  // number; without usable fonts its value and choices are empty.
  void addFontParam(TslMgrPatternData& data, PMString name, int number, int widgetFlags) const;
  void addFontStyleParam(TslMgrPatternData& data, PMString name, int number, int widgetFlags) const;

  // The seven parameters of the human-readable text, numbered counter + 1 on;
  // counter ends on the last of them.
  void addFontParamsToPattern(TslMgrPatternData& data, int& counter) const;
  // The text-position and ink-spread placeholders of an encoder's options.
  void addFontPositionAndInkspreadParamsToTemplate(std::ostringstream& templateText) const;

  // Validation rules.
  void addDigitValidation(TslMgrParamInfo& param) const;
  void addSuffixValidation(TslMgrParamInfo& param) const;
  void addOrdinalNumberValidation(TslMgrParamInfo& param) const;
  void addRssValidation(TslMgrParamInfo& param) const;

  std::vector<PMString> m_FontList;
  std::vector<PMString> m_FontStyleList;
  std::string m_OptionsParser;
  std::string m_ResourceCall;
  PMString m_DefaultFontStyle;
  PMString m_DefaultFont;

 protected:
  // The usable families of the session's font manager and the default font;
  // 0, or the first failure (lists then empty).
  ErrorCode InitFontGroupList();
  // The styles of the default family; the default style alone for an unknown family.
  ErrorCode InitFontStyleList();
};
