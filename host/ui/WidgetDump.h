#pragma once
// A widget tree as text (one line per widget: ID, kind, frame, states, text)
// and as a drawing (boxes and texts) through the host's interpreter.
#include <filesystem>
#include <string>

#include "host/ui/IControlView.h"
#include "host/interp/Interpreter.h"

namespace host::ui {

HOST_API std::string DumpWidgetTree(IControlView* root);
// The line of one widget, as the dump writes it (without indentation).
HOST_API std::string DescribeWidget(IControlView* widget);
// The shown widgets drawn as a user sees them (each kind in its own look,
// values clipped to their boxes), as an EPS.
HOST_API std::string WidgetTreeEPS(IControlView* root);
// Draws the shown widgets into a PNG file.
HOST_API InterpreterResult DrawWidgetTree(IControlView* root, const std::filesystem::path& png, double dpi = 144);

}  // namespace host::ui
