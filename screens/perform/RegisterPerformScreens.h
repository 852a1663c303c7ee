#pragma once

// Registers the goals screen's component types.
void RegisterPerformScreens();
