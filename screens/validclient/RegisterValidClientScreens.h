/*
 * Declares the call that adds the version gate's screen to the registry.
 */
#pragma once

void RegisterValidClientScreens();
