#pragma once

// The developer story selector's components; registered only in a developer-tools build.
void RegisterCheatScreens();
