/*
 * Ties a layer's visibility to the game manager: the object is switched first and the top-layer
 * check follows, so the check sees the new state.
 */
#include "framework/core/SLayer.h"

#include <utility>

#include "framework/screens/GameManager.h"
#include "ui/UIPanel.h"

namespace Quillmark {

void SLayer::DisposeObject() {
  // Taken out first: the callback may open screens that dispose this one again.
  if (auto callback = std::exchange(m_ActionOfDispose, {})) callback();
}

void SLayer::Show() {
  SObject::Show();
  GameManager::Instance()->CheckTopLayer();
}

void SLayer::Hide() {
  SObject::Hide();
  GameManager::Instance()->CheckTopLayer();
}

void SLayer::Initialization() {
  IsEscapeEvent = true;
  IsTopCheckable = true;
  UpdateDepth();
}

void SLayer::SetDisposeCallback(std::function<void()> callback) {
  m_ActionOfDispose = std::move(callback);
}

void SLayer::UpdateDepth() {
  m_Panel = CacheGameObject().GetComponent<ui::UIPanel>();
  // Depth is a copy: a later change of the panel's depth needs another call.
  if (m_Panel) Depth = m_Panel->Depth();
}

}  // namespace Quillmark
