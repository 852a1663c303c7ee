/*
 * Declares the call that registers the lobby's component type.
 */
#pragma once

void RegisterLobbyScreens();
