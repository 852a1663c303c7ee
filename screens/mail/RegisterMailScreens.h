#pragma once

// Registers the component types of the Mail screen family.
void RegisterMailScreens();
