#pragma once
// A font family: a name and its faces (styles). Families come from the font
// manager; a database may keep one by UID (persistent: its name).
#include "host/model/IPMFont.h"
#include "host/base/PMReal.h"

// The class of font family objects (kept in databases by UID).
constexpr ClassID kFontFamilyBoss{0x3E10};

class IFontFamily : public IPMUnknown {
 public:
  DECLARE_IID(0x3E03);

  virtual PMString GetFamilyName() const = 0;
  // Names the family (for a family kept in a database).
  virtual void SetFamilyName(const PMString& name) = 0;
  // Faces in the family's order; 0 for a family the fonts do not know.
  virtual int32 GetNumFaces() const = 0;
  virtual PMString GetFaceStyleName(int32 index) const = 0;
  // The face of a style name (compared case-insensitively), referenced; the
  // empty name gives the family's regular face (its first). nullptr when
  // the family has no such face. writingDirection and size do not choose faces.
  virtual IPMFont* QueryFace(const PMString& style, int32 writingDirection = 0, PMReal* size = nullptr) const = 0;
};
