// The font manager on the session, font families and font faces.
#include "host/fonts/FontCatalog.h"
#include "host/fonts/IFontMgr.h"
#include "host/model/IPMStream.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/HostIDs.h"
#include "host/objects/ObjectModel.h"

namespace host {

namespace {

constexpr ClassID kFontFaceBoss{0x3E11};
constexpr ImplementationID kFontMgrImpl{0x3E20};
constexpr ImplementationID kFontFamilyImpl{0x3E21};
constexpr ImplementationID kFontFaceImpl{0x3E22};

PMString Text(const std::string& s) { return PMString(s, PMString::kNotTranslatable); }

// One face, holding its own copies of the family name and the face record. Catalog pointers can go
// stale when the catalog adds, removes or sorts families; a face already handed out is not
// affected.
class FontFaceImpl : public CPMUnknown<IPMFont> {
 public:
  using CPMUnknown::CPMUnknown;
  PMString GetFamilyName() const override { return Text(family_); }
  PMString GetStyleName() const override { return Text(face_.style); }
  PMString GetPostScriptName() const override { return Text(face_.postScriptName); }
  int32 GetFontType() const override { return face_.type; }

  // Also the range check for its callers: FindStyle's -1 and a caller's bad index both end as
  // nullptr here.
  static IPMFont* Make(const FontFamilyInfo& family, int32 index) {
    if (index < 0 || size_t(index) >= family.faces.size()) return nullptr;
    // The downcast holds because DeclareFontClasses gives kFontFaceBoss this class as its IPMFont.
    auto* font = static_cast<FontFaceImpl*>(CreateObject(kFontFaceBoss, IPMFont::kDefaultIID));
    if (!font) return nullptr;
    font->family_ = family.name;
    font->face_ = family.faces[size_t(index)];
    return font;
  }

 private:
  std::string family_;
  FontFaceInfo face_;
};

// Index of a style within the family, or -1. An empty style means the first face. With Times,
// whose faces are Roman, Italic, Bold and Bold Italic, "bold" gives 2 and "" gives 0.
int32 FindStyle(const FontFamilyInfo& family, const PMString& style) {
  if (style.IsEmpty()) return family.faces.empty() ? -1 : 0;
  for (size_t i = 0; i < family.faces.size(); ++i)
    if (style.IsEqual(Text(family.faces[i].style), false)) return int32(i);
  return -1;
}

// Stores only the family name and looks the faces up in the catalog on each call, so a family
// whose name the catalog does not know still exists, with 0 faces and no face to query.
class FontFamilyImpl : public CPMUnknown<IFontFamily>, public Persistent {
 public:
  using CPMUnknown::CPMUnknown;
  PMString GetFamilyName() const override { return Text(name_); }
  void SetFamilyName(const PMString& name) override {
    if (name.GetUTF8String() == name_) return;
    // Has to come before the change to name_; an equal name returns above, so it does not dirty
    // the object.
    PreDirty();
    name_ = name.GetUTF8String();
  }
  int32 GetNumFaces() const override {
    const FontFamilyInfo* f = FontCatalog::Instance().FindFamily(name_);
    return f ? int32(f->faces.size()) : 0;
  }
  PMString GetFaceStyleName(int32 index) const override {
    const FontFamilyInfo* f = FontCatalog::Instance().FindFamily(name_);
    if (!f || index < 0 || size_t(index) >= f->faces.size()) return PMString();
    return Text(f->faces[size_t(index)].style);
  }
  IPMFont* QueryFace(const PMString& style, int32, PMReal*) const override {
    const FontFamilyInfo* f = FontCatalog::Instance().FindFamily(name_);
    return f ? FontFaceImpl::Make(*f, FindStyle(*f, style)) : nullptr;
  }
  // One body serves reading and writing: the name passes through a PMString, and whatever that
  // holds afterwards becomes name_.
  void ReadWrite(IPMStream* s, ImplementationID) override {
    PMString name = Text(name_);
    name.ReadWrite(s);
    name_ = name.GetUTF8String();
  }

  static IFontFamily* Make(const std::string& name) {
    auto* family = static_cast<IFontFamily*>(CreateObject(kFontFamilyBoss, IFontFamily::kDefaultIID));
    // Assigned directly, without the PreDirty that SetFamilyName makes.
    if (family) static_cast<FontFamilyImpl*>(family)->name_ = name;
    return family;
  }

 private:
  std::string name_;
};

class FontMgrImpl : public CPMUnknown<IFontMgr> {
 public:
  using CPMUnknown::CPMUnknown;
  // Listing never waits on the interpreter.
  int32 GetNumFontFamilies() const override { return int32(FontCatalog::Instance().KnownFamilies().size()); }
  // The index is a position in the sorted list and holds only while that list does. When OCR-B is
  // added it sorts in at 6, after New Century Schoolbook, and Palatino moves from 6 to 7.
  IFontFamily* QueryFontFamily(int32 index) const override {
    const auto& all = FontCatalog::Instance().KnownFamilies();
    if (index < 0 || size_t(index) >= all.size()) return nullptr;
    return FontFamilyImpl::Make(all[size_t(index)].name);
  }
  IFontFamily* QueryFontFamily(const PMString& name) const override {
    // Unlike listing, looking up a name the catalog does not have can start the interpreter, once,
    // to ask about OCR-B.
    return FontCatalog::Instance().FindFamily(name.GetUTF8String()) ? FontFamilyImpl::Make(name.GetUTF8String())
                                                                     : nullptr;
  }
  IPMFont* QueryFace(const IFontFamily* family, int32 faceIndex, int32, PMReal*, int32) const override {
    if (!family) return nullptr;
    // Goes by the name the interface reports, not by a cast to FontFamilyImpl, so another
    // implementation of IFontFamily works as well.
    const FontFamilyInfo* f = FontCatalog::Instance().FindFamily(family->GetFamilyName().GetUTF8String());
    return f ? FontFaceImpl::Make(*f, faceIndex) : nullptr;
  }
  IPMFont* QueryFont(const PMString& family, const PMString& style) const override {
    const FontFamilyInfo* f = FontCatalog::Instance().FindFamily(family.GetUTF8String());
    return f ? FontFaceImpl::Make(*f, FindStyle(*f, style)) : nullptr;
  }
  IPMFont* QueryFont(const PMString& name, int32 faceIndex, int32, PMReal*, int32) const override {
    const FontFamilyInfo* f = nullptr;
    int32 face = 0;
    // A PostScript name wins and fixes the face, so faceIndex is then ignored: "Times-Bold" gives
    // face 2 of Times whatever index is passed. "Times" is only a family name, so there index 1
    // gives Italic.
    if (FontCatalog::Instance().FindPostScriptName(name.GetUTF8String(), &f, &face)) return FontFaceImpl::Make(*f, face);
    f = FontCatalog::Instance().FindFamily(name.GetUTF8String());
    return f ? FontFaceImpl::Make(*f, faceIndex) : nullptr;
  }
  bool16 IsFontAvailable(const PMString& name, int32) const override {
    const FontFamilyInfo* f = nullptr;
    int32 face = 0;
    // For a PostScript name only that one face counts, even if its family has other usable faces;
    // for a family name one usable face is enough.
    if (FontCatalog::Instance().FindPostScriptName(name.GetUTF8String(), &f, &face))
      return f->faces[size_t(face)].type != IPMFont::kUnusableFont;
    f = FontCatalog::Instance().FindFamily(name.GetUTF8String());
    if (!f) return kFalse;
    for (const auto& x : f->faces)
      if (x.type != IPMFont::kUnusableFont) return kTrue;
    return kFalse;
  }
  PMString GetDefaultFontName() const override { return Text(FontCatalog::Instance().DefaultPostScriptName()); }
};

}  // namespace

void DeclareFontClasses() {
  auto& om = ObjectModel::Instance();
  om.Register<FontMgrImpl>(kFontMgrImpl, kHostPluginID);
  om.Register<FontFamilyImpl>(kFontFamilyImpl, kHostPluginID);
  om.Register<FontFaceImpl>(kFontFaceImpl, kHostPluginID);
  // The Make functions create objects of these two classes, so this has to run before the first
  // font or family is queried. The manager itself is added to the existing session class.
  om.DeclareClass(kFontFamilyBoss, kInvalidClass, kHostPluginID, {{IFontFamily::kDefaultIID, kFontFamilyImpl}});
  om.DeclareClass(kFontFaceBoss, kInvalidClass, kHostPluginID, {{IPMFont::kDefaultIID, kFontFaceImpl}});
  om.AddInToClass(kSessionBoss, IFontMgr::kDefaultIID, kFontMgrImpl, kHostPluginID);
}

}  // namespace host
