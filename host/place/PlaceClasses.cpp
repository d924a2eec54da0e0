#include "PlaceClasses.h"

#include "PlaceIDs.h"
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
