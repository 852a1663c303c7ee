#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "story/choice/UIBaseSelectSlot.h"

// The game's option button: the caption is the line of the option's caption row; price,
// item and advert marks stay hidden.
class UISelectSlot : public Quillmark::UIBaseSelectSlot, public engine::MethodTarget {
  QM_COMPONENT(UISelectSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;

  void DisposeObject() override;
  void UpdateUI(const VNSelectData& data) override;
  // Takes the option: the choice layer closes and the story enters the option's branch.
  void OnTouch();

  int32_t kLABEL_WIDTH = 550;

 private:
  engine::Ref<engine::GameObject> m_RootOfObject;
  engine::Ref<engine::GameObject> m_RootOfAd;
};
