#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "story/talk/StoryLineLog.h"
#include "ui/UIScrollView.h"
#include "ui/UISprite.h"

class UIStoryLogSlot;

// The backlog: every line shown in the current episode, oldest first, with the speaker's
// face chip and name where the speaker changes. The talk box and the skip merge write to
// it; it only lays out what it was given. The gallery replays an episode's text through it.
class UIStoryLog : public Quillmark::SLayer, public Quillmark::StoryLineLog,
                   public engine::MethodTarget {
  QM_COMPONENT(UIStoryLog)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (DisposeObject, 0), (ScrollViewReset, 1))

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  // Forgets every line.
  void DisposeObject() override;
  void Show() override;
  void OnEscapeEvent() override;
  void Notify(const Quillmark::EnumMessage& message) override;
  void Initialization() override;

  // Appends one line; a line with no text in the current language adds nothing.
  void UpdateUI(const VNScriptData& data) override;
  int32_t PrevCharCode() const { return m_PrevCharCode; }
  const std::vector<UIStoryLogSlot*>& Slots() const { return m_LogSlotList; }
  float ContentHeight() const { return m_Height; }

  float kIMAGE_LOG_SLOT_SPACING = 140;
  float kLOG_SLOT_SPACING = 30;

 private:
  // The line in the current language, as the story interpreter reads it.
  std::string LineText(const VNScriptData& data) const;
  void Layout();
  void ResetScrollView();

  engine::Ref<ui::UISprite> m_SpriteOfBG;
  engine::Ref<ui::UISprite> m_SpriteOfBtnClose;
  engine::Ref<ui::UIScrollView> m_ScrollView;
  std::vector<UIStoryLogSlot*> m_LogSlotList;
  int32_t m_PrevCharCode = 0;
  float m_Height = 0;
};
