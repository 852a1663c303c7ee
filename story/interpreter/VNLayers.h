#pragma once

#include "engine/core/Ref.h"
#include "story/background/UIBaseBackground.h"
#include "story/character/UIBaseCharacter.h"
#include "story/choice/UIBaseSelect.h"
#include "story/debug/UIBaseVNDebug.h"
#include "story/effect/UIBaseScreenEffect.h"
#include "story/illust/UIBaseIllust.h"
#include "story/layers/UIBaseChatting.h"
#include "story/layers/UIBaseInference.h"
#include "story/layers/UIBaseReward.h"
#include "story/talk/UIBaseScript.h"

namespace Quillmark {

// The ten presentation layers the interpreter drives; an empty link passes its stage over.
struct VNLayers {
  engine::Ref<UIBaseBackground> m_Background;
  engine::Ref<UIBaseCharacter> m_Character;
  engine::Ref<UIBaseScreenEffect> m_ScreenEffect;
  engine::Ref<UIBaseIllust> m_Illust;
  engine::Ref<UIBaseVNDebug> m_Debug;
  engine::Ref<UIBaseSelect> m_Select;
  engine::Ref<UIBaseScript> m_Script;
  engine::Ref<UIBaseChatting> m_Chatting;
  engine::Ref<UIBaseInference> m_Inference;
  engine::Ref<UIBaseReward> m_Reward;

  // Every live layer, in the order of the chain.
  std::vector<UIBaseVNLayer*> All() const;
};

}  // namespace Quillmark
