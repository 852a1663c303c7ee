/*
 * Declares the call that registers the prologue screen's component type.
 */
#pragma once

void RegisterPrologueScreens();
