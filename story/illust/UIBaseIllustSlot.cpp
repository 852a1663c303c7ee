/*
 * Plays one illustration record, either as a picture with an effect or as a video. UpdateUI stores
 * the record and raises m_IsProgress; then PlayVideo waits for the player's end or error event, or
 * PlayDirection runs as the slot's task and awaits one effect coroutine. The owning layer polls
 * m_IsProgress, so whatever ends a record has to clear it. SetFinishedState gives the look an
 * effect ends in without playing it, so an effect handled in PlayDirection needs its counterpart
 * there.
 */
#include "story/illust/UIBaseIllustSlot.h"

#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "framework/core/EnumExtension.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/util/SDebug.h"
#include "framework/util/UtilManager.h"
#include "story/layers/DirectionPhase.h"
#include "story/layers/VNResource.h"
#include "story/layers/VNTools.h"
#include "story/layers/ZoomDirection.h"

namespace Quillmark {

using kEFFECT = VNIllustData::kEFFECT;

namespace {

// The switched-on screen's thin line, before it opens to full height.
constexpr float kTURN_LINE_HEIGHT = 10;
// The height at which the opening starts and the closing ends.
constexpr float kTURN_MIN_HEIGHT = 4;

}  // namespace

void UIBaseIllustSlot::VisitFields(engine::FieldVisitor& v) {
  SObject::VisitFields(v);
  v.Field("kCAMERA_TAG", kCAMERA_TAG);
  v.Field("kBUNDLE_NAME", kBUNDLE_NAME);
  v.Field("kBUNDLE_PATH", kBUNDLE_PATH);
  v.Field("kDURATION", kDURATION);
  v.Field("kZOOM_DELAY", kZOOM_DELAY);
  v.Field("kEXTREME_ZOOM_IN", kEXTREME_ZOOM_IN);
  v.Field("m_Panel", m_Panel);
  v.Field("m_Texture", m_Texture);
  v.Field("m_RootOfVideo", m_RootOfVideo);
  v.Field("m_VideoPlayer", m_VideoPlayer);
  v.Field("m_IsUseVideo", m_IsUseVideo);
}

std::shared_ptr<engine::Texture> UIBaseIllustSlot::GetResource(const std::string& path) const {
  return LoadStoryTexture(kBUNDLE_NAME, path);
}

std::shared_ptr<engine::VideoClip> UIBaseIllustSlot::GetVideoResource(
    const std::string& path) const {
  // Without bundles the path alone finds the clip; the bundle load also needs the bundle name and
  // the file extension.
  if (!VNTools::UsesBundles()) return engine::Resources::Shared().Load<engine::VideoClip>(path);
  ResourceManager* resources = ResourceManager::Instance();
  return resources ? resources->LoadBundle<engine::VideoClip>(kBUNDLE_NAME, path, ".mp4") : nullptr;
}

bool UIBaseIllustSlot::IsDefinefEffect(const VNIllustData& data) const {
  return EnumExtension::IsDefined<kEFFECT>(static_cast<int32_t>(data.EFFECT));
}

float UIBaseIllustSlot::Duration() const {
  // The default kDURATION stands alone when the slot holds no record.
  return m_Data ? DirectionDuration(m_Data->DURATION, kDURATION) : kDURATION;
}

ui::UICamera* UIBaseIllustSlot::MainCamera() {
  // The camera is searched by tag on first use and cached; the search runs again whenever the
  // cached reference yields null.
  if (!m_Camera.Get()) {
    if (UtilManager* util = UtilManager::Instance()) {
      m_Camera = util->FindObject<ui::UICamera>(kCAMERA_TAG);
    }
  }
  return m_Camera.Get();
}

void UIBaseIllustSlot::ResetCamera() {
  if (ui::UICamera* camera = MainCamera()) {
    // Size 1 at the origin is the camera's resting state, the same one a fully played tilt ends
    // in.
    camera->SetOrthographicSize(1);
    camera->transform().localPosition = {};
  }
}

float UIBaseIllustSlot::GameScreenWidth() const {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->GameScreenSize().x : 0.0f;
}

float UIBaseIllustSlot::GameScreenHeight() const {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->GameScreenSize().y : 0.0f;
}

void UIBaseIllustSlot::DisposeObject() {
  StopSlotDirection();
  m_VideoEnd = {};
  m_VideoError = {};
  if (engine::VideoPlayer* player = m_VideoPlayer.Get()) player->Stop();
  m_Data.reset();
  m_IsProgress = false;
  // From here on the pool may hand the slot out again, so the task, the video subscriptions, the
  // record and the progress flag are all cleared before it.
  PoolManager::Instance()->Push<UIBaseIllustSlot>({this});
}

void UIBaseIllustSlot::UpdateUI(const VNIllustData& data) {
  // The flag must be up before StartSlotDirection runs, which stores the task id only while it is
  // set.
  m_IsProgress = true;
  m_Data = data;
  // A turn effect stopped half way by StopDirection leaves soft clipping on, which would cut the
  // next picture.
  if (ui::UIPanel* panel = m_Panel.Get()) panel->SetClipping(ui::UIPanel::Clipping::None);
  Show();
  CacheTransform().localPosition = {static_cast<float>(data.POS_X), static_cast<float>(data.POS_Y),
                                    0};
  // A video record in a slot without m_IsUseVideo takes the picture path below.
  if (m_IsUseVideo && data.TYPE == VNIllustData::kTYPE::Video) return PlayVideo();
  if (engine::GameObject* root = m_RootOfVideo.Get()) root->SetActive(false);
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetEnabled(true);
  StartSlotDirection(PlayDirection(data.EFFECT));
}

// A clip that is missing or cannot be decoded ends the row at once, so the story goes on.
void UIBaseIllustSlot::PlayVideo() {
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetEnabled(false);
  engine::VideoPlayer* player = m_VideoPlayer.Get();
  engine::GameObject* root = m_RootOfVideo.Get();
  std::shared_ptr<engine::VideoClip> clip =
      player ? GetVideoResource(StoryPath(kBUNDLE_PATH, m_Data->IMAGE_NAME)) : nullptr;
  if (!clip) return EndVideo("no video clip \"" + m_Data->IMAGE_NAME + "\"");
  // Both handlers are attached before the clip is set and played, so an error raised during either
  // call still ends the row.
  m_VideoEnd = player->LoopPointReached().Subscribe([this](engine::VideoPlayer&) { EndVideo({}); });
  m_VideoError = player->ErrorReceived().Subscribe(
      [this](engine::VideoPlayer&, const std::string& reason) { EndVideo(reason); });
  player->SetClip(std::move(clip));
  if (root) root->SetActive(true);
  player->Play();
}

void UIBaseIllustSlot::EndVideo(const std::string& problem) {
  // An empty problem means the clip reached its end normally. The record stays in place, so the
  // layer can still see that this slot held a video and clear the row.
  if (!problem.empty()) SDebug::LogError("cut-scene video ends its row: " + problem);
  m_VideoEnd = {};
  m_VideoError = {};
  m_IsProgress = false;
}

void UIBaseIllustSlot::StartSlotDirection(engine::Task direction) {
  StopSlotDirection();
  const engine::TaskId id = StartTask(std::move(direction));
  // A direction that finishes inside StartTask has already run EndProgress. Its id is then
  // dropped, because storing it would leave m_Coroutine naming a task that is over.
  if (m_IsProgress) m_Coroutine = id;
}

void UIBaseIllustSlot::StopSlotDirection() {
  // The id is zeroed as it is read, so a second call does nothing.
  if (m_Coroutine != 0) StopTask(std::exchange(m_Coroutine, 0));
}

void UIBaseIllustSlot::StopDirection() {
  // An idle slot returns here and leaves the camera alone, which another slot of the row may be
  // moving.
  if (!m_IsProgress) return;
  StopSlotDirection();
  EndProgress();
  ResetCamera();
}

void UIBaseIllustSlot::EndProgress() {
  // The ending task calls this itself; with the id at 0, a later StopSlotDirection has nothing to
  // stop.
  m_Coroutine = 0;
  m_IsProgress = false;
}

void UIBaseIllustSlot::UpdateTexture() {
  ui::UITexture* texture = m_Texture.Get();
  if (!texture || !m_Data) return;
  const auto& shown = texture->MainTexturePicture();
  // The picture's own name tells whether it is the wanted one, so a slot reused for the same
  // picture skips the load.
  if (!shown || shown->Name() != m_Data->IMAGE_NAME) {
    std::shared_ptr<engine::Texture> loaded =
        GetResource(StoryPath(kBUNDLE_PATH, m_Data->IMAGE_NAME));
    // A picture that fails to load switches the widget off, so the slot shows nothing and the
    // direction still runs to its end.
    texture->SetEnabled(loaded != nullptr);
    texture->SetMainTexture(std::move(loaded));
    // A pooled slot may hold a picture a played-through fade left black.
    texture->SetColor({1, 1, 1, 1});
  }
  if (!texture->MainTexturePicture()) return;
  texture->SetEnabled(true);
  // Alpha and pivot are restored for a reused picture too: a fade-out leaves alpha at 0, and the
  // rotation leaves the pivot on the left.
  texture->SetAlpha(1);
  texture->SetPivot(ui::Pivot::Center);
  texture->MakePixelPerfect();
}

void UIBaseIllustSlot::SetScale(float scale) {
  if (ui::UITexture* t = m_Texture.Get()) t->transform().localScale = {scale, scale, 1};
}

void UIBaseIllustSlot::SetAlpha(float alpha) {
  if (ui::UITexture* t = m_Texture.Get()) t->SetAlpha(alpha);
}

void UIBaseIllustSlot::SetGrey(float level) {
  // The level darkens the picture towards black and keeps it opaque, unlike SetAlpha, which makes
  // it transparent.
  if (ui::UITexture* t = m_Texture.Get()) t->SetColor({level, level, level, 1});
}

ZoomSettings UIBaseIllustSlot::Zooms() const {
  return {Duration(), kZOOM_DELAY, kEXTREME_ZOOM_IN, m_Data ? m_Data->VALUE : 0.0f};
}

engine::Task UIBaseIllustSlot::PlayDirection(kEFFECT effect) {
  // The picture comes first because the effects build on it: the turn reads its width and height,
  // and the rotation replaces the centred pivot set here.
  UpdateTexture();
  engine::Task direction;
  switch (effect) {
    case kEFFECT::FadeOut:
      direction = UpdateFade(false);
      break;
    case kEFFECT::FadeIn:
      direction = UpdateFade(true);
      break;
    case kEFFECT::FadeInOut:
      direction = UpdateFadeInOut(false);
      break;
    case kEFFECT::FadeOutIn:
      direction = UpdateFadeInOut(true);
      break;
    case kEFFECT::Tilt:
      direction = UpdateTilt();
      break;
    case kEFFECT::TurnOn:
      direction = UpdateTurn(true);
      break;
    case kEFFECT::TurnOff:
      direction = UpdateTurn(false);
      break;
    case kEFFECT::RotateBottomToRight:
      direction = UpdateRotate();
      break;
    case kEFFECT::AppearLeft:
      direction = UpdateAppear(-1);
      break;
    case kEFFECT::AppearRight:
      direction = UpdateAppear(1);
      break;
    default:
      // Codes without a case above are tried as zooms. If the code is no zoom either, direction
      // stays invalid and the slot finishes at once with the plain picture showing.
      if (const std::optional<kZOOM> zoom = ZoomOf(effect)) {
        const float scale = m_Texture.Get() ? m_Texture->transform().localScale.x : 1.0f;
        direction = PlayZoom(GetScene(), *zoom, Zooms(), scale, [this](float s) { SetScale(s); });
      }
      break;
  }
  if (direction.Valid()) co_await direction;
  EndProgress();
}

engine::Task UIBaseIllustSlot::UpdateFade(bool fadeIn) {
  engine::Task fade =
      TimedPhase(GetScene(), Duration(), [this, fadeIn](float s) { SetAlpha(fadeIn ? s : 1 - s); });
  co_await fade;
}

engine::Task UIBaseIllustSlot::UpdateFadeInOut(bool outFirst) {
  // Each half gets the same time: with a duration of 2, outFirst goes from full colour to black in
  // the first 1 and back in the second. Without outFirst the picture rises from black and ends
  // black.
  const float half = Duration() / 2;
  engine::Task first =
      TimedPhase(GetScene(), half, [this, outFirst](float s) { SetGrey(outFirst ? 1 - s : s); });
  co_await first;
  engine::Task second =
      TimedPhase(GetScene(), half, [this, outFirst](float s) { SetGrey(outFirst ? s : 1 - s); });
  co_await second;
}

engine::Task UIBaseIllustSlot::UpdateTilt() {
  // This call also fills m_Camera, which the rest of the method reads directly.
  if (!MainCamera()) co_return;
  // At size 0.5 the camera sees half of the height it sees at rest, so it can move a quarter of
  // the screen height up or down and stay within the resting view. With a height of 1280 it
  // travels from -320 to 320.
  const float quarter = GameScreenHeight() / 4;
  m_Camera->SetOrthographicSize(0.5f);
  engine::Task rise = TimedPhase(GetScene(), Duration() / 2, [this, quarter](float s) {
    if (ui::UICamera* c = m_Camera.Get())
      c->transform().localPosition = {0, -quarter + 2 * quarter * s, 0};
  });
  co_await rise;
  // The way back widens the view while it recentres: at s = 0.5 the size is 0.75 and y is 160 for
  // that height, and at s = 1 both are at rest.
  engine::Task back = TimedPhase(GetScene(), Duration() / 2, [this, quarter](float s) {
    if (ui::UICamera* c = m_Camera.Get()) {
      c->SetOrthographicSize(0.5f + 0.5f * s);
      c->transform().localPosition = {0, quarter * (1 - s), 0};
    }
  });
  co_await back;
}

void UIBaseIllustSlot::SetClipRegion(float width, float height) {
  if (ui::UIPanel* panel = m_Panel.Get()) {
    // The centre stays fixed, so the region grows and shrinks evenly around the middle.
    panel->SetClipCenter({0, 0});
    panel->SetClipSize({width, height});
  }
}

engine::Task UIBaseIllustSlot::UpdateTurn(bool on) {
  ui::UIPanel* panel = m_Panel.Get();
  ui::UITexture* texture = m_Texture.Get();
  // The full size is read once, after UpdateTexture has made the widget pixel-perfect; without a
  // widget both values are 0.
  const float width = texture ? static_cast<float>(texture->Width()) : 0.0f;
  const float height = texture ? static_cast<float>(texture->Height()) : 0.0f;
  if (panel) {
    panel->SetClipping(ui::UIPanel::Clipping::SoftClip);
    panel->SetClipSoftness({0, 0});
  }
  const float half = Duration() / 2;
  if (on) {
    // The line widens from 1 to the full width: for a width of 801, s = 0.5 gives 401.
    engine::Task line = TimedPhase(GetScene(), half, [this, width](float s) {
      SetClipRegion(1 + s * (width - 1), kTURN_LINE_HEIGHT);
    });
    co_await line;
    // The height then opens from the minimum: for 604, s = 0.5 gives 4 + 300 = 304.
    engine::Task open = TimedPhase(GetScene(), half, [this, width, height](float s) {
      SetClipRegion(width, kTURN_MIN_HEIGHT + s * (height - kTURN_MIN_HEIGHT));
    });
    co_await open;
  } else {
    // Switching off runs the two phases in reverse, first the height down to the minimum and then
    // the line down to a width of 1.
    engine::Task close = TimedPhase(GetScene(), half, [this, width, height](float s) {
      SetClipRegion(width, height + s * (kTURN_MIN_HEIGHT - height));
    });
    co_await close;
    engine::Task line = TimedPhase(GetScene(), half, [this, width](float s) {
      SetClipRegion(width + s * (1 - width), kTURN_LINE_HEIGHT);
    });
    co_await line;
  }
  // The played effect ends through the same code as one cut short, which takes the clipping off
  // again.
  SetFinishedState(on ? kEFFECT::TurnOn : kEFFECT::TurnOff);
}

engine::Task UIBaseIllustSlot::UpdateRotate() {
  // With the pivot on the left edge the picture swings around that edge, from -90 degrees through
  // -45 at the half to 0.
  if (ui::UITexture* t = m_Texture.Get()) t->SetPivot(ui::Pivot::Left);
  engine::Task turn = TimedPhase(GetScene(), Duration(), [this](float s) {
    if (ui::UITexture* t = m_Texture.Get()) t->transform().localEulerAngles.z = s * 90 - 90;
  });
  co_await turn;
}

engine::Task UIBaseIllustSlot::UpdateAppear(float fromSide) {
  ui::UITexture* texture = m_Texture.Get();
  if (!texture) co_return;
  // The resting place is kept in a member, so that FinishDirection can put the picture back when
  // the slide is cut short.
  m_Home = texture->transform().localPosition;
  // With a screen width of 720 and fromSide -1 the picture starts 360 to the left, is 180 away at
  // s = 0.5 and arrives home at s = 1.
  const float offset = fromSide * GameScreenWidth() / 2;
  engine::Task slide = TimedPhase(GetScene(), Duration(), [this, offset](float s) {
    if (ui::UITexture* t = m_Texture.Get()) {
      t->transform().localPosition = m_Home + engine::Vec3{offset * (1 - s), 0, 0};
    }
  });
  co_await slide;
}

void UIBaseIllustSlot::FinishDirection() {
  if (IsVideo() || !m_Data) return;
  // The task stops before the end state is set; otherwise its next step would overwrite that
  // state.
  StopSlotDirection();
  SetFinishedState(m_Data->EFFECT);
  m_IsProgress = false;
}

void UIBaseIllustSlot::SetFinishedState(kEFFECT effect) {
  ui::UITexture* texture = m_Texture.Get();
  switch (effect) {
    case kEFFECT::FadeOut:
    case kEFFECT::FadeInOut:
      SetAlpha(0);
      break;
    case kEFFECT::FadeIn:
      SetAlpha(1);
      break;
    case kEFFECT::FadeOutIn:
      SetGrey(1);
      break;
    case kEFFECT::Tilt:
      ResetCamera();
      break;
    case kEFFECT::TurnOn:
    case kEFFECT::TurnOff:
      if (ui::UIPanel* panel = m_Panel.Get()) panel->SetClipping(ui::UIPanel::Clipping::None);
      // With the clipping gone the whole picture would reappear, so a switched-off one is hidden
      // through its alpha.
      if (effect == kEFFECT::TurnOff) SetAlpha(0);
      break;
    case kEFFECT::RotateBottomToRight:
      if (texture) texture->transform().localEulerAngles.z = 0;
      break;
    case kEFFECT::AppearLeft:
    case kEFFECT::AppearRight:
      if (texture) texture->transform().localPosition = m_Home;
      break;
    default:
      // The end scale comes from the same settings the played zoom receives, so both take their
      // duration, delay and value from one place.
      if (const std::optional<kZOOM> zoom = ZoomOf(effect)) SetScale(ZoomEndScale(*zoom, Zooms()));
      break;
  }
}

}  // namespace Quillmark
