/*
 * Adds UIState, UIStateSlot and UIStatWarningPopup to the shared component registry; their base
 * class UIBaseStateSlot is not added here.
 */
#include "screens/state/RegisterStateScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/state/UIStatWarningPopup.h"
#include "screens/state/UIState.h"
#include "screens/state/UIStateSlot.h"

void RegisterStateScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIState>();
  registry.Add<UIStateSlot>();
  registry.Add<UIStatWarningPopup>();
}
