/*
 * Declares the call that adds the tutorial overlay to the component registry.
 */
#pragma once

void RegisterTutorialScreens();
