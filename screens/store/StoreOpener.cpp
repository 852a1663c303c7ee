/*
 * Keeps to one store at a time: an open store switches to the asked tab, otherwise a new one is
 * pushed and gets its tab once it exists.
 */
#include "screens/store/StoreOpener.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "framework/screens/GameManager.h"
#include "screens/store/UIStore.h"

void OpenStore(kSHOP_TYPE type) {
  Quillmark::GameManager* screens = Quillmark::GameManager::Instance();
  if (UIStore* store = screens->GetObject<UIStore>()) {
    store->UpdateUI(type);
    return;
  }
  // The type is captured by value, so the callback does not depend on OpenStore still running.
  screens->Push<UIStore>(
      [type](UIStore* store) {
        if (store) store->UpdateUI(type);
      },
      Constants::kPREFAB_UI_STORE);
}

engine::Connection FollowStoreRequests() {
  return DataManager::OnShowStore.Subscribe([](kSHOP_TYPE type) { OpenStore(type); });
}
