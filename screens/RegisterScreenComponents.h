#pragma once

// Adds the component types of every screen family to the component registry. Each family
// folder has its own Register<Family>Screens(), called from here.
void RegisterScreenComponents();
