// The human-readable text of the modifier base: its PostScript font, its
// position options, and the EPS box sized from the measured symbol.
#include <initializer_list>

#include "barcodebase/LinearKeys.h"
#include "patterndata/TslMgrFontUtils.h"
#include "barcodebase/TslMgrModifierBase.h"
#include "host/base/StringUtils.h"
#include "host/fonts/IFontMgr.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace paramkey = stvx::paramkey;

namespace {

constexpr int32 kMissingPostScriptNameAlertID = 0xA9B01;

PMString Text(char const* text) { return PMString(text, PMString::kNotTranslatable); }

IFontMgr* QuerySessionFontMgr() {
  ISession* session = GetExecutionContextSession();
  if (!session) return nullptr;
  return static_cast<IFontMgr*>(session->QueryInterface(IFontMgr::kDefaultIID));
}

// A justification goes into the options only as one of the words the
// encoder knows; anything else counts as no justification.
PMString KnownJustification(PMString const& value, std::initializer_list<char const*> known) {
  for (char const* word : known)
    if (value == PMString(word)) return value;
  return Text("");
}

// The room below the bars holds a text of digits: a text that reaches
// further down (the parentheses round GS1 application identifiers, letters
// with descenders) would be cut off by the box, so the box grows to what is
// drawn. A box the drawing fits keeps its size. The bounds are measured from
// the symbol's origin, y downwards; y is the room below the origin.
void FitRoomBelowToDrawing(PMRect const& bounds, PMReal& height, PMReal& y) {
  constexpr double kTolerance = 1e-3;
  if (bounds.bottom <= y + kTolerance) return;
  height = height + (bounds.bottom - y);
  y = bounds.bottom;
}

}  // namespace

ErrorCode TslMgrModifierBase::GetPostScriptName(PMString const& family, PMString const& style,
                                                PMString& psName) const {
  if (style.IsEmpty()) return GetPostScriptName(family, psName, 0);
  InterfacePtr<IFontMgr> fonts(QuerySessionFontMgr());
  if (!fonts) return kFailure;
  InterfacePtr<IPMFont> font(fonts->QueryFont(family, style));
  if (!font) return kFailure;
  psName.Append(font->GetPostScriptName());
  return kSuccess;
}

ErrorCode TslMgrModifierBase::GetPostScriptName(PMString const& family, PMString& psName, int faceIndex) const {
  InterfacePtr<IFontMgr> fonts(QuerySessionFontMgr());
  if (!fonts) return kFailure;
  InterfacePtr<IFontFamily> fontFamily(fonts->QueryFontFamily(family));
  if (!fontFamily) return kFailure;
  InterfacePtr<IPMFont> face(fonts->QueryFace(fontFamily.get(), faceIndex));
  if (!face) return kFailure;
  psName.Append(face->GetPostScriptName());
  return kSuccess;
}

ErrorCode TslMgrModifierBase::SetFontAndStyleInPostscript(TslMgrPatternData& data, PMString& lastFont,
                                                          PMString const& family, PMString const& fontParamName,
                                                          PMString const& styleParamName,
                                                          PMString const& fontPlaceholder,
                                                          PMString const& resourcesPlaceholder) {
  InterfacePtr<IFontMgr> fonts(QuerySessionFontMgr());
  if (!fonts) return kFailure;
  if (lastFont != family) lastFont = family;
  PMString style = Text("");
  GetStringTessalyParamValue(data, styleParamName, style);

  PMString psName = Text("");
  GetPostScriptName(lastFont, style, psName);
  if (psName.IsEmpty()) {
    PMString message("0xA9B00kTslMgrMissingPostscriptNameErrorKey");
    message.Translate();
    StringUtils::ReplaceStringParameters(&message, family, style);
    CAlert::WarningAlertWithDontShowAgain(message, kMissingPostScriptNameAlertID);

    psName = fonts->GetDefaultFontName();
    InterfacePtr<IPMFont> font(fonts->QueryFont(psName, 0, 0));
    if (!font) return kFailure;
    lastFont.clear();
    style.clear();
    lastFont = font->GetPostScriptName();
    style = font->GetStyleName();
    data.SetParam(fontParamName, font->GetFamilyName(), nullptr);
    data.SetParam(styleParamName, style, nullptr);
  }
  data.ReplaceInTemplate(fontPlaceholder.GetPlatformString(), psName, 0);
  PMString resources = Text("\n%%DocumentNeededResources: font ");
  resources.Append(psName);
  data.ReplaceInTemplate(resourcesPlaceholder.GetPlatformString(), resources, 0);
  return kSuccess;
}

ErrorCode TslMgrModifierBase::SetFontPositioning(PMReal& height, PMReal& /*width*/, PMReal& /*x*/, PMReal& y,
                                                 short showText, PMReal const& textOffset, TslMgrPatternData& data) {
  height = height + y;
  if (showText == 0) {
    for (char const* placeholder : {"barcodeFontYPosPlaceholder", "barcodeFontXPosPlaceholder",
                                    "barcodeFontXJustifyPlaceholder", "barcodeFontYJustifyPlaceholder"})
      data.ReplaceInTemplate(placeholder, Text(""), 0);
    return kSuccess;
  }

  PMString horizontal = Text(""), vertical = Text("");
  GetStringTessalyParamValue(data, PMString(paramkey::kBarcodeFontXJustification), horizontal);
  GetStringTessalyParamValue(data, PMString(paramkey::kBarcodeFontYJustification), vertical);
  horizontal = KnownJustification(horizontal, {"justify", "left", "right", "center"});
  vertical = KnownJustification(vertical, {"above", "below", "center"});
  PMReal yPosition = GetNumericTessalyParamValue(data, PMString(paramkey::kBarcodeFontYPosition), PMReal(0));
  PMReal const xPosition = GetNumericTessalyParamValue(data, PMString(paramkey::kBarcodeFontXPosition), PMReal(0));

  TslMgrFontUtils fontUtils;
  fontUtils.SetFontXPosition(data, xPosition);
  fontUtils.SetFontJustification(data, vertical, 1);
  if (horizontal.IsEmpty() && vertical.IsEmpty()) yPosition = yPosition + textOffset;
  fontUtils.SetFontYPosition(data, yPosition);
  ErrorCode const result = fontUtils.SetFontJustification(data, horizontal, 0);

  PMReal const t = GetNumericTessalyParamValue(data, PMString(paramkey::kBarcodeFontSize), PMReal(0)) + yPosition;
  if (vertical == PMString("above") && t > 1e-8) {
    height = height + t;
  } else if (vertical == PMString("below") && t > 1e-8) {
    y = y + t;
    height = height + t;
  } else if (vertical.IsEmpty() && yPosition < -1e-8) {
    height = height - yPosition;
    y = y - yPosition;
  }
  return result;
}

ErrorCode TslMgrModifierBase::MeasurePatternBounds(TslMgrPatternData& copy, PMRect* bounds) {
  return copy.GetPatternBounds(bounds, m_TargetItemRef);
}

ErrorCode TslMgrModifierBase::SetBoundsAndFontPositioning(PMReal& height, PMReal& width, PMReal& x, PMReal& y,
                                                          short showText, PMReal const& textOffset,
                                                          TslMgrPatternData& data) {
  SetFontPositioning(height, width, x, y, showText, textOffset, data);

  // Only the encoder knows how wide the symbol is drawn: measure a finished copy.
  TslMgrPatternData copy(data);
  // A copy that cannot be finished measures nothing; the pattern itself would fail the same step.
  if (ErrorCode const finished = PostModify(copy); finished != kSuccess) return finished;
  PMRect bounds(0, 0, 0, 0);
  ErrorCode const measured = MeasurePatternBounds(copy, &bounds);
  // The copy's trial is the program this record is finished into.
  data.m_MeasuredTrial = copy.m_MeasuredTrial;
  if (measured == kSuccess) {
    width = bounds.right - bounds.left + 1;
    x = -bounds.left;
    if (bounds.left < -1e-8) {
      x = 1 - bounds.left;
      width = width + 1;
    }
    FitRoomBelowToDrawing(bounds, height, y);
  } else {
    width = width + x;
  }

  if (width > 1e-8 && height > 1e-8) {
    SetBoundsAndTransform(data, height, width, x, y);
    return kSuccess;
  }
  return measured != kSuccess ? measured : kFailure;
}

ErrorCode TslMgrModifierBase::SetBoundsAndFontPositioning(SymbolBox& box, short showText, PMReal const& textOffset,
                                                          TslMgrPatternData& data) {
  return SetBoundsAndFontPositioning(box.height, box.width, box.x, box.y, showText, textOffset, data);
}
