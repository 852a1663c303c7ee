#pragma once

#include <any>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/util/Enum.h"
#include "framework/core/SLayer.h"
#include "framework/core/Singleton.h"
#include "framework/core/TypeName.h"
#include "framework/fit/ScreenFit.h"
#include "framework/screens/LayerRegistry.h"

namespace Quillmark {

// The screen registry and the framework's per-frame clock. Keeps at most one open layer
// per layer class, routes the back key, spawns the touch effect and keeps the tick and
// play-time clocks and the screen-fit numbers.
class GameManager : public SingletonGameObject<GameManager> {
 public:
  // The busy overlay: while it is shown the back key is ignored.
  static constexpr const char* kBUSY_OVERLAY_TYPE = "UINetworkProgress";
  static constexpr float kMAXRate = ScreenFit::kMAXRate;

  // Raised on every change of application focus, with the new focus state.
  inline static engine::Event<bool> OnApplicationFocusEvent;
  // Raised when the top layer changes (with none when no layer qualifies).
  inline static engine::Event<SLayer*> OnChangeTopLayer;

  // Frame rate 60, screen never sleeps, the UI root by tag, the screen-fit numbers.
  void Initialization(std::string_view rootTag, float width, float height,
                      ScreenOrientation orientation);
  template <engine::NamedEnum Tag>
  void Initialization(Tag rootTag, float width, float height, ScreenOrientation orientation) {
    Initialization(engine::EnumName(rootTag), width, height, orientation);
  }
  void InitUIRootTag(std::string_view tag);
  void InitDefaultScreenSize(float width, float height, ScreenOrientation orientation);
  // The pooled class spawned where a touch ends; none turns the effect off.
  template <typename T>
  void SetTouchEffectType() {
    m_TouchParticleType = std::type_index(typeid(T));
  }
  void ClearTouchEffectType() { m_TouchParticleType.reset(); }

  // Opens a T from the template at `path` under `parent` (none: the UI root) unless a T
  // is open. The dispose callback runs when the layer is closed.
  template <typename T>
  void Push(std::string_view path, std::function<void()> onDispose = {},
            engine::Transform* parent = nullptr) {
    SLayer* layer = Open(typeid(T), FullTypeName<T>(), path, parent);
    if (!layer) return;
    layer->SetDisposeCallback(std::move(onDispose));
    CheckTopLayer();
  }
  // Opens a T under the UI root and hands its T component to the callback.
  template <typename T>
  void Push(std::function<void(T*)> onCreated, std::string_view path) {
    SLayer* layer = Open(typeid(T), FullTypeName<T>(), path, nullptr);
    if (!layer) return;
    if (onCreated) onCreated(layer->CacheGameObject().template GetComponent<T>());
    CheckTopLayer();
  }

  template <typename T>
  void Pop() {
    Pop(std::type_index(typeid(T)));
  }
  void Pop(std::type_index type);
  void Pop(SLayer* layer);

  // DisposeObject on each element in order, then empties the list.
  template <typename T>
  static void DisposeObjectList(std::vector<T*>& list) {
    for (T* item : list) {
      if (item) item->DisposeObject();
    }
    list.clear();
  }

  // The registry's own object shows and hides as any object does.
  using SingletonGameObject<GameManager>::Show;
  using SingletonGameObject<GameManager>::Hide;
  template <typename T>
  void Show() {
    if (SLayer* layer = Registered<T>()) layer->Show();
  }
  template <typename T>
  void Hide() {
    if (SLayer* layer = Registered<T>()) layer->Hide();
  }
  template <typename T>
  void Notify(const EnumMessage& message) {
    if (SLayer* layer = Registered<T>()) layer->Notify(message);
  }
  template <typename T>
  bool CheckResult(const EnumMessage& message) {
    SLayer* layer = Registered<T>();
    return layer && layer->CheckResult(message);
  }
  template <typename T>
  void SendObject(const EnumMessage& message, const std::any& object) {
    if (SLayer* layer = Registered<T>()) layer->ReceiveObject(message, object);
  }
  // Registered and its own object active (the parents' flags do not count).
  template <typename T>
  bool IsActive() const {
    SLayer* layer = Registered<T>();
    return layer && layer->CacheGameObject().ActiveSelf();
  }
  template <typename T>
  bool HasKey() const {
    return m_Dic.Contains(typeid(T));
  }
  template <typename T>
  T* GetObject() const {
    SLayer* layer = Registered<T>();
    return layer ? layer->CacheGameObject().template GetComponent<T>() : nullptr;
  }
  template <typename T>
  bool TryGetObject(T*& found) const {
    found = GetObject<T>();
    return found != nullptr;
  }
  template <typename T>
  bool IsTop() const {
    SLayer* top = GetTopLayer();
    return top && m_Dic.TypeOf(top) == std::type_index(typeid(T));
  }

  // The open layer of the class with that full type name: how lower floors reach screens
  // they cannot name.
  SLayer* GetLayer(const std::string& typeName) const { return m_Dic.FindByName(typeName); }
  bool IsActive(const std::string& typeName) const {
    SLayer* layer = GetLayer(typeName);
    return layer && layer->CacheGameObject().ActiveSelf();
  }

  // The active, top-checkable layer of greatest depth; the first met wins a tie.
  SLayer* GetTopLayer() const;
  // Raises OnChangeTopLayer when someone listens and the top layer changed.
  void CheckTopLayer();

  // The popups now shown, oldest first: the back key goes to the oldest.
  void AddPopup(SLayer* layer);
  void RemovePopup(SLayer* layer);
  bool IsActivePopup() const;
  std::vector<SLayer*> ShownPopups() const;
  // The registered layers in enumeration order.
  std::vector<LayerRegistry::Entry> RegisteredLayers() const { return m_Dic.Entries(); }

  double GetTick() const { return m_Tick; }
  void ClearTick() { m_Tick = 0; }
  float GetPlayTime() const { return m_PlayTime; }
  void ClearPlayTime() { m_PlayTime = 0; }
  engine::Transform* GetUIRoot() const { return m_TransUIRoot.Get(); }

  void NotifyAll(const EnumMessage& message);
  // Closes every registered layer, then calls the callback.
  void Clear(const std::function<void()>& onCleared);
  // Closes every registered layer whose class is not kept (the busy overlay is always kept),
  // in the registry's order.
  void PopAllExcept(const std::vector<std::type_index>& keep);
  // Disposes the layer and destroys the layer component at once.
  void DestroySLayer(SLayer* layer);

  engine::Vec2 Ratio() const { return m_Fit.Ratio; }
  engine::Vec2 FixPixel() const { return m_Fit.FixPixel; }
  engine::Vec2 DeviceScreenSize() const { return m_DeviceScreenSize; }
  engine::Vec2 GameScreenSize() const { return m_GameScreenSize; }
  ScreenOrientation GetScreenOrientation() const { return m_ScreenOrientation; }

  // One frame: clocks, touch effects, back key.
  void OnFrame(float deltaTime);
  void OnFocusChanged(bool hasFocus);

  void DisposeObject() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  template <typename T>
  SLayer* Registered() const {
    return m_Dic.Find(typeid(T));
  }
  SLayer* Open(std::type_index type, std::string typeName, std::string_view path,
               engine::Transform* parent);
  void SpawnTouchEffects();
  void RouteBackKey();
  SLayer* EscapeTarget();

  std::deque<engine::Ref<SLayer>> m_EscapePopupQueue;
  engine::Ref<SLayer> m_TopLayer;
  LayerRegistry m_Dic;
  engine::Ref<engine::Transform> m_TransUIRoot;
  double m_Tick = 0;  // seconds; a float would drift by seconds within an hour
  float m_PlayTime = 0;
  // Real time at the last focus loss, and the frame time counted since then.
  std::optional<double> m_PauseTime;
  double m_FrameTimeSincePause = 0;
  std::optional<std::type_index> m_TouchParticleType;
  bool m_UnloadAfterDestroys = false;  // a layer closed: free its pictures once destroyed
  engine::Connection m_DestroysFlushed;
  ScreenOrientation m_ScreenOrientation = ScreenOrientation::Portrait;
  ScreenFit m_Fit;
  engine::Vec2 m_DeviceScreenSize;
  engine::Vec2 m_GameScreenSize;
};

}  // namespace Quillmark
