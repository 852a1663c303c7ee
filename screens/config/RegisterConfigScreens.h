#pragma once

// Registers the settings screen and its popups with the component registry.
void RegisterConfigScreens();
