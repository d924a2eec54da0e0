#pragma once
// Registration of the model's classes (called once by the model's start).
#include "host/base/HostAPI.h"

namespace host {

class Application;

// Declares the model's classes (once; every entry point of the documents calls it).
HOST_API void EnsureModel();
// Called by the application when it starts: the model supplies the session
// workspace and closes documents and saves the defaults at shutdown.
HOST_API void InitModel(Application& app);

void DeclareModelClasses();
void DeclareSelectionClasses();
void DeclareCommandClasses();
// Tells a selection change that a command made, once it has ended.
void DeliverPendingSelectionChange();
}  // namespace host
