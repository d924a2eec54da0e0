/*
 * Supplies a plug-in's default behaviour: it agrees to load, and registers its module's factories
 * under its current plug-in ID.
 */
#include "host/objects/PlugIn.h"

PlugIn::PlugIn(PluginID id, const char* name, int32 major, int32 minor)
    : id_(id), name_(name), major_(major), minor_(minor) {}

PlugIn::~PlugIn() = default;

bool16 PlugIn::Load(ISession*) { return kTrue; }

void PlugIn::LoadFactories(host::ObjectModel& om) {
  if (!factories_) return;
  for (auto& f : *factories_) om.RegisterImplementation(f.id, id_, f.make);
}
