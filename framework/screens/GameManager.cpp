/*
 * Opens and closes screens through the layer registry, follows which one is on top, and does the
 * per-frame work. Opening instantiates a template, registers its layer and then initializes it;
 * closing unregisters, disposes and requests the destroy, and unused pictures are unloaded once
 * destroys are flushed. Popups wait in their own queue, which the back key consults before the top
 * layer. Layers are held by Ref because callbacks may destroy them. The UI root must be set before
 * a push without a parent, or the screen is made with none.
 */
#include "framework/screens/GameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/UtilManager.h"

namespace Quillmark {

void GameManager::Initialization(std::string_view rootTag, float width, float height,
                                 ScreenOrientation orientation) {
  GetScene().GetTime().SetTargetFrameRate(60);
  engine::Device::SetSleepTimeout(engine::Device::kNeverSleep);
  InitUIRootTag(rootTag);
  InitDefaultScreenSize(width, height, orientation);
}

void GameManager::InitUIRootTag(std::string_view tag) {
  engine::GameObject* root = GetScene().FindWithTag(std::string(tag));
  m_TransUIRoot = root ? &root->transform() : nullptr;
}

void GameManager::InitDefaultScreenSize(float width, float height, ScreenOrientation orientation) {
  m_ScreenOrientation = orientation;
  m_DeviceScreenSize = {static_cast<float>(engine::Device::ScreenWidth()),
                        static_cast<float>(engine::Device::ScreenHeight())};
  m_GameScreenSize = {width, height};
  m_Fit = ScreenFit::Compute(m_GameScreenSize, m_DeviceScreenSize, orientation);
}

SLayer* GameManager::Open(std::type_index type, std::string typeName, std::string_view path,
                          engine::Transform* parent) {
  // A hidden layer still counts as open. The refused Push returns early, so its callback is
  // dropped.
  if (m_Dic.Contains(type)) return nullptr;
  engine::Transform* under = parent ? parent : m_TransUIRoot.Get();
  engine::GameObject* made =
      engine::Templates::Instantiate(path, under ? &under->gameObject() : nullptr);
  if (!made) {
    engine::Log::Warning("GameManager: no screen template at " + std::string(path));
    return nullptr;
  }
  SLayer* layer = made->GetComponent<SLayer>();
  if (!layer) {
    // Nothing stray stays in the scene.
    engine::Log::Error("GameManager: template " + std::string(path) + " has no layer");
    GetScene().DestroyImmediate(made);
    return nullptr;
  }
  engine::Ref<SLayer> opened = layer;
  // Registered before Initialization, so code run from there already finds the layer by class and
  // cannot open a second one.
  m_Dic.Add(type, std::move(typeName), layer);
  layer->Initialization();
  // Read through the Ref: if Initialization destroyed the layer, Push gets none and stops.
  return opened.Get();
}

void GameManager::Pop(std::type_index type) {
  engine::Ref<SLayer> layer = m_Dic.Remove(type);
  if (!layer) return;
  // Out of the registry before its dispose callback, which may open the same class again.
  layer->DisposeObject();
  // The closed layer has left the registry, so it cannot be picked as top although its object may
  // still exist.
  CheckTopLayer();
  // Tested again because the dispose callback may already have destroyed the layer.
  if (layer) GetScene().Destroy(&layer->gameObject());
  m_UnloadAfterDestroys = true;
}

void GameManager::Pop(SLayer* layer) {
  if (std::optional<std::type_index> type = m_Dic.TypeOf(layer)) Pop(*type);
}

SLayer* GameManager::GetTopLayer() const {
  SLayer* top = nullptr;
  for (const LayerRegistry::Entry& entry : m_Dic.Entries()) {
    SLayer* layer = entry.layer.Get();
    if (!layer->IsTopCheckable || !layer->CacheGameObject().ActiveSelf()) continue;
    // Strictly greater keeps the first of equals: depths 3, 7, 7 in slot order give the second
    // entry.
    if (!top || layer->Depth > top->Depth) top = layer;
  }
  return top;
}

void GameManager::CheckTopLayer() {
  // With no listener m_TopLayer keeps its old value, so the first check after a subscription can
  // report an earlier change.
  if (!OnChangeTopLayer.HasSubscribers()) return;
  SLayer* top = GetTopLayer();
  if (top == m_TopLayer.Get()) return;
  // Stored before raising, so a handler that opens or closes a screen and gets back here compares
  // with the new top.
  m_TopLayer = top;
  OnChangeTopLayer.Raise(top);
}

void GameManager::AddPopup(SLayer* layer) {
  if (layer) m_EscapePopupQueue.emplace_back(layer);
}

void GameManager::RemovePopup(SLayer* layer) {
  auto it = std::find_if(m_EscapePopupQueue.begin(), m_EscapePopupQueue.end(),
                         [layer](const engine::Ref<SLayer>& queued) { return queued == layer; });
  // Only the first match goes: a popup added twice needs two removals.
  if (it != m_EscapePopupQueue.end()) m_EscapePopupQueue.erase(it);
}

bool GameManager::IsActivePopup() const {
  // Destroyed popups can linger in the queue, so a non-empty queue alone does not mean one is
  // shown.
  return std::any_of(m_EscapePopupQueue.begin(), m_EscapePopupQueue.end(),
                     [](const engine::Ref<SLayer>& queued) { return static_cast<bool>(queued); });
}

std::vector<SLayer*> GameManager::ShownPopups() const {
  std::vector<SLayer*> shown;
  for (const engine::Ref<SLayer>& queued : m_EscapePopupQueue) {
    if (SLayer* popup = queued.Get()) shown.push_back(popup);
  }
  return shown;
}

void GameManager::NotifyAll(const EnumMessage& message) {
  // Entries is a copy, so a notified layer may open or close screens without upsetting the loop.
  for (const LayerRegistry::Entry& entry : m_Dic.Entries()) {
    if (SLayer* layer = entry.layer.Get()) layer->Notify(message);
  }
}

void GameManager::Clear(const std::function<void()>& onCleared) {
  const std::vector<LayerRegistry::Entry> entries = m_Dic.Entries();
  // Emptied before the dispose callbacks run, so one that opens a screen registers it afresh and
  // this loop does not close it.
  m_Dic.Clear();
  for (const LayerRegistry::Entry& entry : entries) {
    if (entry.layer) entry.layer->DisposeObject();
    if (entry.layer) GetScene().Destroy(&entry.layer->gameObject());
  }
  // Forgotten without raising OnChangeTopLayer; listeners hear of the next top layer at a later
  // check.
  m_TopLayer.Reset();
  m_UnloadAfterDestroys = true;
  if (onCleared) onCleared();
}

void GameManager::PopAllExcept(const std::vector<std::type_index>& keep) {
  // The loop walks a copy because Pop changes the registry. Each Pop may announce a new top layer
  // that this same loop closes next.
  for (const LayerRegistry::Entry& entry : m_Dic.Entries()) {
    const bool kept = std::find(keep.begin(), keep.end(), entry.type) != keep.end() ||
                      entry.typeName == kBUSY_OVERLAY_TYPE;
    if (!kept) Pop(entry.type);
  }
}

void GameManager::DestroySLayer(SLayer* layer) {
  if (!layer) return;
  engine::Ref<SLayer> target = layer;
  layer->DisposeObject();
  if (target) GetScene().DestroyImmediate(target.Get());
}

void GameManager::Awake() {
  // Closed layers are destroyed at the end of the frame: only then are the pictures they
  // alone held unused.
  m_DestroysFlushed = GetScene().OnDestroysFlushed().Subscribe([this] {
    // Runs only when a layer was closed since the last flush.
    if (m_UnloadAfterDestroys) engine::Resources::Shared().UnloadUnused();
    m_UnloadAfterDestroys = false;
  });
}

void GameManager::Update() {
  OnFrame(GetScene().GetTime().DeltaTime());
}

void GameManager::OnFrame(float deltaTime) {
  m_Tick += deltaTime;
  m_PlayTime += deltaTime;
  // Frame time already added to m_Tick while unfocused; OnFocusChanged subtracts it from the time
  // away.
  if (m_PauseTime) m_FrameTimeSincePause += deltaTime;
  SpawnTouchEffects();
  RouteBackKey();
}

void GameManager::SpawnTouchEffects() {
  if (!m_TouchParticleType) return;
  UtilManager* util = UtilManager::Instance();
  for (const engine::Touch& touch : GetScene().GetInput().Touches()) {
    if (touch.phase != engine::TouchPhase::Ended) continue;
    const engine::Vec3 at =
        util->ClampPositionWithScreenSize(util->ScreenToWorldPoint(touch.position));
    SObject* effect = PoolManager::Instance()->Pop(*m_TouchParticleType, nullptr);
    if (!effect) return;
    effect->CacheTransform().localPosition = {at.x, at.y, 0};
    effect->Show();
  }
}

void GameManager::RouteBackKey() {
  if (!GetScene().GetInput().BackKeyDown()) return;
  SLayer* busy = m_Dic.FindByName(kBUSY_OVERLAY_TYPE);
  // The key press is swallowed, not kept for when the overlay goes.
  if (busy && busy->CacheGameObject().ActiveSelf()) return;
  SLayer* target = EscapeTarget();
  // A target that declines the key also ends its route; the next popup or layer is not asked.
  if (target && target->IsEscapeEvent) target->OnEscapeEvent();
}

SLayer* GameManager::EscapeTarget() {
  // Drops destroyed popups from the front only; those further back go once they get there.
  while (!m_EscapePopupQueue.empty() && !m_EscapePopupQueue.front()) {
    m_EscapePopupQueue.pop_front();
  }
  return m_EscapePopupQueue.empty() ? GetTopLayer() : m_EscapePopupQueue.front().Get();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  OnFocusChanged(hasFocus);
}

void GameManager::OnFocusChanged(bool hasFocus) {
  const double now = GetScene().GetTime().RealtimeSinceStartup();
  if (!hasFocus) {
    m_PauseTime = now;
    m_FrameTimeSincePause = 0;
  } else if (m_PauseTime) {
    // Frames may run while unfocused (desktop): count the time away once.
    const double away = now - *m_PauseTime - m_FrameTimeSincePause;
    // Focus lost at 100 s and regained at 130 s with 4 s of frames between adds 26, so the tick
    // gains 30 in all. The floor of 0 keeps it from running backwards when frames counted more
    // than real time. Play time gets no such addition.
    m_Tick += std::max(0.0, away);
    // A second focus gain without a loss between adds nothing.
    m_PauseTime.reset();
  }
  OnApplicationFocusEvent.Raise(hasFocus);
}

void GameManager::DisposeObject() {
  // Both events are static, so their subscribers would otherwise outlast this object.
  OnApplicationFocusEvent.Clear();
  OnChangeTopLayer.Clear();
  SingletonGameObject<GameManager>::DisposeObject();
}

}  // namespace Quillmark
