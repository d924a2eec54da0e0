#include "WidgetDump.h"

#include <sstream>

#include "IControlData.h"
#include "host/model/Documents.h"
#include "host/model/ISwatch.h"
#include "host/objects/InterfacePtr.h"

namespace host::ui {
namespace {

std::string Num(PMReal v) { return FormatReal(double(v), 3, false); }

std::string Shown(PMString s) {
  if (s.IsTranslatable()) s.Translate();
  return s.GetUTF8String();
}

std::string SwatchName(const UIDRef& workspace, UID swatch) {
  if (swatch == kInvalidUID || !IsOpenDataBase(workspace.GetDataBase())) return "";
  InterfacePtr<IRenderingObject> r(workspace.GetDataBase(), swatch, IID_IRENDERINGOBJECT);
  return r ? Shown(r->GetSwatchName()) : "";
}

// The text a widget shows: its own text, or the selected entry or swatch.
std::string ShownText(IControlView* w) {
  if (InterfacePtr<ITextControlData> text(w, IID_ITEXTCONTROLDATA); text) return Shown(text->GetString());
  InterfacePtr<IStringListControlData> list(w, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(w, IID_IDROPDOWNLISTCONTROLLER);
  if (list && controller) return Shown(list->GetString(controller->GetSelected()));
  InterfacePtr<IColorListControlData> colours(w, IID_ICOLORLISTCONTROLDATA);
  return colours ? SwatchName(colours->GetSwatchList(), colours->GetSelected()) : "";
}

void Dump(IControlView* w, int depth, std::ostringstream& out) {
  out << std::string(size_t(depth) * 2, ' ') << DescribeWidget(w) << "\n";
  InterfacePtr<IPanelControlData> panel(w, IID_IPANELCONTROLDATA);
  for (int32 i = 0; panel && i < panel->Length(); ++i) Dump(panel->GetWidget(i), depth + 1, out);
}

void Draw(IControlView* w, PMReal x, PMReal y, PMReal height, std::ostringstream& ps) {
  if (!w->IsVisible()) return;
  PMRect f = w->GetFrame();
  PMReal left = x + f.left, top = y + f.top;
  PMReal bottom = height - (top + f.Height());  // PostScript's y grows upwards
  ps << (w->IsEnabled() ? "0" : "0.6") << " setgray " << Num(left) << " " << Num(bottom) << " " << Num(f.Width())
     << " " << Num(f.Height()) << " rectstroke\n";
  std::string text = ShownText(w);
  if (InterfacePtr<ITriStateControlData> box(w, IID_ITRISTATECONTROLDATA); box)
    text = (box->IsSelected() ? "[x] " : "[ ] ") + text;
  if (!text.empty() && f.Height() < 40)
    ps << Num(left + 2) << " " << Num(bottom + 4) << " moveto (" << EscapePostScriptString(text) << ") show\n";
  InterfacePtr<IPanelControlData> panel(w, IID_IPANELCONTROLDATA);
  for (int32 i = 0; panel && i < panel->Length(); ++i) Draw(panel->GetWidget(i), left, top, height, ps);
}

}  // namespace

std::string DescribeWidget(IControlView* w) {
  std::ostringstream line;
  PMRect f = w->GetFrame();
  line << "0x" << std::hex << std::uppercase << w->GetWidgetID().Get() << std::dec << " " << w->GetKind() << " ("
       << Num(f.left) << ", " << Num(f.top) << ", " << Num(f.right) << ", " << Num(f.bottom) << ") "
       << (w->IsVisible() ? "shown" : "hidden") << " " << (w->IsEnabled() ? "enabled" : "disabled");
  if (InterfacePtr<ITriStateControlData> box(w, IID_ITRISTATECONTROLDATA); box)
    line << (box->IsSelected() ? " checked" : " unchecked");
  std::string text = ShownText(w);
  if (!text.empty()) line << " \"" << text << "\"";
  if (InterfacePtr<IStringListControlData> list(w, IID_ISTRINGLISTCONTROLDATA); list && list->Length() > 0)
    line << " [" << list->Length() << " entries]";
  return line.str();
}

std::string DumpWidgetTree(IControlView* root) {
  std::ostringstream out;
  if (root) Dump(root, 0, out);
  return out.str();
}

InterpreterResult DrawWidgetTree(IControlView* root, const std::filesystem::path& png, double dpi) {
  if (!root) {
    InterpreterResult none;
    none.errorName = "render";
    none.errorMessage = "no widgets to draw";
    return none;
  }
  PMRect f = root->GetFrame();
  std::ostringstream ps;
  ps << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " << Num(f.Width()) << " " << Num(f.Height()) << "\n"
     << "/Helvetica findfont 8 scalefont setfont 0.5 setlinewidth\n";
  Draw(root, -f.left, -f.top, f.Height(), ps);
  ps << "showpage\n";
  return Interpreter::Instance().RenderEPS(ps.str(), png, dpi);
}

}  // namespace host::ui
