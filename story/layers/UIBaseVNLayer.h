#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/SLayer.h"

namespace Quillmark {

// Base of every story layer. A layer plays a timed direction for its part of a row, keeps
// its direction flag set while the direction runs and calls the interpreter's end callback
// once when the direction is over, by itself or through FinishDirection on a tap.
class UIBaseVNLayer : public SLayer {
 public:
  using EndCallback = std::function<void()>;

  // Raised whenever a layer clears its flag through SetEnableDirection.
  static engine::Event<>& OnFinishDirectionEvent() {
    static engine::Event<> event;
    return event;
  }

  bool EnableDirection() const { return m_IsEnableDirection; }
  // Clearing raises OnFinishDirectionEvent first, even when the flag was already clear.
  void SetEnableDirection(bool enable);
  // The flag, counted only while the layer's object is active.
  bool IsEnableDirection() const;

  void UpdateEndCallback(EndCallback callback) { m_EndCallback = std::move(callback); }
  // Runs the stored callback at most once; a callback stored while it runs is kept.
  void ExecuteEndCallback();
  void StopVNCoroutine();
  // Starts `task` as the running direction; one that ends within its first step (clearing
  // the flag) leaves no running task behind.
  void StartDirection(engine::Task task);

  // Story layers never take the back key and are never the top layer.
  void Initialization() override;
  // Puts the running direction in its end state at once.
  virtual void FinishDirection() = 0;

 protected:
  engine::TaskId m_Coroutine = 0;
  EndCallback m_EndCallback;
  bool m_IsEnableDirection = false;
};

}  // namespace Quillmark
