/*
 * Adds the gallery's four component types, the list, its slot, the full view and the share popup,
 * to the engine's single registry.
 */
#include "screens/gallery/RegisterGalleryScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/gallery/UIGallery.h"
#include "screens/gallery/UIGalleryIllust.h"
#include "screens/gallery/UIGalleryShare.h"
#include "screens/gallery/UIGallerySlot.h"

void RegisterGalleryScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIGallerySlot>();
  registry.Add<UIGallery>();
  registry.Add<UIGalleryIllust>();
  registry.Add<UIGalleryShare>();
}
