/*
 * Adds UITutorial, the overlay that plays the steps, to the shared component registry.
 */
#include "screens/tutorial/RegisterTutorialScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/tutorial/UITutorial.h"

void RegisterTutorialScreens() {
  engine::ComponentRegistry::Instance().Add<UITutorial>();
}
