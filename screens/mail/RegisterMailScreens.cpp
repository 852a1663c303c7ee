/*
 * Registers the mailbox, its detail popup and the slot types that both fill their lists with, all
 * at the one shared registry.
 */
#include "screens/mail/RegisterMailScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/mail/UIMail.h"
#include "screens/mail/UIMailDetailPopup.h"
#include "screens/mail/UIMailItemSlot.h"
#include "screens/mail/UIMailSlot.h"

void RegisterMailScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIMailSlot>();
  registry.Add<UIMailItemSlot>();
  registry.Add<UIMailDetailPopup>();
  registry.Add<UIMail>();
}
