/*
 * Starts an unfinished tutorial in a new overlay, or leaves its type and callback for the overlay
 * already there, which picks them up through Type and TakeQueuedCallback when its own tutorial
 * finishes.
 */
#include "screens/tutorial/TutorialManager.h"

#include <utility>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "framework/screens/GameManager.h"
#include "screens/tutorial/UITutorial.h"

using namespace Quillmark;

void TutorialManager::Play(kTYPE type, std::function<void()> disposeCallback) {
  if (DataManager::Instance()->GetUserIsFinishTutorial(static_cast<int32_t>(type))) {
    if (type == kTYPE::Lobby && disposeCallback) disposeCallback();
    return;
  }
  GameManager* screens = GameManager::Instance();
  if (screens->HasKey<UITutorial>()) {
    m_Type = type;
    m_QueuedCallback = std::move(disposeCallback);
    return;
  }
  screens->Push<UITutorial>(
      [this, type, callback = std::move(disposeCallback)](UITutorial* tutorial) mutable {
        tutorial->UpdateUI(type);
        tutorial->SetDisposeCallback(std::move(callback));
        // None means nothing is queued; a value left here would make the overlay play another
        // tutorial on finishing.
        m_Type = kTYPE::None;
      },
      Constants::kPREFAB_UI_TUTORIAL);
}

std::function<void()> TutorialManager::TakeQueuedCallback() {
  return std::exchange(m_QueuedCallback, {});
}
