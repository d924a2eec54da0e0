#pragma once
// The parts of the host above the object model that the application starts:
// declared here, below them, so that the start calls up without including
// them; each part defines its own.
#include "host/base/HostAPI.h"

namespace host {

class Application;

// fonts: declares the font classes and adds the font manager to the session
// (called once by the application before the session exists).
HOST_API void DeclareFontClasses();

// model: called by the application when it starts; the model supplies the
// session workspace and closes documents and saves the defaults at shutdown.
HOST_API void InitModel(Application& app);

namespace ui {
// ui: declares the widget classes and the window system's interfaces (once).
HOST_API void EnsureUI();
}  // namespace ui

}  // namespace host
