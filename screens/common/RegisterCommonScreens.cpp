/*
 * Adds the component types of the common screens to the one shared component registry. Layers and
 * the slots that fill them are added separately: UIBottomBar, for example, has its own entry
 * beside UIBottomBarSlot, whose instances it takes from a pool. The function keeps no state and
 * only makes the calls in sequence.
 */
#include "screens/common/RegisterCommonScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/common/UIAssetDirection.h"
#include "screens/common/UIBaseNoticeSlot.h"
#include "screens/common/UIBottomBar.h"
#include "screens/common/UIBottomBarSlot.h"
#include "screens/common/UIFade.h"
#include "screens/common/UIFreeChargePopup.h"
#include "screens/common/UIFreeChargeSlot.h"
#include "screens/common/UIInputName.h"
#include "screens/common/UIItemInfo.h"
#include "screens/common/UIItemSlot.h"
#include "screens/common/UIItemStatSlot.h"
#include "screens/common/UILoginPopup.h"
#include "screens/common/UINetworkProgress.h"
#include "screens/common/UINotice.h"
#include "screens/common/UIPermission.h"
#include "screens/common/UITopBar.h"
#include "screens/common/UITouchEffect.h"

void RegisterCommonScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UITouchEffect>();
  registry.Add<UIFade>();
  registry.Add<UITopBar>();
  registry.Add<UIAssetDirection>();
  registry.Add<UIBottomBar>();
  registry.Add<UIBottomBarSlot>();
  registry.Add<UINetworkProgress>();
  registry.Add<UIItemSlot>();
  registry.Add<UIItemInfo>();
  registry.Add<UIItemStatSlot>();
  registry.Add<UIPermission>();
  registry.Add<UINotice>();
  registry.Add<UIBaseNoticeSlot>();
  // Declared in UIBaseNoticeSlot.h beside its base class, hence no include of its own. It is added
  // as a separate type because it overrides the tap handling of the base.
  registry.Add<UINoticeSlot>();
  registry.Add<UIInputName>();
  registry.Add<UILoginPopup>();
  registry.Add<UIFreeChargeSlot>();
  registry.Add<UIFreeChargePopup>();
}
