#include "screens/common/RegisterCommonScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/common/UIBaseNoticeSlot.h"
#include "screens/common/UIFade.h"
#include "screens/common/UIItemInfo.h"
#include "screens/common/UIItemSlot.h"
#include "screens/common/UIItemStatSlot.h"
#include "screens/common/UINotice.h"
#include "screens/common/UIPermission.h"
#include "screens/common/UITouchEffect.h"

void RegisterCommonScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UITouchEffect>();
  registry.Add<UIFade>();
  registry.Add<UIItemSlot>();
  registry.Add<UIItemInfo>();
  registry.Add<UIItemStatSlot>();
  registry.Add<UIPermission>();
  registry.Add<UINotice>();
  registry.Add<UIBaseNoticeSlot>();
  registry.Add<UINoticeSlot>();
}
