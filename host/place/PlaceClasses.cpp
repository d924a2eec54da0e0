/*
 * Runs four groups of class declarations, then hands a class declared there to the application as
 * import service provider.
 */
#include "host/place/PlaceClasses.h"

#include "host/place/PlaceIDs.h"
#include "host/objects/Application.h"

namespace host {

void DeclarePlaceClasses() {
  DeclareFileClasses();
  DeclarePlaceCommandClasses();
  DeclareLinkClasses();
  DeclarePlacedGraphicClasses();
  Application::Instance().AddHostServiceProvider(kImportService, kImportProviderBoss);
}

}  // namespace host
