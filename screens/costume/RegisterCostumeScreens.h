#pragma once

// Registers the component types of the Costume screen family.
void RegisterCostumeScreens();
