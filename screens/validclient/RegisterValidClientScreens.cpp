/*
 * Adds the UIValidClient screen to the component registry through the registry's shared instance.
 */
#include "screens/validclient/RegisterValidClientScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/validclient/UIValidClient.h"

void RegisterValidClientScreens() {
  engine::ComponentRegistry::Instance().Add<UIValidClient>();
}
