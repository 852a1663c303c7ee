/*
 * Declares the call that registers the loading screen's component type.
 */
#pragma once

void RegisterLoadingScreens();
