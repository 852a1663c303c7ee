#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/json/Record.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"
#include "framework/resources/ResourceManager.h"

namespace engine {
class Animation;
class AnimationState;
class Renderer;
}  // namespace engine

namespace ui {
class UICamera;
class UIScrollView;
}  // namespace ui

namespace Quillmark {

// Operations the whole system shares: record arrays, tagged objects, touch positions,
// layout numbers, time windows, chance, addresses and the support mail.
class UtilManager : public SingletonObject<UtilManager> {
 public:
  // The largest design canvas: 1560 = 1280 x 1.21875.
  engine::Vec2 ScreenMaxSize{720, 1560};

  // Record arrays: a JSON array of objects, one record each; anything else gives no rows.
  template <engine::Record T>
  std::vector<T> ParseToJsonData(std::string_view json) const {
    return engine::RecordArrayFromText<T>(json);
  }
  template <engine::Record T, engine::NamedEnum Bundle>
  std::vector<T> ParseToBundleJson(Bundle bundle, std::string_view path) const {
    return ParseTextOrEmpty<T>(ResourceManager::Instance()->LoadBundleJson(bundle, path));
  }
  template <engine::Record T>
  std::vector<T> ParseToResourceJson(std::string_view path) const {
    return ParseTextOrEmpty<T>(ResourceManager::Instance()->LoadResourceJson(path));
  }
  // Reads the bundle's text asset directly, whatever the sheet mode.
  template <engine::Record T, engine::NamedEnum Bundle>
  std::vector<T> ParseToBundleData(Bundle bundle, std::string_view path,
                                   std::string_view extension) const {
    auto text = ResourceManager::Instance()->LoadBundle<std::string>(bundle, path, extension);
    return text ? ParseTextOrEmpty<T>(*text) : std::vector<T>{};
  }
  template <engine::Record T>
  void ParseToData(std::string_view textAsset, std::vector<T>& list) const {
    for (T& row : ParseToJsonData<T>(textAsset)) list.push_back(std::move(row));
  }

  // The T on the object carrying the tag; none when no object carries it.
  template <typename T>
  T* FindObject(std::string_view tag) const {
    engine::Scene* scene = engine::Scene::Active();
    engine::GameObject* tagged = scene ? scene->FindWithTag(std::string(tag)) : nullptr;
    if (!tagged) return nullptr;
    if constexpr (std::is_same_v<T, engine::Transform>) {
      return &tagged->transform();
    } else {
      return tagged->GetComponent<T>();
    }
  }
  template <typename T, engine::NamedEnum Tag>
  T* FindObject(Tag tag) const {
    return FindObject<T>(engine::EnumName(tag));
  }

  // The object of the first collider under this frame's first touch, seen by the camera;
  // none without a touch or a hit. With a tag: none unless the hit object carries it.
  engine::GameObject* GetTouchObject(const ui::UICamera* camera) const;
  engine::GameObject* GetTouchObject(const ui::UICamera* camera, std::string_view tag) const;
  // The first hit under the touch that carries a T.
  template <typename T>
  T* GetTouchObject(const ui::UICamera* camera) const {
    for (engine::GameObject* hit : TouchHits(camera)) {
      if (T* found = hit->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // A screen point in UI space: the UI camera's world point over the UI root's x scale.
  engine::Vec3 ScreenToWorldPoint(engine::Vec2 screenPosition) const;
  engine::Vec3 ClampPositionWithScreenSize(engine::Vec3 position) const;
  // A screen point mapped onto the stretched canvas, the centre being 0.
  engine::Vec2 InputPosToUIPos(engine::Vec2 screenPosition) const;
  // The sum of the local positions of the object and its ancestors, the topmost excluded.
  engine::Vec3 GetObjectPosition(const engine::GameObject& object) const;
  // Where the first of `count` cells goes so that the row (column) is centred.
  float GetFirstObjectPositionX(float cellWidth, int count) const;
  float GetFirstObjectPositionY(float cellHeight, int count) const;
  engine::Vec2 FixedToMaxSize(float maxWidth, float maxHeight, float width, float height) const;
  // Stretches the clip height of the scroll view's panel by the vertical ratio.
  void CalculateScrollArea(ui::UIScrollView& scrollView) const;
  // The index-th state (from 1), or the state of that name; none when absent.
  engine::AnimationState* GetAnimationState(const engine::Animation& animation, int index) const;
  engine::AnimationState* GetAnimationState(const engine::Animation& animation,
                                            const std::string& name) const;

  // Times are milliseconds since 1970-01-01 UTC.
  bool IsValidTime(int64_t start, int64_t now, int64_t end) const;
  // Whether the two times fall on different local calendar days; true when other is 0.
  bool IsDifferentDay(int64_t now, int64_t other) const;
  // Seconds from now to other.
  double GetRemainTime(int64_t now, int64_t other) const;

  // rate >= a draw from min to max inclusive; false when min >= max.
  bool CheckRandom(int32_t min, int32_t max, int32_t rate) const;
  bool CheckRandom(float min, float max, float rate) const;

  // Opens an http, https or mailto address; the callback runs once on the next regain
  // of focus (the latest callback wins).
  void OpenURL(std::string_view address, std::function<void()> onReturn = {});
  // Opens the support mail: the device block, then the caller's body. Refused (logged)
  // unless the address is one plain address.
  bool SendToMail(std::string_view address, std::string_view subject, std::string_view body,
                  std::string_view userId, std::string_view loginTypeName, int32_t bundleVersion);
  static std::string BuildMailAddress(std::string_view address, std::string_view subject,
                                      std::string_view body, std::string_view userId,
                                      std::string_view loginTypeName, int32_t bundleVersion);
  static bool IsPlainMailAddress(std::string_view address);
  // URL escaping with spaces as "%20".
  static std::string EscapeURL(std::string_view text);

  std::string GetClipboard() const;
  void SetClipboard(std::string text) const;
  void Vibrator() const;
  void KillApp() const;
  // 16 random bytes in Base64 with every "/" removed.
  std::string GetNewGuid() const;
  // Saves the last drawn frame to the data folder as "<UTC epoch milliseconds>.png";
  // the file name, or none when it cannot be written.
  std::optional<std::string> ScreenShot(const engine::Renderer& renderer) const;

 private:
  template <engine::Record T>
  std::vector<T> ParseTextOrEmpty(const std::optional<std::string>& text) const {
    return text && !text->empty() ? ParseToJsonData<T>(*text) : std::vector<T>{};
  }
  std::vector<engine::GameObject*> TouchHits(const ui::UICamera* camera) const;

  std::function<void()> m_OpenURLCallback;
  engine::Connection m_FocusSubscription;
};

}  // namespace Quillmark
