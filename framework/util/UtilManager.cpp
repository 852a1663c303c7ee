/*
 * Shared helpers for touch picking, canvas arithmetic, time windows, chance draws, links, support
 * mail and device calls. Most of them compute from their arguments and from what the scene,
 * GameManager or the engine reports at the time of the call. Opening a link is the one operation
 * here that leaves state in the object: a callback and a focus subscription that wait for the
 * application to regain focus. Support mail passes an address check, then a builder that escapes
 * subject and body, then the device.
 */
#include "framework/util/UtilManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/media/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/util/Random.h"
#include "framework/resources/EncryptManager.h"
#include "framework/screens/GameManager.h"
#include "ui/UICamera.h"
#include "ui/UIPanel.h"
#include "ui/UIScrollView.h"

namespace Quillmark {
namespace {

constexpr std::string_view kDashes = "-------------------------------------";  // 37

std::tm LocalDate(int64_t epochMilliseconds) {
  // Rounds down where integer division would round towards zero, so times before 1970 land in the
  // right second: -1 ms becomes second -1, not 0.
  const std::time_t seconds =
      static_cast<std::time_t>(std::floor(static_cast<double>(epochMilliseconds) / 1000.0));
  std::tm date{};
  localtime_r(&seconds, &date);
  return date;
}

}  // namespace

std::vector<engine::GameObject*> UtilManager::TouchHits(const ui::UICamera* camera) const {
  std::vector<engine::GameObject*> hits;
  if (!camera) return hits;
  const engine::Input& input = camera->GetScene().GetInput();
  if (input.TouchCount() == 0) return hits;
  // The raycast's order is kept, because the single-object lookup takes the front entry and the
  // typed lookup takes the first match.
  for (const ui::UICamera::Hit& hit : camera->Raycast(input.GetTouch(0).position)) {
    hits.push_back(&hit.collider->gameObject());
  }
  return hits;
}

engine::GameObject* UtilManager::GetTouchObject(const ui::UICamera* camera) const {
  const std::vector<engine::GameObject*> hits = TouchHits(camera);
  return hits.empty() ? nullptr : hits.front();
}

engine::GameObject* UtilManager::GetTouchObject(const ui::UICamera* camera,
                                                std::string_view tag) const {
  engine::GameObject* hit = GetTouchObject(camera);
  // Only the front hit is compared, so a tagged object later in the hit list is not found.
  return hit && hit->CompareTag(std::string(tag)) ? hit : nullptr;
}

engine::Vec3 UtilManager::ScreenToWorldPoint(engine::Vec2 screenPosition) const {
  engine::Transform* root = GameManager::Instance()->GetUIRoot();
  engine::Scene* scene = engine::Scene::Active();
  const ui::UICamera* camera = scene ? ui::UICamera::Main(*scene) : nullptr;
  // Without an active scene or a main UI camera the screen point goes on unmapped.
  const engine::Vec2 world = camera ? camera->Mapping().ToWorld(screenPosition) : screenPosition;
  // A missing root or a zero scale counts as 1, which keeps the division below defined.
  const float scale = root && root->localScale.x != 0 ? root->localScale.x : 1;
  return {world.x / scale, world.y / scale, 0};
}

engine::Vec3 UtilManager::ClampPositionWithScreenSize(engine::Vec3 position) const {
  // The canvas is centred on 0, so 720 x 1560 limits x to -360..360 and y to -780..780.
  const engine::Vec2 half = ScreenMaxSize * 0.5f;
  return {std::clamp(position.x, -half.x, half.x), std::clamp(position.y, -half.y, half.y),
          position.z};
}

engine::Vec2 UtilManager::InputPosToUIPos(engine::Vec2 screenPosition) const {
  const GameManager* game = GameManager::Instance();
  const engine::Vec2 g = game->GameScreenSize();
  const engine::Vec2 r = game->Ratio();
  const engine::Vec2 d = game->DeviceScreenSize();
  const auto axis = [](float position, float device, float design, float ratio) {
    // The position becomes a fraction of the device length, held to 0..1, and is then spread over
    // the stretched design length. With device 1080, design 720 and ratio 1, position 540 gives 0
    // and 1080 gives 360. An unknown device size gives the lower edge, here -360.
    const float c = device > 0 ? std::clamp(position / device, 0.0f, 1.0f) : 0.0f;
    return design * ratio * c - design * ratio / 2;
  };
  return {axis(screenPosition.x, d.x, g.x, r.x), axis(screenPosition.y, d.y, g.y, r.y)};
}

engine::Vec3 UtilManager::GetObjectPosition(const engine::GameObject& object) const {
  engine::Vec3 sum;
  // Stops at the object without a parent, whose own position is left out; a root object therefore
  // gives zero. Scale and rotation of the ancestors are not applied, so this is a plain sum and
  // not a world position.
  for (const engine::GameObject* o = &object; o && o->Parent(); o = o->Parent()) {
    sum = sum + o->transform().localPosition;
  }
  return sum;
}

float UtilManager::GetFirstObjectPositionX(float cellWidth, int count) const {
  // Three cells of 100 start at -100 and continue at 0 and 100; a single cell sits at 0.
  return -(static_cast<float>(count) - 1) / 2 * cellWidth;
}

float UtilManager::GetFirstObjectPositionY(float cellHeight, int count) const {
  // The sign is opposite to the row's: three cells of 100 start at 100, and the following ones
  // must step by -100 to stay centred.
  return (static_cast<float>(count) - 1) / 2 * cellHeight;
}

engine::Vec2 UtilManager::FixedToMaxSize(float maxWidth, float maxHeight, float width,
                                         float height) const {
  if (width <= maxWidth && height <= maxHeight) return {width, height};
  // The smaller ratio makes both sides fit and keeps the proportions: 200 x 100 into 100 x 100
  // scales by 0.5 to 100 x 50. Sizes that already fit have returned above, so nothing is enlarged.
  const float scale = std::min(maxWidth / width, maxHeight / height);
  return {width * scale, height * scale};
}

void UtilManager::CalculateScrollArea(ui::UIScrollView& scrollView) const {
  ui::UIPanel* panel = scrollView.Panel();
  if (!panel) return;
  engine::Vec2 size = panel->ClipSize();
  // Works from the panel's present clip size, so a repeated call stretches it again: at a ratio of
  // 1.2, 500 becomes 600 and then 720.
  size.y *= GameManager::Instance()->Ratio().y;
  panel->SetClipSize(size);
}

engine::AnimationState* UtilManager::GetAnimationState(const engine::Animation& animation,
                                                       int index) const {
  return animation.GetStateAt(index);
}

engine::AnimationState* UtilManager::GetAnimationState(const engine::Animation& animation,
                                                       const std::string& name) const {
  return animation.GetState(name);
}

bool UtilManager::IsValidTime(int64_t start, int64_t now, int64_t end) const {
  // Two zeros mean no time limit. A single zero is an ordinary bound, so an end of 0 with a later
  // start gives false.
  if (start == 0 && end == 0) return true;
  return start <= now && now <= end;
}

bool UtilManager::IsDifferentDay(int64_t now, int64_t other) const {
  if (other == 0) return true;
  const std::tm a = LocalDate(now);
  const std::tm b = LocalDate(other);
  // Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later differ, while
  // 00:01 and 23:59 of one date do not.
  return a.tm_year != b.tm_year || a.tm_mon != b.tm_mon || a.tm_mday != b.tm_mday;
}

double UtilManager::GetRemainTime(int64_t now, int64_t other) const {
  return static_cast<double>(other - now) / 1000.0;
}

bool UtilManager::CheckRandom(int32_t min, int32_t max, int32_t rate) const {
  if (min >= max) return false;
  // The + 1 brings max itself into the draw. With min 1, max 100 and rate 30, the draws 1 to 30
  // succeed, which is 30 in 100.
  return rate >= engine::Random::Shared().Range(min, max + 1);
}

bool UtilManager::CheckRandom(float min, float max, float rate) const {
  if (min >= max) return false;
  return rate >= engine::Random::Shared().Range(min, max + 1);
}

void UtilManager::OpenURL(std::string_view address, std::function<void()> onReturn) {
  // Stored before the address is opened, so a focus change during that call already finds it. An
  // empty callback also cancels one still waiting, since the earlier subscription then has nothing
  // to run.
  m_OpenURLCallback = std::move(onReturn);
  // Subscribes again each time: disposing the registry drops its subscribers, and the old
  // token cannot tell.
  if (m_OpenURLCallback) {
    m_FocusSubscription = GameManager::OnApplicationFocusEvent.Subscribe([this](bool hasFocus) {
      // Losing focus to the opened page also raises this event; only the return counts.
      if (!hasFocus) return;
      m_FocusSubscription.Disconnect();
      // The member is emptied before the call, so a callback that opens another link can store its
      // own callback without having it wiped afterwards.
      if (auto callback = std::exchange(m_OpenURLCallback, {})) callback();
    });
  }
  engine::Device::OpenURL(address);
}

bool UtilManager::IsPlainMailAddress(std::string_view address) {
  const size_t at = address.find('@');
  // Needs exactly one "@" with something on both sides: "@b", "a@" and "a@b@c" all fail.
  if (address.empty() || at == std::string_view::npos || at == 0 || at + 1 == address.size() ||
      address.find('@', at + 1) != std::string_view::npos) {
    return false;
  }
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Besides spaces and control characters, this rules out what has a meaning in a mailto link:
    // "?" starts the headers, "&" separates them, "," separates recipients, "%" starts an escape
    // and "#" a fragment.
    return u <= 0x20 || u == 0x7F || c == '?' || c == '&' || c == '%' || c == ',' || c == '#';
  });
}

std::string UtilManager::BuildMailAddress(std::string_view address, std::string_view subject,
                                          std::string_view body, std::string_view userId,
                                          std::string_view loginTypeName, int32_t bundleVersion) {
  // The text is assembled unescaped and escaped once as a whole at the end; escaping a piece
  // earlier would turn its "%" into "%25". The address goes in as given, so callers must have it
  // checked first.
  std::string text = "<br>\n" + std::string(kDashes);
  const auto line = [&text](std::string_view label, std::string_view value) {
    text += "<br>\n";
    text += label;
    text += value;
  };
  line("ID : ", userId);
  line("DEVICE MODEL : ", engine::Device::Model());
  line("VERSION : ", engine::Device::ApplicationVersion());
  line("BUNDLE VERSION : ", std::to_string(bundleVersion));
  line("PLATFORM : ", engine::Device::Platform());
  line("LOGIN : ", loginTypeName);
  text += "<br>\n" + std::string(kDashes) + "<br>\n";
  text += body;
  return "mailto:" + std::string(address) + "?subject=" + EscapeURL(subject) +
         "&body=" + EscapeURL(text);
}

bool UtilManager::SendToMail(std::string_view address, std::string_view subject,
                             std::string_view body, std::string_view userId,
                             std::string_view loginTypeName, int32_t bundleVersion) {
  if (!IsPlainMailAddress(address)) {
    engine::Log::Error("UtilManager: refused support mail address");
    return false;
  }
  // False can therefore mean a refused address, which is logged, or a device that did not open the
  // link.
  return engine::Device::OpenURL(
      BuildMailAddress(address, subject, body, userId, loginTypeName, bundleVersion));
}

std::string UtilManager::EscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // These characters stand for themselves in a URL. The rest are escaped byte by byte, so one
    // UTF-8 character can give several escapes: C3 A9 becomes "%C3%A9".
    if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else if (c == ' ') {
      out += "%20";
    } else {
      out += '%';
      // High half first: a line break, 0x0A, gives 0 and then A.
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

std::string UtilManager::GetClipboard() const {
  return engine::Device::Clipboard();
}

void UtilManager::SetClipboard(std::string text) const {
  engine::Device::SetClipboard(std::move(text));
}

void UtilManager::Vibrator() const {
  engine::Device::Vibrate();
}

void UtilManager::KillApp() const {
  engine::Device::Quit();
}

std::string UtilManager::GetNewGuid() const {
  std::random_device device;
  std::array<uint8_t, 16> bytes{};
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(device());
  std::string text = EncryptManager::EncodeBase64(bytes);
  // Slashes are dropped, not replaced, so the length varies from one result to the next and
  // callers must not rely on a fixed one.
  std::erase(text, '/');
  return text;
}

std::optional<std::string> UtilManager::ScreenShot(const engine::Renderer& renderer) const {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // The name comes from the clock alone, so two captures within the same millisecond share it.
  const std::string name = std::to_string(now.count()) + ".png";
  if (!engine::Files::WriteBytes(name, renderer.Capture().EncodePng())) return std::nullopt;
  return name;
}

}  // namespace Quillmark
