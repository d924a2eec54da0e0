#pragma once
// One face of a font family, as the font manager hands it out.
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

class IPMFont : public IPMUnknown {
 public:
  DECLARE_IID(0x3E02);
  // Font technologies; a face of type kUnusableFont cannot be drawn.
  enum FontType : int32 { kType1Font = 1, kTrueTypeFont = 2, kOpenTypeCFFFont = 3, kUnusableFont = 16 };

  virtual PMString GetFamilyName() const = 0;
  virtual PMString GetStyleName() const = 0;
  // The name the interpreter's findfont knows ("Helvetica-Bold").
  virtual PMString GetPostScriptName() const = 0;
  virtual int32 GetFontType() const = 0;
};
