#pragma once

// Registers the component types of the State screen family.
void RegisterStateScreens();
