#pragma once

namespace ui {

// Adds every widget-toolkit component type to engine::ComponentRegistry under its
// type name (with the engine's media components, which it draws), and the atlas and texture loaders
// to the shared resources. Call once at start-up (and in tests that load templates); calling again
// is harmless.
void RegisterUiComponents();

}  // namespace ui
