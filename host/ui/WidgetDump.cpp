/*
 * Turns a widget tree into indented text or into an EPS drawing, without changing the widgets.
 * Both outputs walk the tree through IPanelControlData and take a widget's text from ShownText, so
 * they agree on what it shows. The text output lists hidden widgets too, while the drawing leaves
 * them out with their children. Drawing passes down the parent's origin, measured from the top,
 * and flips each box into PostScript's upward coordinates. The helpers append to one stream and
 * rely on the font and line width that WidgetTreeEPS sets at its start.
 */
#include "host/ui/WidgetDump.h"

#include <sstream>
#include <vector>

#include "host/ui/IControlData.h"
#include "host/model/Documents.h"
#include "host/model/ISwatch.h"
#include "host/objects/InterfacePtr.h"

namespace host::ui {
namespace {

std::string Num(PMReal v) { return FormatReal(double(v), 3, false); }

// Takes a copy because Translate changes the string in place; the widget keeps its key.
std::string Shown(PMString s) {
  if (s.IsTranslatable()) s.Translate();
  return s.GetUTF8String();
}

std::string SwatchName(const UIDRef& workspace, UID swatch) {
  // The database is tested before it is used, so a closed document gives an empty name.
  if (swatch == kInvalidUID || !IsOpenDataBase(workspace.GetDataBase())) return "";
  InterfacePtr<IRenderingObject> r(workspace.GetDataBase(), swatch, IID_IRENDERINGOBJECT);
  return r ? Shown(r->GetSwatchName()) : "";
}

// The text a widget shows: its own text, or the selected entry or swatch.
std::string ShownText(IControlView* w) {
  // The order decides for widgets with several interfaces: a combo box has both a text and a list,
  // and what was typed wins over the selected entry. With nothing selected, GetString gets an
  // index outside the list and returns an empty text.
  if (InterfacePtr<ITextControlData> text(w, IID_ITEXTCONTROLDATA); text) return Shown(text->GetString());
  InterfacePtr<IStringListControlData> list(w, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(w, IID_IDROPDOWNLISTCONTROLLER);
  if (list && controller) return Shown(list->GetString(controller->GetSelected()));
  InterfacePtr<IColorListControlData> colours(w, IID_ICOLORLISTCONTROLDATA);
  return colours ? SwatchName(colours->GetSwatchList(), colours->GetSelected()) : "";
}

// Children follow their parent, indented two spaces a level. A widget without IPanelControlData is
// a leaf.
void Dump(IControlView* w, int depth, std::ostringstream& out) {
  out << std::string(size_t(depth) * 2, ' ') << DescribeWidget(w) << "\n";
  InterfacePtr<IPanelControlData> panel(w, IID_IPANELCONTROLDATA);
  for (int32 i = 0; panel && i < panel->Length(); ++i) Dump(panel->GetWidget(i), depth + 1, out);
}

// Latin-1 for the drawing's font: the characters it has, "?" for others.
std::string Latin1(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += char(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      // A two-byte sequence gives 5 + 6 bits: "é" is C3 A9, so 3 << 6 | 0x29 = 0xE9, which Latin-1
      // has. C5 91 gives 0x151, beyond one byte, and becomes "?".
      unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
      out += code < 0x100 ? char(code) : '?';
    } else {
      // A longer sequence becomes one "?" in all: its continuation bytes (10xxxxxx) are skipped,
      // otherwise "€" would come out as three.
      out += '?';
      while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
    }
  }
  return out;
}

// Escaping comes after the conversion, on the bytes PostScript will read. A bare parenthesis or
// backslash in the text could otherwise end or alter the literal.
std::string Str(const std::string& text) { return "(" + EscapePostScriptString(Latin1(text)) + ")"; }

// The colour a swatch paints with, as PostScript; empty for "None" and unknown colours.
std::string SwatchColour(const UIDRef& workspace, UID swatch) {
  if (swatch == kInvalidUID || !IsOpenDataBase(workspace.GetDataBase())) return "";
  InterfacePtr<IColorData> colour(workspace.GetDataBase(), swatch, IID_ICOLORDATA);
  if (!colour) return "";
  std::string c;
  for (const PMReal& v : colour->GetColorData()) c += Num(v) + " ";
  // The number of components must match the operator, which takes exactly that many operands from
  // the stack. Any other space or count gives an empty result, which the caller draws as "no
  // colour".
  if (colour->GetColorSpace() == kPMCsCMYK && colour->GetColorData().size() == 4) return c + "setcmykcolor";
  if (colour->GetColorSpace() == kPMCsRGB && colour->GetColorData().size() == 3) return c + "setrgbcolor";
  return "";
}

// One widget's box in PostScript's coordinates (y grows upwards).
struct Box {
  // The lower left corner and the size, in the order rectfill, rectstroke and rectclip take them.
  PMReal x, y, w, h;
  std::string Rect() const { return Num(x) + " " + Num(y) + " " + Num(w) + " " + Num(h); }
};

// Text on one line, vertically centred, clipped to the given width.
void Line(std::ostringstream& ps, const Box& b, PMReal dx, PMReal width, const std::string& text, bool enabled,
          bool centred = false) {
  // Callers subtract margins from the box width, so a narrow widget can get here with nothing
  // left: a dropdown 15 wide passes 15 - 18 = -3.
  if (text.empty() || width <= 0) return;
  ps << "gsave " << Num(b.x + dx) << " " << Num(b.y) << " " << Num(width) << " " << Num(b.h) << " rectclip "
     << (enabled ? "0" : "0.55") << " setgray ";
  // Sits 3 below the middle so that the 8-point letters straddle it: a box at y = 100 with height
  // 20 gets its baseline at 107.
  PMReal const baseline = b.y + b.h / 2 - 3;
  // The interpreter measures the text, as the font's widths are known only there. With a width of
  // 60 and a text 40 wide, the start moves right by (60 - 40) / 2 = 10; a text wider than the box
  // gets a negative offset and loses both ends to the clip.
  if (centred)
    ps << Str(text) << " dup stringwidth pop " << Num(width) << " exch sub 2 div " << Num(b.x + dx) << " add "
       << Num(baseline) << " moveto show";
  else
    ps << Num(b.x + dx) << " " << Num(baseline) << " moveto " << Str(text) << " show";
  ps << " grestore\n";
}

// Lines from the top down, clipped to the box.
void Lines(std::ostringstream& ps, const Box& b, PMReal dx, const std::vector<std::string>& lines, bool enabled) {
  ps << "gsave " << b.Rect() << " rectclip\n";
  PMReal top = b.y + b.h - 2;
  // Lines are 11 apart. In a box 30 high at y = 0, top runs 28, 17, 6, so three lines are written
  // with baselines at 20, 9 and -2, and the clip cuts the last.
  for (size_t i = 0; i < lines.size() && top > b.y; ++i, top -= 11) {
    ps << (enabled ? "0" : "0.55") << " setgray " << Num(b.x + dx) << " " << Num(top - 8) << " moveto "
       << Str(lines[i]) << " show\n";
  }
  ps << "grestore\n";
}

// A field: filled, outlined; with an arrow at its right end when it opens a list.
void Field(std::ostringstream& ps, const Box& b, const char* fill, bool arrow) {
  ps << fill << " setgray " << b.Rect() << " rectfill 0.45 setgray " << b.Rect() << " rectstroke\n";
  if (!arrow) return;
  // The arrow's cell takes the last 13 units. Callers end their text at b.w - 15, so it stops 2
  // short of the dividing line.
  PMReal const ax = b.x + b.w - 13, cy = b.y + b.h / 2;
  ps << Num(ax) << " " << Num(b.y) << " moveto 0 " << Num(b.h) << " rlineto stroke " << Num(ax + 3.5) << " "
     << Num(cy + 2) << " moveto 6 0 rlineto -3 -4 rlineto closepath fill\n";
}

// An empty text gives no lines at all, and a final newline adds no empty one, so callers must not
// assume a first line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// x and y are the parent's top left corner, measured down from the root's top; height is the
// root's and stays the same through the recursion, as the flip needs it.
void Draw(IControlView* w, PMReal x, PMReal y, PMReal height, bool root, std::ostringstream& ps) {
  if (!w->IsVisible()) return;
  PMRect f = w->GetFrame();
  PMReal left = x + f.left, top = y + f.top;
  // In a root 200 high, a widget with top 30 and height 20 ends at 50 from the top, so its lower
  // edge is at y = 150.
  Box const b{left, height - (top + f.Height()), f.Width(), f.Height()};
  std::string const kind = w->GetKind();
  bool const enabled = w->IsEnabled();
  InterfacePtr<IStringListControlData> list(w, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> chosen(w, IID_IDROPDOWNLISTCONTROLLER);
  if (kind == "panel" || kind == "dialog" || kind == "palette") {
    // Only the window itself has a face; rows and containers are invisible.
    if (root) ps << "0.93 setgray " << b.Rect() << " rectfill 0.6 setgray " << b.Rect() << " rectstroke\n";
  } else if (kind == "statictext") {
    std::vector<std::string> lines = SplitLines(ShownText(w));
    // A tall field is filled from the top even for one line; only a low one with a single line is
    // centred vertically.
    if (lines.size() > 1 || f.Height() > 24) Lines(ps, b, 1, lines, enabled);
    else Line(ps, b, 1, b.w - 1, lines.empty() ? "" : lines[0], enabled);
  } else if (kind == "button") {
    ps << "0.84 setgray " << b.Rect() << " rectfill 0.4 setgray " << b.Rect() << " rectstroke\n";
    Line(ps, b, 2, b.w - 4, ShownText(w), enabled, true);
  } else if (kind == "checkbox") {
    InterfacePtr<ITriStateControlData> box(w, IID_ITRISTATECONTROLDATA);
    PMReal const cy = b.y + b.h / 2;
    ps << "1 setgray " << Num(b.x + 1) << " " << Num(cy - 4.5) << " 9 9 rectfill 0.4 setgray " << Num(b.x + 1) << " "
       << Num(cy - 4.5) << " 9 9 rectstroke\n";
    // The tick needs a thicker line, and there is no gsave around it, so the width is set back to
    // 0.5 for the outlines that follow.
    if (box && box->IsSelected())
      ps << "0 setgray 1 setlinewidth " << Num(b.x + 2.5) << " " << Num(cy) << " moveto 2 -3 rlineto 4 6 rlineto "
         << "stroke 0.5 setlinewidth\n";
    Line(ps, b, 14, b.w - 14, ShownText(w), enabled);
  } else if (kind == "editbox" || kind == "numericedit") {
    Field(ps, b, "1", false);
    Line(ps, b, 3, b.w - 5, ShownText(w), enabled);
  } else if (kind == "combobox") {
    Field(ps, b, "1", true);
    Line(ps, b, 3, b.w - 18, ShownText(w), enabled);
  } else if (kind == "dropdown") {
    Field(ps, b, "0.9", true);
    std::string text = ShownText(w);
    // A dropdown used as a menu shows its first entry until one is chosen.
    bool const none = text.empty() && list && list->Length() > 0 && chosen && chosen->GetSelected() < 0;
    if (none) text = Shown(list->GetString(0));
    // The first entry standing in for a choice is grey like disabled text, which tells it from a
    // selected one.
    Line(ps, b, 3, b.w - 18, text, enabled && !none);
  } else if (kind == "colorlist") {
    Field(ps, b, "0.9", true);
    InterfacePtr<IColorListControlData> colours(w, IID_ICOLORLISTCONTROLDATA);
    // No selection, a closed document and a colour SwatchColour can't express all give an empty
    // paint, drawn as a white chip with a red diagonal.
    std::string const paint = colours ? SwatchColour(colours->GetSwatchList(), colours->GetSelected()) : "";
    PMReal const cy = b.y + b.h / 2;
    std::string const chip = Num(b.x + 3) + " " + Num(cy - 5) + " 10 10";
    if (!paint.empty()) ps << "gsave " << paint << " " << chip << " rectfill grestore\n";
    else ps << "1 setgray " << chip << " rectfill 0.8 0 0 setrgbcolor " << Num(b.x + 3) << " " << Num(cy - 5)
            << " moveto 10 10 rlineto stroke\n";
    ps << "0.4 setgray " << chip << " rectstroke\n";
    Line(ps, b, 16, b.w - 31, ShownText(w), enabled);
  } else if (kind == "listbox") {
    Field(ps, b, "1", false);
    std::vector<std::string> rows;
    for (int32 i = 0; list && i < list->Length(); ++i) rows.push_back(Shown(list->GetString(i)));
    InterfacePtr<IListBoxController> selection(w, IID_ILISTBOXCONTROLLER);
    std::vector<int32> selected;
    if (selection) selection->GetSelected(selected);
    ps << "gsave " << b.Rect() << " rectclip\n";
    // The bars go down before the rows so that the texts lie on top. They must keep the margin of
    // 2 and the step of 11 used in Lines: in a box 50 high at y = 0, row 0 has its bar from 37 to
    // 48 and its baseline at 40.
    for (int32 r : selected)
      ps << "0.75 0.82 0.95 setrgbcolor " << Num(b.x + 1) << " " << Num(b.y + b.h - 2 - 11 * (r + 1)) << " "
         << Num(b.w - 2) << " 11 rectfill\n";
    ps << "grestore\n";
    Lines(ps, b, 3, rows, enabled);
  } else {
    ps << "0.45 setgray " << b.Rect() << " rectstroke\n";
    Line(ps, b, 2, b.w - 4, ShownText(w), enabled);
  }
  InterfacePtr<IPanelControlData> panel(w, IID_IPANELCONTROLDATA);
  // Children come after their parent and so lie over it; this widget's top left corner is their
  // origin.
  for (int32 i = 0; panel && i < panel->Length(); ++i) Draw(panel->GetWidget(i), left, top, height, false, ps);
}

}  // namespace

std::string DescribeWidget(IControlView* w) {
  std::ostringstream line;
  PMRect f = w->GetFrame();
  // The stream is switched back to decimal after the ID, or the number of entries at the end of
  // the line would be in hexadecimal too.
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

std::string WidgetTreeEPS(IControlView* root) {
  if (!root) return "";
  PMRect f = root->GetFrame();
  std::ostringstream ps;
  // Helvetica is copied without its FID, which definefont has to set anew, and given Latin-1
  // encoding so that the bytes from Latin1 pick the right glyphs. Code 45 is set to hyphen because
  // ISOLatin1Encoding has the wider minus sign there.
  ps << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " << Num(f.Width()) << " " << Num(f.Height()) << "\n"
     << "/Helvetica findfont dup length dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall\n"
     << "/Encoding ISOLatin1Encoding 256 array copy dup 45 /hyphen put def currentdict end\n"
     << "/Helvetica-Latin1 exch definefont pop\n"
     << "/Helvetica-Latin1 findfont 8 scalefont setfont 0.5 setlinewidth\n";
  // The negative origin cancels the root's own position: with a left edge of 50, -50 + 50 puts it
  // at 0, inside the bounding box.
  Draw(root, -f.left, -f.top, f.Height(), true, ps);
  ps << "showpage\n";
  return ps.str();
}

InterpreterResult DrawWidgetTree(IControlView* root, const std::filesystem::path& png, double dpi) {
  // No widgets is reported as a failed result, without calling the interpreter.
  if (!root) {
    InterpreterResult none;
    none.errorName = "render";
    none.errorMessage = "no widgets to draw";
    return none;
  }
  return Interpreter::Instance().RenderEPS(WidgetTreeEPS(root), png, dpi);
}

}  // namespace host::ui
