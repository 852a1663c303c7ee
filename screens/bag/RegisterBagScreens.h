#pragma once

// Registers the component types of the Bag screen family.
void RegisterBagScreens();
