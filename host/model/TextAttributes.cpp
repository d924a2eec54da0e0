// Default text attributes of workspaces.
#include "host/model/TextAttributes.h"

#include "host/model/ITextAttributes.h"
#include "host/model/IFontFamily.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host {
namespace {

class TextAttributesImpl : public CPMUnknown<ITextAttributes>, public Persistent {
 public:
  using CPMUnknown::CPMUnknown;
  // Wraps the stored value in a new attribute object on each call, so changing the result leaves
  // the workspace's default alone. Returns null when that default is unset, when the object cannot
  // be made, or for another attribute class.
  IPMUnknown* QueryByClassID(ClassID attribute, PMIID iid) const override {
    if (attribute == kTextAttrFontUIDBoss && family_ != kInvalidUID) {
      InterfacePtr<ITextAttrUID> a(CreateObject2<ITextAttrUID>(attribute, IID_ITEXTATTRUID));
      if (!a) return nullptr;
      a->SetUIDData(family_);
      // Takes the caller's reference before a gives up its own at the end of the scope.
      return a->QueryInterface(iid);
    }
    // The flag, not the text, tells whether a style was set, so an empty name counts as one.
    if (attribute == kTextAttrFontStyleBoss && hasStyle_) {
      InterfacePtr<ITextAttrFont> a(CreateObject2<ITextAttrFont>(attribute, IID_ITEXTATTRFONT));
      if (!a) return nullptr;
      a->SetFontName(style_);
      return a->QueryInterface(iid);
    }
    return nullptr;
  }
  UID GetFontFamilyUID() const override { return family_; }
  PMString GetFontStyleName() const override { return style_; }
  void SetFontFamilyUID(UID family) override {
    // Has to come before the assignment: undo keeps the old state, which is what the members hold
    // now.
    PreDirty();
    family_ = family;
  }
  void SetFontStyleName(const PMString& style) override {
    PreDirty();
    style_ = style;
    hasStyle_ = kTrue;
  }
  // The order of these three values is the stored layout; changing it would misread states stored
  // before.
  void ReadWrite(IPMStream* s, ImplementationID) override {
    s->XferReference(family_);
    s->XferBool(hasStyle_);
    style_.ReadWrite(s);
  }

 private:
  UID family_ = kInvalidUID;
  bool16 hasStyle_ = kFalse;
  PMString style_;
};

class TextAttrUIDImpl : public CPMUnknown<ITextAttrUID> {
 public:
  using CPMUnknown::CPMUnknown;
  UID GetUIDData() const override { return uid_; }
  void SetUIDData(UID uid) override { uid_ = uid; }

 private:
  UID uid_ = kInvalidUID;
};

class TextAttrFontImpl : public CPMUnknown<ITextAttrFont> {
 public:
  using CPMUnknown::CPMUnknown;
  PMString GetFontName() const override { return name_; }
  void SetFontName(const PMString& name) override { name_ = name; }

 private:
  PMString name_;
};

}  // namespace

void DeclareTextAttributeClasses() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<TextAttributesImpl>(kTextAttributesImpl, h);
  om.Register<TextAttrUIDImpl>(kTextAttrUIDImpl, h);
  om.Register<TextAttrFontImpl>(kTextAttrFontImpl, h);
  om.DeclareClass(kTextAttrFontUIDBoss, kInvalidClass, h, {{IID_ITEXTATTRUID, kTextAttrUIDImpl}});
  om.DeclareClass(kTextAttrFontStyleBoss, kInvalidClass, h, {{IID_ITEXTATTRFONT, kTextAttrFontImpl}});
  for (ClassID ws : {kWorkspaceBoss, kDocWorkspaceBoss}) om.AddInToClass(ws, IID_ITEXTATTRIBUTES, kTextAttributesImpl, h);
}

void AddDefaultTextAttributes(IDataBase* db, UID workspace) {
  InterfacePtr<ITextAttributes> attrs(db, workspace, IID_ITEXTATTRIBUTES);
  // The family counts only if its UID is valid in this database, so one that no longer exists is
  // replaced. The style is then set to Regular too, whatever it was.
  if (!attrs || db->IsValidUID(attrs->GetFontFamilyUID())) return;
  UID family = db->NewUID(kFontFamilyBoss);
  InterfacePtr<IFontFamily> f(db, family, IFontFamily::kDefaultIID);
  if (!f) return;
  f->SetFamilyName(PMString("Helvetica", PMString::kNotTranslatable));
  // The family gets its name before the workspace refers to it; if its interface is missing, the
  // attributes stay as they were.
  attrs->SetFontFamilyUID(family);
  attrs->SetFontStyleName(PMString("Regular", PMString::kNotTranslatable));
}

}  // namespace host
