/*
 * Lists the registry's layers and the shown popups in one sequence and searches it by class name.
 * FindActiveScreen takes the first match, so a registered layer wins over a popup. FrontPopup
 * reads the popup queue directly.
 */
#include "framework/screens/ScreenLookup.h"

#include "framework/popup/UIPopUp.h"
#include "framework/screens/GameManager.h"

namespace Quillmark {
namespace {

bool NamesClass(std::string_view typeName, std::string_view className) {
  if (typeName == className) return true;
  const size_t point = typeName.rfind('.');
  // "UIPopUp" matches "Quillmark.UIPopUp", while "PopUp" does not: the whole part after the last
  // point must be equal.
  return point != std::string_view::npos && typeName.substr(point + 1) == className;
}

}  // namespace

std::vector<OpenScreen> OpenScreens() {
  std::vector<OpenScreen> screens;
  if (!GameManager::HasInstance()) return screens;
  GameManager* registry = GameManager::Instance();
  for (const LayerRegistry::Entry& entry : registry->RegisteredLayers()) {
    if (SLayer* layer = entry.layer.Get())
      screens.push_back({entry.typeName, layer, layer->CacheGameObject().ActiveSelf()});
  }
  for (SLayer* popup : registry->ShownPopups()) {
    // Classes derived from UIPopUp are listed under the base name, so a search by their own name
    // misses them here.
    const std::string name =
        dynamic_cast<UIPopUp*>(popup) ? FullTypeName<UIPopUp>() : popup->TypeName();
    screens.push_back({name, popup, popup->CacheGameObject().ActiveSelf()});
  }
  return screens;
}

SLayer* FindActiveScreen(std::string_view className) {
  for (const OpenScreen& screen : OpenScreens()) {
    if (screen.active && NamesClass(screen.typeName, className)) return screen.layer;
  }
  return nullptr;
}

UIPopUp* FrontPopup() {
  if (!GameManager::HasInstance()) return nullptr;
  const std::vector<SLayer*> shown = GameManager::Instance()->ShownPopups();
  // The queue runs oldest first, so it is walked backwards. A popup under a hidden parent is
  // passed over.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if (!(*it)->CacheGameObject().ActiveInHierarchy()) continue;
    if (auto* popup = dynamic_cast<UIPopUp*>(*it)) return popup;
  }
  return nullptr;
}

}  // namespace Quillmark
