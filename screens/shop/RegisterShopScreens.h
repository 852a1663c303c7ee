#pragma once

// Registers the component types of the Shop screen family.
void RegisterShopScreens();
