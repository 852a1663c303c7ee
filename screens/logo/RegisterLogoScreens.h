#pragma once

// Adds the component types of the logo screens to the component registry.
void RegisterLogoScreens();
