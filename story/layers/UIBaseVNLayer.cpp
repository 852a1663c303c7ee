/*
 * Keeps the state that the story layers share: the direction flag, the running task and the end
 * callback. A subclass sets the flag before StartDirection, because a clear flag after the first
 * step means that the task is already over.
 */
#include "story/layers/UIBaseVNLayer.h"

namespace Quillmark {

void UIBaseVNLayer::SetEnableDirection(bool enable) {
  if (!enable) OnFinishDirectionEvent().Raise();
  m_IsEnableDirection = enable;
}

bool UIBaseVNLayer::IsEnableDirection() const {
  return m_IsEnableDirection && CacheGameObject().ActiveInHierarchy();
}

void UIBaseVNLayer::ExecuteEndCallback() {
  // Taken out before the call, so the callback can store its successor.
  EndCallback callback = std::exchange(m_EndCallback, {});
  if (callback) callback();
}

void UIBaseVNLayer::StopVNCoroutine() {
  if (m_Coroutine != 0) StopTask(std::exchange(m_Coroutine, 0));
}

void UIBaseVNLayer::StartDirection(engine::Task task) {
  m_Coroutine = 0;
  const engine::TaskId id = StartTask(std::move(task));
  if (m_IsEnableDirection) m_Coroutine = id;
}

void UIBaseVNLayer::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = false;
  IsTopCheckable = false;
}

}  // namespace Quillmark
