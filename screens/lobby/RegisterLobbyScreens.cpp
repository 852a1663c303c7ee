/*
 * Adds the lobby screen to the engine's component registry.
 */
#include "screens/lobby/RegisterLobbyScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/lobby/UILobby.h"

void RegisterLobbyScreens() {
  engine::ComponentRegistry::Instance().Add<UILobby>();
}
