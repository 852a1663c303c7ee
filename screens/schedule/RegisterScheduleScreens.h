#pragma once

// Registers the component types of the Schedule screen family.
void RegisterScheduleScreens();
