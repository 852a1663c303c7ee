#include "screens/common/RegisterCommonScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/common/UITouchEffect.h"

void RegisterCommonScreens() {
  engine::ComponentRegistry::Instance().Add<UITouchEffect>();
}
