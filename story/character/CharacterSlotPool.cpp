/*
 * Puts the player's character on a screen by borrowing a slot from the pool that the story's
 * character layer also fills. If that pool has no entry yet, it is built from a hidden copy of the
 * layer's prefab. A slot is then popped and given a record made here.
 */
#include "story/character/CharacterSlotPool.h"

#include <string>

#include "app/Constants.h"
#include "engine/templates/Templates.h"
#include "framework/pool/PoolManager.h"
#include "story/character/UICharacterSlot.h"
#include "ui/UIPanel.h"

namespace {

// The layer's template stays, hidden, under the pool as the source of further slots.
constexpr const char* kTEMPLATE_HOLDER = "CharacterSlotTemplate";
constexpr const char* kSLOT_PREFAB = "SlotPrefab";

void CreatePoolFromTemplate() {
  Quillmark::PoolManager* pools = Quillmark::PoolManager::Instance();
  engine::Transform* holder = pools->CacheTransform().Find(kTEMPLATE_HOLDER);
  if (!holder) {
    engine::GameObject* copy = engine::Templates::Instantiate(Constants::kPREFAB_UI_VN_CHARACTER,
                                                              &pools->CacheGameObject());
    if (!copy) return;
    copy->SetActive(false);
    // The name is what lets the search above find this copy, so a later rebuild of the pool makes
    // no second one.
    copy->SetName(kTEMPLATE_HOLDER);
    holder = &copy->transform();
  }
  if (engine::Transform* prefab = holder->Find(kSLOT_PREFAB)) {
    pools->Create<Quillmark::UIBaseCharacterSlot>(&prefab->gameObject(), 1);
  }
}

}  // namespace

UICharacterSlot* ShowSurvivorSlot(engine::Transform* parent, int32_t depth) {
  Quillmark::PoolManager* pools = Quillmark::PoolManager::Instance();
  if (!pools->HasKey<Quillmark::UIBaseCharacterSlot>()) CreatePoolFromTemplate();
  // The pool is keyed by the base slot type, the same key UIBaseCharacter uses, hence the cast.
  // Callers must expect null.
  auto* slot = dynamic_cast<UICharacterSlot*>(pools->Pop<Quillmark::UIBaseCharacterSlot>(parent));
  if (!slot) return nullptr;
  VNCharacterData survivor;
  survivor.CODE = Constants::kUSER;
  survivor.BODY = 0;
  survivor.MOUTH = true;
  // Panels order among all panels: the slot's draws just above the screen that holds it.
  const ui::UIPanel* screen = parent ? ui::UIPanel::Find(parent->gameObject()) : nullptr;
  // A screen panel at depth 10 and a depth of 1 give 11; without a panel the base is 0.
  slot->UpdateUI(survivor, (screen ? screen->Depth() : 0) + depth);
  return slot;
}
