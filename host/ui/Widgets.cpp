// Widgets in a tree: views, parents, panels, the widget classes, and making
// widgets from view resources.
#include <algorithm>
#include <deque>
#include <map>

#include "host/ui/IControlData.h"
#include "host/ui/IPanelMgr.h"
#include "host/ui/PalettePanelView.h"
#include "host/ui/ViewResources.h"
#include "host/ui/WidgetImpls.h"
#include "host/model/ModelIDs.h"
#include "host/model/ModelImpls.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

void ControlViewBase::SetFrame(const PMRect& frame, bool16 invalidate) {
  frame_ = frame;
  if (invalidate) Invalidate();
}

// The top left corner stays and only the size changes, after ConstrainDimensions has had its say.
// SetFrame applies no such limit, so a frame set directly is taken as it is.
void ControlViewBase::Resize(const PMPoint& dimensions, bool16 invalidate) {
  PMPoint d = ConstrainDimensions(dimensions);
  SetFrame(PMRect(frame_.left, frame_.top, frame_.left + d.x, frame_.top + d.y), invalidate);
}

void ControlViewBase::Show(bool16 show) {
  // Setting the same visibility again causes no redraw, unlike Enable, which invalidates whenever
  // it is asked to.
  if (visible_ == show) return;
  visible_ = show;
  Invalidate();
}

void ControlViewBase::Enable(bool16 enable, bool16 invalidate) {
  enabled_ = enable;
  if (invalidate) Invalidate();
}

namespace host::ui {
namespace {

// These views differ only in their kind string. The drawing in WidgetDump.cpp chooses a look by
// GetKind, and a kind it doesn't know is drawn as a plain outlined box.
#define TESSALY_VIEW(Name, kind)                                          \
  class Name : public ControlViewBase {                                   \
   public:                                                                \
    explicit Name(IPMUnknown* boss) : ControlViewBase(boss, kind) {}      \
  }
TESSALY_VIEW(GenericPanelView, "panel");
TESSALY_VIEW(DialogView, "dialog");
TESSALY_VIEW(ButtonView, "button");
TESSALY_VIEW(CheckBoxView, "checkbox");
TESSALY_VIEW(TextEditBoxView, "editbox");
TESSALY_VIEW(NumericEditBoxView, "numericedit");
TESSALY_VIEW(DropDownListView, "dropdown");
TESSALY_VIEW(ComboBoxView, "combobox");
TESSALY_VIEW(ColorListView, "colorlist");
TESSALY_VIEW(ListBoxView, "listbox");
TESSALY_VIEW(StaticTextView, "statictext");
#undef TESSALY_VIEW

class WidgetParentImpl : public CPMUnknown<IWidgetParent> {
 public:
  using CPMUnknown::CPMUnknown;
  IPMUnknown* GetParent() const override { return parent_; }
  // The pointer is borrowed: the panel holds references to its children, and a reference back
  // would keep both alive for good. The panel therefore has to clear it when they part.
  void SetParent(IPMUnknown* parent) override { parent_ = parent; }
  // Asks the parent first, then its parents in turn, never the widget itself; the nearest one with
  // the interface answers. The result is passed on just as QueryInterface gave it, along with any
  // reference it carries.
  IPMUnknown* QueryParentFor(PMIID iid) const override {
    for (IPMUnknown* p = parent_; p;) {
      if (IPMUnknown* found = p->QueryInterface(iid)) return found;
      InterfacePtr<IWidgetParent> up(p, IID_IWIDGETPARENT);
      p = up ? up->GetParent() : nullptr;
    }
    return nullptr;
  }

 private:
  IPMUnknown* parent_ = nullptr;
};

class PanelControlDataImpl : public CPMUnknown<IPanelControlData> {
 public:
  using CPMUnknown::CPMUnknown;
  ~PanelControlDataImpl() {
    // A child can outlive its panel when someone else holds a reference, and its parent pointer
    // would then dangle.
    for (auto& c : children_) SetParentOf(c, nullptr);
  }
  int32 Length() const override { return int32(children_.size()); }
  // The pointer is borrowed from the panel; the caller gets no reference of its own.
  IControlView* GetWidget(int32 i) const override {
    return i >= 0 && i < Length() ? children_[size_t(i)].get() : nullptr;
  }
  int32 GetIndex(const IControlView* child) const override {
    for (size_t i = 0; i < children_.size(); ++i)
      if (children_[i].get() == child) return int32(i);
    return -1;
  }
  // Searches level by level, so a match nearer to this panel wins over a deeper one, and the panel
  // itself is not tested. Direct children are level 1: a depth of 1 looks at them only, a depth of
  // 2 also at theirs.
  IControlView* FindWidget(WidgetID id, int32 depth) const override {
    std::deque<std::pair<const IPanelControlData*, int32>> queue{{this, 1}};
    while (!queue.empty()) {
      auto [panel, level] = queue.front();
      queue.pop_front();
      for (int32 i = 0; i < panel->Length(); ++i) {
        IControlView* w = panel->GetWidget(i);
        if (w->GetWidgetID() == id) return w;
        InterfacePtr<IPanelControlData> sub(w, IID_IPANELCONTROLDATA);
        // The queue holds plain pointers after sub has let go; the subpanels stay alive through
        // the references their parents hold.
        if (sub && level < depth) queue.emplace_back(sub.get(), level + 1);
      }
    }
    return nullptr;
  }
  void AddWidget(IControlView* child, int32 at, bool16 invalidate) override {
    if (!child || GetIndex(child) >= 0) return;
    if (at < 0 || at > Length()) at = Length();
    // InterfacePtr takes over the reference of a raw pointer, so one is added for the panel first.
    // Without it the panel would later release the caller's.
    child->AddRef();
    children_.insert(children_.begin() + at, InterfacePtr<IControlView>(child));
    // The parent is set before observers are attached, so they can already reach the panels above.
    SetParentOf(children_[size_t(at)], Boss());
    Redraw(this, invalidate);
    InterfacePtr<IControlView> self(this, IID_ICONTROLVIEW);
    // A panel that is already being observed has had its children attached earlier; one added late
    // has to be caught up here.
    if (self && self->IsObserving()) AttachObservers(child);
  }
  void RemoveWidget(int32 i, bool16 invalidate) override {
    if (i < 0 || i >= Length()) return;
    // This reference keeps the child alive after erase drops the panel's, as its parent pointer
    // still has to be cleared. Observers are detached while it is still in the tree.
    InterfacePtr<IControlView> child = children_[size_t(i)];
    DetachObservers(child);
    children_.erase(children_.begin() + i);
    SetParentOf(child, nullptr);
    Redraw(this, invalidate);
  }
  // Goes through RemoveWidget so that each child is detached properly, from the last to the first
  // so that nothing moves up, with one redraw at the end.
  void ReleaseAll(bool16 invalidate) override {
    while (Length() > 0) RemoveWidget(Length() - 1, kFalse);
    Redraw(this, invalidate);
  }
  void SetKeyFocus(WidgetID id) override { focus_ = id; }
  WidgetID GetKeyFocus() const override { return focus_; }

 private:
  static void SetParentOf(const InterfacePtr<IControlView>& child, IPMUnknown* parent) {
    InterfacePtr<IWidgetParent> p(child, IID_IWIDGETPARENT);
    if (p) p->SetParent(parent);
  }
  std::vector<InterfacePtr<IControlView>> children_;
  WidgetID focus_;
};

struct ViewKey {
  PluginID plugin;
  uint32 rsrc;
  // Compares the resource ID only within the same plug-in, so two plug-ins can use the same
  // number.
  bool operator<(const ViewKey& o) const { return plugin != o.plugin ? plugin < o.plugin : rsrc < o.rsrc; }
};
// A local static is built at first use, so views can be registered even while other static objects
// are being initialised.
std::map<ViewKey, WidgetSpec>& Views() {
  static std::map<ViewKey, WidgetSpec> views;
  return views;
}

void DeclareWidgetClasses() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<GenericPanelView>(kGenericPanelViewImpl, h);
  om.Register<PalettePanelView>(kPalettePanelViewImpl, h);
  om.Register<DialogView>(kDialogViewImpl, h);
  om.Register<ButtonView>(kButtonViewImpl, h);
  om.Register<CheckBoxView>(kCheckBoxViewImpl, h);
  om.Register<TextEditBoxView>(kTextEditBoxViewImpl, h);
  om.Register<NumericEditBoxView>(kNumericEditBoxViewImpl, h);
  om.Register<DropDownListView>(kDropDownListViewImpl, h);
  om.Register<ComboBoxView>(kComboBoxViewImpl, h);
  om.Register<ColorListView>(kColorListViewImpl, h);
  om.Register<ListBoxView>(kListBoxViewImpl, h);
  om.Register<StaticTextView>(kStaticTextViewImpl, h);
  om.Register<WidgetParentImpl>(kWidgetParentImpl, h);
  om.Register<PanelControlDataImpl>(kPanelControlDataImpl, h);
  DeclareWidgetDataImpls();

  using Pair = std::pair<PMIID, ImplementationID>;
  const Pair parent{IID_IWIDGETPARENT, kWidgetParentImpl}, subject{IID_ISUBJECT, kSubjectImpl};
  const Pair panel{IID_IPANELCONTROLDATA, kPanelControlDataImpl}, text{IID_ITEXTCONTROLDATA, kTextControlDataImpl};
  const Pair value{IID_ITEXTVALUE, kTextValueImpl}, edit{IID_ITEXTEDITATTRIBUTES, kTextEditAttributesImpl};
  const Pair list{IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl};
  const Pair controller{IID_IDROPDOWNLISTCONTROLLER, kDropDownListControllerImpl};
  // Each widget class starts with a view, a parent link and a subject; the list is taken by value
  // because those are inserted into it.
  auto declare = [&](ClassID cls, ImplementationID view, std::vector<Pair> more) {
    more.insert(more.begin(), {{IID_ICONTROLVIEW, view}, parent, subject});
    om.DeclareClass(cls, kInvalidClass, h, more);
  };
  declare(kGenericPanelWidgetBoss, kGenericPanelViewImpl, {panel});
  declare(kPalettePanelWidgetBoss, kPalettePanelViewImpl, {panel});
  declare(kDialogBoss, kDialogViewImpl, {panel, text, {IID_IDIALOG, kDialogImpl}});  // the text: its title
  declare(kButtonWidgetBoss, kButtonViewImpl, {text, {IID_IBOOLEANCONTROLDATA, kBooleanControlDataImpl}});
  declare(kCheckBoxWidgetBoss, kCheckBoxViewImpl, {text, {IID_ITRISTATECONTROLDATA, kTriStateControlDataImpl}});
  declare(kTextEditBoxWidgetBoss, kTextEditBoxViewImpl, {text, edit});
  declare(kNumericEditBoxWidgetBoss, kNumericEditBoxViewImpl, {text, edit, value});
  // A dropdown has no text interface, which is why ShownText falls through to its selected entry.
  declare(kDropDownListWidgetBoss, kDropDownListViewImpl, {list, controller});
  // Having both a text and a controller is what makes DropDownListControllerImpl::Select copy the
  // chosen entry into the text.
  declare(kComboBoxWidgetBoss, kComboBoxViewImpl, {text, edit, value, list, controller});
  declare(kColorListDropDownWidgetBoss, kColorListViewImpl, {{IID_ICOLORLISTCONTROLDATA, kColorListControlDataImpl}});
  declare(kListBoxWidgetBoss, kListBoxViewImpl, {list, controller, {IID_ILISTBOXCONTROLLER, kListBoxControllerImpl}});
  declare(kStaticTextWidgetBoss, kStaticTextViewImpl, {text});
  DeclareWindowImpls();
  DeclareUnitImpls();
  DeclareActionImpls();
}

}  // namespace

// Can be called repeatedly: the generic panel class stands for the whole set, as all of it is
// declared in one go. The model comes first, since the widget classes use its subject
// implementation.
void EnsureUI() {
  EnsureModel();
  if (ObjectModel::Instance().HasClass(kGenericPanelWidgetBoss)) return;
  DeclareWidgetClasses();
}

// Registering the same plug-in and ID again replaces the layout. No class is looked up until a
// widget is made, so this needs no EnsureUI.
void RegisterView(PluginID plugin, uint32 rsrcID, WidgetSpec layout) { Views()[ViewKey{plugin, rsrcID}] = std::move(layout); }


bool FindViewOfWidget(WidgetID id, PluginID* plugin, uint32* rsrcID) {
  // Only root widgets are compared. If several have the ID, the first in key order is taken, by
  // plug-in and then by resource ID; without a match the outputs stay untouched.
  for (const auto& [key, view] : Views()) {
    if (view.id != id || !id.IsValid()) continue;
    *plugin = key.plugin;
    *rsrcID = key.rsrc;
    return true;
  }
  return false;
}

// Builds the widget, then its children by recursion, and returns it with one reference for the
// caller. The setters are told not to notify, as this is the initial state and not a change.
IControlView* CreateWidget(const WidgetSpec& layout) {
  EnsureUI();
  InterfacePtr<IControlView> view(static_cast<IControlView*>(ObjectModel::Instance().CreateObject(layout.cls, IID_ICONTROLVIEW)));
  if (!view) return nullptr;
  view->SetWidgetID(layout.id);
  view->SetFrame(layout.frame, kFalse);
  if (!layout.visible) view->Hide();
  if (!layout.enabled) view->Disable(kFalse);
  if (InterfacePtr<ITextControlData> text(view, IID_ITEXTCONTROLDATA); text && !layout.text.IsEmpty())
    text->SetString(layout.text, kFalse, kFalse);
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  for (const WidgetSpec& c : layout.children) {
    // The pointer takes over the new child's reference and AddWidget adds the panel's own. A child
    // whose parent is no panel is therefore released at the end of the turn, with everything below
    // it.
    InterfacePtr<IControlView> child(CreateWidget(c));
    if (child && panel) panel->AddWidget(child, -1, kFalse);
  }
  // Hands the reference to the caller; returning the plain pointer would let the destructor
  // release the widget first.
  return view.forget();
}

IControlView* CreateView(PluginID plugin, uint32 rsrcID) {
  auto it = Views().find(ViewKey{plugin, rsrcID});
  return it == Views().end() ? nullptr : CreateWidget(it->second);
}

}  // namespace host::ui
