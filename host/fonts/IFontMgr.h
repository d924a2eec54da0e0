#pragma once
// The session's font manager: the fonts the host's interpreter can draw.
// Family names are exact; style names are compared case-insensitively.
#include "host/model/IFontFamily.h"

class IFontMgr : public IPMUnknown {
 public:
  DECLARE_IID(0x3E01);

  // Families in name order.
  virtual int32 GetNumFontFamilies() const = 0;
  // Referenced; nullptr past the end.
  virtual IFontFamily* QueryFontFamily(int32 index) const = 0;
  // Referenced; nullptr for an unknown name.
  virtual IFontFamily* QueryFontFamily(const PMString& name) const = 0;

  // The face at an index of a family, referenced; nullptr when there is none.
  // writingDirection, size and options are accepted as callers pass them and
  // do not change which face is given.
  virtual IPMFont* QueryFace(const IFontFamily* family, int32 faceIndex, int32 writingDirection = 0,
                             PMReal* size = nullptr, int32 options = 0) const = 0;
  // The face of a family in a style, referenced; nullptr when either is unknown.
  virtual IPMFont* QueryFont(const PMString& family, const PMString& style) const = 0;
  // A font by PostScript name ("Times-Bold"), or else by family name (its
  // face at faceIndex), referenced; nullptr when neither is known.
  virtual IPMFont* QueryFont(const PMString& name, int32 faceIndex, int32 flags, PMReal* size = nullptr,
                             int32 options = 0) const = 0;
  // Whether a family or PostScript name is known and has a usable face.
  virtual bool16 IsFontAvailable(const PMString& name, int32 flags = 0) const = 0;
  // The PostScript name of the font used when a chosen font cannot be had.
  virtual PMString GetDefaultFontName() const = 0;
};
