/*
 * Adds the loading slide show to the engine's component registry.
 */
#include "screens/loading/RegisterLoadingScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/loading/UILoading.h"

void RegisterLoadingScreens() {
  engine::ComponentRegistry::Instance().Add<UILoading>();
}
