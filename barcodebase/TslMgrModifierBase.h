#pragma once
// The base of every barcode modifier: the per-run state (the fonts last
// handled and the page item being generated), Reset, and the helpers with
// which a concrete modifier turns parameter values into PostScript at the
// template's placeholders, picks the PostScript font of the human-readable
// text, places that text and sizes the EPS box from the measured symbol.
// Every helper replaces a placeholder wherever it stands in the working text.
#include <string>

#include "contracts/PatternModifierInterface.h"
#include "values/TslMgrPatternData.h"
#include "host/base/Geometry.h"
#include "host/base/PMReal.h"
#include "host/base/PMString.h"
#include "host/model/UIDRef.h"

class TslMgrModifierBase : public PatternModifierInterface {
 public:
  TslMgrModifierBase() = default;
  ~TslMgrModifierBase() override = default;

  void Reset() override;

  // Writes "true" when the parameter's value is "true", else "false"; 1 when
  // the parameter is missing (nothing written), else the replacement's result.
  int SetBoolOptionInPostscript(TslMgrPatternData& data, PMString name, std::string const& placeholder);
  // Writes optionText when the value is "true" (or, with invert, when it is
  // not), else the empty text; nothing for a missing parameter. Whether the
  // value is "true".
  bool SetBoolOptionInPostscript(PMString name, PMString const& placeholder, PMString const& optionText,
                                 TslMgrPatternData& data, short invert);
  // The parameter's number (negated on request) after the prefix; nothing for a missing parameter.
  void SetDoubleValueInPostscript(PMString name, PMString const& placeholder, TslMgrPatternData& data, short negate,
                                  PMString const* prefix);
  void SetValueInPostscript(PMReal const& value, PMString const& placeholder, TslMgrPatternData& data,
                            PMString const* prefix);
  // The default for a missing parameter or one that is not a number.
  PMReal GetNumericTessalyParamValue(TslMgrPatternData const& data, PMString name, PMReal defaultValue);
  // 1 for a missing parameter (value untouched).
  ErrorCode GetStringTessalyParamValue(TslMgrPatternData const& data, PMString name, PMString& value);
  // "/alttext (...)" at "alttextoption", or nothing for an empty text.
  [[nodiscard]] ErrorCode SetAltText(TslMgrPatternData& data) const;
  // The value (empty when missing), framed by before and after when both are
  // given and the value is not empty. A value framed by "(" and ")" is
  // written as string data; the colour placeholder takes only the colour
  // texts the system writes (1 for anything else). 0, or 1 when nothing was replaced.
  int SetStringParameterInPostscript(TslMgrPatternData& data, PMString name, std::string const& placeholder,
                                     std::string const* before, std::string const* after);
  // The PostScript font of a family and the style parameter's value at the
  // font placeholder, and its document-resources comment; falls back to the
  // host's default font (with a warning the user can switch off).
  [[nodiscard]] ErrorCode SetFontAndStyleInPostscript(TslMgrPatternData& data, PMString& lastFont, PMString const& family,
                                        PMString const& fontParamName, PMString const& styleParamName,
                                        PMString const& fontPlaceholder, PMString const& resourcesPlaceholder);
  // Appends the PostScript name of a family's style (its first face for an empty style).
  ErrorCode GetPostScriptName(PMString const& family, PMString const& style, PMString& psName) const;
  ErrorCode GetPostScriptName(PMString const& family, PMString& psName, int faceIndex) const;

  // A symbol's EPS box in points: its height and width, and where the
  // drawing's origin lies inside it (the translation).
  struct SymbolBox {
    PMReal height = 0;
    PMReal width = 0;
    PMReal x = 0;
    PMReal y = 0;
  };

  // Text position options; grows height (and y) for the text. The box values
  // are the symbol's nominal height, width and origin in points.
  ErrorCode SetFontPositioning(PMReal& height, PMReal& width, PMReal& x, PMReal& y, short showText,
                               PMReal const& textOffset, TslMgrPatternData& data);
  // Text position, then width and x from the measured symbol, then the box.
  [[nodiscard]] ErrorCode SetBoundsAndFontPositioning(PMReal& height, PMReal& width, PMReal& x, PMReal& y, short showText,
                                        PMReal const& textOffset, TslMgrPatternData& data);
  void SetBoundsAndTransform(TslMgrPatternData& data, PMReal const& height, PMReal const& width, PMReal const& x,
                             PMReal const& y);
  // The same for a box: the modifiers describe their boxes this way.
  [[nodiscard]] ErrorCode SetBoundsAndFontPositioning(SymbolBox& box, short showText, PMReal const& textOffset,
                                                      TslMgrPatternData& data);
  void SetBoundsAndTransform(TslMgrPatternData& data, SymbolBox const& box);

  PMString AppendNumberToString(PMString const& text, int n) const;
  PMString AppendNumberToString(PMString const& text, PMReal const& n) const;

  // Whether the parameter exists and its value is "true".
  bool GetBoolOptionInPostscript(TslMgrPatternData const& data, PMString name);
  // The parameter's whole number, after the prefix when one is given; nothing
  // for a missing parameter or a value that is not a whole number.
  void SetIntegerValueInPostscript(PMString name, std::string const& placeholder, TslMgrPatternData& data,
                                   char const* prefix);
  // The text's 8-bit bytes as lower-case hexadecimal digits.
  PMString ConvertStringToHex(PMString const& text);

  // The bytes as string data at the data parameter's placeholder "~!~1",
  // where a modifier writes the data in the form its encoder reads.
  void ReplaceDataInPostscript(TslMgrPatternData& data, std::string const& bytes) const;
  // The host's error alert with the string key's text and its parameters.
  static void ShowErrorAlert(char const* key, PMString const& p1 = PMString(), PMString const& p2 = PMString());

 protected:
  // Measures a finished copy of the pattern in the target item's document.
  [[nodiscard]] virtual ErrorCode MeasurePatternBounds(TslMgrPatternData& copy, PMRect* bounds);

  PMString m_LastFontName;
  PMString m_LastTopFontName;
  UIDRef m_TargetItemRef;
};
