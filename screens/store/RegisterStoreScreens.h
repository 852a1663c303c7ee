#pragma once

// Registers the component types of the Store screen family.
void RegisterStoreScreens();
