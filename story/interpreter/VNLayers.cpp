/*
 * Gathers the layers that are linked into one list of base pointers, so callers can treat them
 * alike.
 */
#include "story/interpreter/VNLayers.h"

namespace Quillmark {

std::vector<UIBaseVNLayer*> VNLayers::All() const {
  std::vector<UIBaseVNLayer*> layers;
  // The links have different types, so each is cast to the shared base to fit one list; an empty
  // link stays null and is dropped below.
  for (UIBaseVNLayer* layer :
       {static_cast<UIBaseVNLayer*>(m_Background.Get()), static_cast<UIBaseVNLayer*>(m_Debug.Get()),
        static_cast<UIBaseVNLayer*>(m_ScreenEffect.Get()),
        static_cast<UIBaseVNLayer*>(m_Character.Get()), static_cast<UIBaseVNLayer*>(m_Illust.Get()),
        static_cast<UIBaseVNLayer*>(m_Script.Get()), static_cast<UIBaseVNLayer*>(m_Chatting.Get()),
        static_cast<UIBaseVNLayer*>(m_Select.Get()), static_cast<UIBaseVNLayer*>(m_Inference.Get()),
        static_cast<UIBaseVNLayer*>(m_Reward.Get())}) {
    if (layer) layers.push_back(layer);
  }
  return layers;
}

}  // namespace Quillmark
