#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNScriptData.h"
#include "ui/UILabel.h"

namespace Quillmark {

// Placement of the talk box for one talk-box type.
struct VNScriptPosition {
  int32_t TYPE = 0;
  engine::Vec2 POS;
};

// The talk box: the speaker's name and the row's line typed out token by token, tags kept
// whole. Its direction runs while it types (and while it waits the end delay); a tap shows
// the whole line at once, unless the line is marked AUTO.
class UIBaseScript : public UIBaseVNLayer {
 public:
  void VisitFields(engine::FieldVisitor& v) override;

  void DisposeObject() override;
  void Hide() override;
  void FinishDirection() override;

  // Shows and types the line, or hides the layer and calls back at once when it is empty.
  virtual void UpdateUI(VNScriptData& data, bool isSkip, EndCallback endCallback);
  bool GetIsScriptDirection() const { return m_IsScriptDirection; }
  bool IsEndTypingDelay() const { return m_IsEndTypingDelay; }
  void SetEndTypingDelay(bool on) { m_IsEndTypingDelay = on; }

  std::string kDEFAULT_TEXT_COLOR_HEXADECIMAL = "[FFFFFF]";
  float kTYPING_END_DELAY = 0.25f;
  float kTYPING_DELAY = 0.025f;

 protected:
  virtual std::string GetText(const VNScriptData& /*data*/) const { return {}; }
  virtual void UpdateName(const VNScriptData& data);
  virtual void UpdateTalkBox(const VNScriptData& data);
  virtual void UpdateTorso(int32_t /*faceChip*/) {}
  // The label that receives the line.
  virtual ui::UILabel* GetLabelWithType(const VNScriptData& data) const;
  // Bundle text (or local text when the story reads the resource folder) of a speaker.
  std::string SpeakerText(int32_t nameCode) const;

  // Keeps the row and its callback, lays the box out and starts typing `line`; an empty
  // line hides the layer and calls back at once. False when the line was empty.
  bool ShowLine(const VNScriptData& data, const std::string& line, EndCallback endCallback);

  engine::Ref<engine::GameObject> m_RootOfTalkBox;
  engine::Ref<engine::GameObject> m_RootOfName;
  engine::Ref<ui::UILabel> m_LabelOfName;
  engine::Ref<ui::UILabel> m_LabelOfTalkBoxScript;
  engine::Ref<ui::UILabel> m_LabelOfNoneTalkBoxScript;
  std::vector<VNScriptPosition> m_ListOfPosition;
  std::deque<std::string> m_TextQueue;
  std::optional<VNScriptData> m_Data;
  bool m_IsScriptDirection = false;
  bool m_IsEndTypingDelay = false;

 private:
  engine::Task UpdateScript();
  void EndDirection();

  // The text typed so far; the label shows it.
  std::string m_TypedText;
};

}  // namespace Quillmark
