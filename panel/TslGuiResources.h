#pragma once
// The plug-in's widget classes and view resources.
#include "host/objects/ObjectModel.h"

void DeclareTslGuiClasses(host::ObjectModel& om);
void RegisterTslGuiViews();
// The dialogs' layouts (TslGuiDialogResources.cpp).
void RegisterDialogViews();
// The menu actions and the component that performs them.
void RegisterTslGuiActions();
