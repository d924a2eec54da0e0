#pragma once
// Default text attributes of a workspace (session and document): the font
// family (an attribute of class kTextAttrFontUIDBoss whose ITextAttrUID holds
// the UID of a font family object of the workspace's database) and the font
// style (kTextAttrFontStyleBoss, whose ITextAttrFont holds a style name).
// New workspaces get Helvetica Regular.
#include "host/model/ModelIDs.h"
#include "host/model/UIDRef.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

class ITextAttributes : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITEXTATTRIBUTES);
  // The attribute of a class, queried for an interface (referenced); nullptr
  // when the attributes have none of that class. The attribute is a copy:
  // change the attributes with the setters below.
  virtual IPMUnknown* QueryByClassID(ClassID attribute, PMIID iid) const = 0;
  virtual UID GetFontFamilyUID() const = 0;
  virtual PMString GetFontStyleName() const = 0;
  virtual void SetFontFamilyUID(UID family) = 0;
  virtual void SetFontStyleName(const PMString& style) = 0;
};

class ITextAttrUID : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITEXTATTRUID);
  virtual UID GetUIDData() const = 0;
  virtual void SetUIDData(UID uid) = 0;
};

class ITextAttrFont : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITEXTATTRFONT);
  virtual PMString GetFontName() const = 0;
  virtual void SetFontName(const PMString& name) = 0;
};
