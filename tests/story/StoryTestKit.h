#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/templates/Templates.h"
#include "engine/util/Random.h"
#include "framework/core/EnumExtension.h"
#include "story/interpreter/VNScriptManager.h"
#include "story/records/StoryScriptFile.h"
#include "story/talk/UIScript.h"
#include "tests/support/Harness.h"

namespace storytest {

// A layer direction as the story layers play one: a duration of 0 ends at once, a
// positive one after that much frame time, -1 only on a tap.
class FakeDirection {
 public:
  void Start(Quillmark::UIBaseVNLayer& layer, float duration,
             Quillmark::UIBaseVNLayer::EndCallback end) {
    layer.UpdateEndCallback(std::move(end));
    m_Remaining = duration;
    ++started;
    if (duration == 0) return Finish(layer);
    layer.SetEnableDirection(true);
  }
  void Step(Quillmark::UIBaseVNLayer& layer, float deltaTime) {
    if (!layer.EnableDirection() || m_Remaining < 0) return;
    m_Remaining -= deltaTime;
    if (m_Remaining <= 0) Finish(layer);
  }
  void Finish(Quillmark::UIBaseVNLayer& layer) {
    layer.SetEnableDirection(false);
    layer.ExecuteEndCallback();
  }
  int started = 0;

 private:
  float m_Remaining = 0;
};

template <typename Base>
class FakeLayer : public Base {
 public:
  void DisposeObject() override {}
  void FinishDirection() override {
    ++finished;
    direction.Finish(*this);
  }
  FakeDirection direction;
  int finished = 0;

 protected:
  void Update() override { direction.Step(*this, this->GetScene().GetTime().DeltaTime()); }
};

class FakeBackground : public FakeLayer<Quillmark::UIBaseBackground> {
 public:
  void UpdateUI(VNBackgroundData& data, EndCallback end) override {
    Show();
    durations.push_back(data.DURATION);
    images.push_back(data.IMAGE_NAME);
    callbacks.push_back(end);
    direction.Start(*this, data.IMAGE_NAME.empty() ? 0 : data.DURATION, std::move(end));
  }
  std::vector<float> durations;
  std::vector<std::string> images;
  std::vector<EndCallback> callbacks;
};

class FakeCharacter : public FakeLayer<Quillmark::UIBaseCharacter> {
 public:
  void UpdateUI(std::vector<VNCharacterData>& list, int32_t, EndCallback end) override {
    Show();
    float duration = 0;
    for (const VNCharacterData& c : list) duration = std::max(duration, c.DURATION);
    direction.Start(*this, duration, std::move(end));
  }
};

class FakeIllust : public FakeLayer<Quillmark::UIBaseIllust> {
 public:
  void UpdateUI(std::vector<VNIllustData>& list, EndCallback end) override {
    Show();
    float duration = 0;
    for (const VNIllustData& i : list)
      duration = i.DURATION == -1 ? -1 : std::max(duration, i.DURATION);
    direction.Start(*this, duration, std::move(end));
  }
};

class FakeScreenEffect : public FakeLayer<Quillmark::UIBaseScreenEffect> {
 public:
  void UpdateUI(VNScreenData& data) override {
    Show();
    direction.Start(*this, data.DURATION, {});
  }
};

// A choice layer that shows its options and waits to be told which one was taken.
class FakeSelect : public Quillmark::UIBaseSelect {
 public:
  void DisposeObject() override {}
  void UpdateUI(std::vector<VNSelectData> options, float timeLimit) override {
    shown.push_back(std::move(options));
    limits.push_back(timeLimit);
    SetEnableDirection(true);
    Show();
  }
  std::vector<std::vector<VNSelectData>> shown;
  std::vector<float> limits;
};

// The interpreter's one subclass in tests: English lines, recorded endings and sounds.
class TestStory : public Quillmark::VNScriptManager<TestStory> {
 public:
  using VNScriptInterpreter::LayerLinks;

  void FinishEpisode(VNStoryData::kESCAPE escape, bool giveUp) override {
    endings.emplace_back(escape, giveUp);
  }
  void UpdateApplicationFocus(bool) override {}
  std::string GetText(const VNScriptData& data) const override { return data.GetText("English"); }
  using VNScriptInterpreter::GetText;

  std::vector<std::pair<VNStoryData::kESCAPE, bool>> endings;
  std::vector<std::string> effects;
  bool ignoreTouches = false;

 protected:
  void PlayBGM(const VNSoundData&) override {}
  void PlayEffect(const VNSoundData& sound) override { effects.push_back(sound.SFX); }
  void UpdateToNext() override {}
  bool OnTouchIgnore() override { return ignoreTouches; }
  void OnChangedAuto() override {
    if (Quillmark::UIBaseScript* script = Layers().m_Script.Get()) {
      script->Notify(UIScript::kNOTIFY::ChangeEndTypingDelay);
    }
  }
};

// A scene with the interpreter, fake picture layers and the real talk box, linked as the
// story manager's set-up links them.
class StoryFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { engine::Random::Shared().Seed(1); }

  template <typename L>
  L* AddLayer(const std::string& name) {
    engine::GameObject* object = h.scene().CreateObject(name);
    L* layer = object->AddComponent<L>();
    layer->Initialization();
    layer->Hide();
    return layer;
  }
  void Load(std::string_view scriptJson, std::string_view selectJson = "[]");
  void Tap() { h.Tap(360, 400); }
  // Frames enough to type any test line to its end.
  void TypeOut(int frames = 120) { h.Step(frames); }
  // Takes the option whose caption is that row, as a tapped option button does.
  bool Choose(int32_t captionIndex) {
    select->Hide();
    return story->MoveToSelect(captionIndex,
                               Quillmark::VNScriptInterpreter::NextIndex(captionIndex));
  }
  void TapUntilIndex(int32_t index, int maxTaps = 40);
  // The line the talk box shows, without its tags.
  std::string ShownLine();

  test::Harness h;
  TestStory* story = nullptr;
  FakeBackground* background = nullptr;
  FakeCharacter* character = nullptr;
  FakeIllust* illust = nullptr;
  FakeScreenEffect* screen = nullptr;
  FakeSelect* select = nullptr;
  UIScript* script = nullptr;
  ui::UILabel* scriptLabel = nullptr;
};

}  // namespace storytest
