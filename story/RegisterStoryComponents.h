#pragma once

// Adds the story player's components to the template registry.
void RegisterStoryComponents();
