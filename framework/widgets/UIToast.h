#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UILabel.h"
#include "ui/UIPanel.h"
#include "ui/UISprite.h"

namespace Quillmark {

// A short message that shows, plays its template's animation and goes back to its pool
// when the animation ends. Toasts shown while others are up draw above them.
class UIToast : public SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIToast)

 public:
  using Callback = std::function<void()>;

  void VisitFields(engine::FieldVisitor& visitor) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;

  using SLayer::Show;
  // The content appears after `delay` seconds (at once for 0), then the callback runs.
  void Show(const std::string& text, Callback callback, float delay);
  void Show(int32_t textCode, bool isLocal, Callback callback, float delay);
  // Bound to the end of the toast's animation.
  void EndCallback() { DisposeObject(); }
  void DisposeObject() override;

  const std::string& Text() const;
  int InnerDepth() const;

  // Shared by every toast: the base depth and the toasts shown and finished since the
  // counters last returned to 0 (when every shown toast had finished).
  static int BaseDepth() { return m_Depth; }
  static int ShownCount() { return m_Count; }

 private:
  void ShowContent(const Callback& callback);

  engine::Ref<ui::UILabel> m_LabelText;
  engine::Ref<ui::UISprite> m_SpriteBG;
  engine::Ref<ui::UIPanel> m_RootOfPanel;
  bool m_IsCounted = false;  // shown and not yet counted as finished

  inline static int m_Depth = 0;
  inline static int m_Count = 0;
  inline static int m_DisposeCount = 0;
};

}  // namespace Quillmark
