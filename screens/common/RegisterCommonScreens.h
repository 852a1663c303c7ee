#pragma once

// Adds the component types of the common screens to the component registry.
void RegisterCommonScreens();
