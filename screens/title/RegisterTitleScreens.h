#pragma once

// Adds the component types of the title screens to the component registry.
void RegisterTitleScreens();
