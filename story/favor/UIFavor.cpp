/*
 * Fills a popup layer from one reward record and closes it again. Initialization gives the
 * thumbnail its atlas, ShowUI then picks the sprite and builds the text, and OnEscapeEvent pops
 * the layer off the GameManager. InvokeMethod reaches that same handler by its name and reports
 * false for other names.
 */
#include "story/favor/UIFavor.h"

#include "engine/templates/Fields.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextManager.h"

void UIFavor::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_Animation", m_Animation);
  v.Field("m_SpriteOfThumbnail", m_SpriteOfThumbnail);
  v.Field("m_LabelOfText", m_LabelOfText);
  v.Field("kATLAS_PATH", kATLAS_PATH);
}

bool UIFavor::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIFavor::Initialization() {
  SLayer::Initialization();
  ui::UISprite* thumbnail = m_SpriteOfThumbnail.Get();
  // An atlas already set on the sprite is kept; the bundle is read only when there is none.
  if (thumbnail && !thumbnail->Atlas()) {
    thumbnail->SetAtlas(Quillmark::ResourceManager::Instance()->LoadBundleAtlas(
        kBUNDLE::Atlas, kATLAS_PATH, ".asset"));
  }
  IsEscapeEvent = false;
}

void UIFavor::ShowUI(const VNRewardData& reward) {
  if (ui::UISprite* thumbnail = m_SpriteOfThumbnail.Get()) {
    // Type Once with ITEM_CODE 7 shows "favor_7"; the other types share "favor_1".
    thumbnail->SetSpriteName(reward.TYPE == static_cast<int32_t>(kREWARD_TYPE::Once)
                                 ? "favor_" + std::to_string(reward.ITEM_CODE)
                                 : "favor_1");
    thumbnail->MakePixelPerfect();
  }
  const int32_t nameCode = reward.TYPE == static_cast<int32_t>(kREWARD_TYPE::All)
                               ? kALL_REWARD_NAME_TEXT
                               : reward.ITEM_CODE;
  Quillmark::TextManager* texts = Quillmark::TextManager::Instance();
  const std::string name = texts->GetBundleText(nameCode);
  if (ui::UILabel* label = m_LabelOfText.Get()) {
    // The name goes in twice, so the quantity is the third argument the text can place.
    label->SetText(
        FormatText(texts->GetBundleText(kREWARD_TEXT), {name, name, std::to_string(reward.QTY)}));
  }
}

void UIFavor::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Pop<UIFavor>();
}
