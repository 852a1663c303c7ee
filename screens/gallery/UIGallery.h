#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UIScrollView.h"

class UIGallerySlot;

// The gallery: every illustration of the table as a slot, locked until owned, and the
// share of owned ones in percent.
class UIGallery : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIGallery)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void OnEscapeEvent() override;

  const std::vector<UIGallerySlot*>& Slots() const { return m_ListOfGallerySlot; }

 private:
  engine::Ref<ui::UIScrollView> m_ScrollView;
  engine::Ref<ui::UIGrid> m_Grid;
  engine::Ref<ui::UILabel> m_LabelOfRate;
  std::vector<UIGallerySlot*> m_ListOfGallerySlot;
};
