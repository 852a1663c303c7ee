/*
 * Cycles numbered background pictures on a timer and keeps its place in the saved config.
 * Initialization reads the starting index from LOADING_IMAGE_INDEX, Update moves it on, and
 * DisposeObject writes it back.
 */
#include "screens/loading/UILoading.h"

#include "data/store/DataManager.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "framework/resources/ResourceManager.h"
#include "framework/text/LocalizationSettings.h"
#include "screens/common/LanguagePath.h"
#include "ui/UITexture.h"

using namespace Quillmark;

namespace {

constexpr int32_t kPICTURE_COUNT = 10;

}  // namespace

void UILoading::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_TextureOfBG", m_TextureOfBG);
  visitor.Field("kCHANGE_TIME", kCHANGE_TIME);
  visitor.Field("kLOADING_IMAGE_PATH", kLOADING_IMAGE_PATH);
}

int32_t UILoading::NextIndex(int32_t index) {
  // 9 % 10 is 9 and gives 10, while 10 % 10 is 0 and gives 1.
  return index % kPICTURE_COUNT == 0 ? 1 : index + 1;
}

void UILoading::Initialization() {
  m_Index = DataManager::Instance()->ConfigData().LOADING_IMAGE_INDEX;
  SLayer::Initialization();
  IsEscapeEvent = false;
  m_CurrentLanguage = LocalizationSettings::Instance().GetCurrentLanguage();
  UpdateUI();
}

void UILoading::UpdateUI() {
  ui::UITexture* background = m_TextureOfBG.Get();
  if (!background) return;
  background->SetMainTexture(ResourceManager::Instance()->LoadResource<engine::Texture>(
      LanguagePath(kLOADING_IMAGE_PATH, std::to_string(m_Index))));
  background->MakePixelPerfect();
}

void UILoading::Update() {
  m_Time += GetScene().GetTime().DeltaTime();
  // A zero or negative kCHANGE_TIME keeps the first picture for good.
  if (kCHANGE_TIME <= 0 || m_Time < kCHANGE_TIME) return;
  // Subtracting keeps the remainder: at 2.6 seconds with an interval of 2.5, 0.1 counts towards
  // the next picture.
  m_Time -= kCHANGE_TIME;
  m_Index = NextIndex(m_Index);
  UpdateUI();
}

void UILoading::DisposeObject() {
  DataManager* data = DataManager::Instance();
  // Set before SaveConfigData, or the save would hold the old index.
  data->ConfigData().LOADING_IMAGE_INDEX = m_Index;
  data->SaveConfigData();
  if (ui::UITexture* background = m_TextureOfBG.Get()) background->SetMainTexture(nullptr);
  SLayer::DisposeObject();
}
