/*
 * Shows one illustration full size in place of the gallery list. Initialization hides the gallery
 * and OnEscapeEvent shows it again before popping this view. UpdateUI sets the picture and title
 * and keeps the story index for the replay, while sharing passes on whatever texture is shown at
 * that moment. The touch handlers arrive by name through InvokeMethod.
 */
#include "screens/gallery/UIGalleryIllust.h"

#include <memory>

#include "app/Constants.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextManager.h"
#include "screens/common/UITopBar.h"
#include "screens/gallery/GalleryPicture.h"
#include "screens/gallery/UIGallery.h"
#include "screens/gallery/UIGalleryShare.h"
#include "story/backlog/UIStoryLog.h"

using Quillmark::GameManager;

void UIGalleryIllust::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_TextureOfIllust", m_TextureOfIllust);
  v.Field("m_RootOfButtons", m_RootOfButtons);
  v.Field("m_RootOfTitle", m_RootOfTitle);
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_ILLUST_POS", m_ILLUST_POS);
}

bool UIGalleryIllust::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method == "OnTouchIllust") {
    OnTouchIllust();
  } else if (method == "OnTouchShare") {
    OnTouchShare();
  } else if (method == "OnTouchReplay") {
    OnTouchReplay();
  } else if (method == "OnEscapeEvent") {
    OnEscapeEvent();
  } else {
    return false;
  }
  return true;
}

void UIGalleryIllust::Initialization() {
  SLayer::Initialization();
  GameManager::Instance()->Hide<UIGallery>();
}

void UIGalleryIllust::UpdateUI(int32_t index, int32_t storyIndex, const std::string& imageName) {
  m_StoryIndex = storyIndex;
  if (ui::UITexture* picture = m_TextureOfIllust.Get()) {
    picture->SetMainTexture(gallery::LoadIllust(imageName));
    // Follows SetMainTexture so that the widget is sized from the new picture.
    picture->MakePixelPerfect();
    const std::shared_ptr<engine::Texture>& texture = picture->MainTexturePicture();
    const float height = texture ? static_cast<float>(texture->Height()) : 0.0f;
    // A picture at least as tall as the screen sits at the origin, a shorter one at m_ILLUST_POS.
    // On a screen 1280 high, a height of 1280 gives {0, 0} and a height of 1000 gives the default
    // {0, 140}. A missing texture counts as height 0.
    const bool tallerThanScreen = GameManager::Instance()->GameScreenSize().y <= height;
    const engine::Vec2 at = tallerThanScreen ? engine::Vec2{0, 0} : m_ILLUST_POS;
    picture->transform().localPosition = {at.x, at.y, 0};
  }
  if (m_LabelOfTitle)
    m_LabelOfTitle->SetText(Quillmark::TextManager::Instance()->GetBundleText(index));
}

void UIGalleryIllust::OnTouchIllust() {
  // The flag starts false, so the first tap hides both roots and the top bar, and the next one
  // brings them back.
  m_IsHideBtn = !m_IsHideBtn;
  for (engine::GameObject* root : {m_RootOfButtons.Get(), m_RootOfTitle.Get()}) {
    if (root) root->SetActive(!m_IsHideBtn);
  }
  if (m_IsHideBtn) {
    GameManager::Instance()->Hide<UITopBar>();
  } else {
    GameManager::Instance()->Show<UITopBar>();
  }
}

void UIGalleryIllust::OnTouchShare() {
  const ui::UITexture* picture = m_TextureOfIllust.Get();
  std::shared_ptr<engine::Texture> texture = picture ? picture->MainTexturePicture() : nullptr;
  if (!texture) return;  // nothing to share: no popup
  // The callback holds its own shared reference, so the texture lives on even if this view changes
  // its picture.
  GameManager::Instance()->Push<UIGalleryShare>(
      [texture](UIGalleryShare* share) {
        if (share) share->SetShareImage(texture);
      },
      Constants::kPREFAB_UI_GALLERY_SHARE);
}

void UIGalleryIllust::OnTouchReplay() {
  const std::optional<std::vector<VNStoryData>> lines =
      TableManager::Instance()->GetStoryDataList(m_StoryIndex);
  GameManager* screens = GameManager::Instance();
  // The callback captures the local lines by reference, so it has to run before this method
  // returns. When the story has no data the log is still pushed but gets no lines.
  screens->Push<UIStoryLog>(
      [&lines](UIStoryLog* log) {
        if (!log || !lines) return;
        for (const VNStoryData& line : *lines) log->UpdateUI(line.SCRIPT);
      },
      Constants::kPREFAB_UI_STORY_LOG);
  screens->Show<UIStoryLog>();
}

void UIGalleryIllust::OnEscapeEvent() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
  GameManager* screens = GameManager::Instance();
  // A tap on the picture may have hidden the top bar, and the gallery needs it back.
  if (!screens->IsActive<UITopBar>()) screens->Show<UITopBar>();
  screens->Show<UIGallery>();
  screens->Pop(this);
}
