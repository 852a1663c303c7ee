#pragma once

// Registers the gallery's component types.
void RegisterGalleryScreens();
