/*
 * Sets up the scene that the story tests share and the helpers that feed and tap it. SetUp
 * registers the component types, creates the fake picture layers and the real talk box, and
 * finally links them to the interpreter, which reaches its layers through those links. After that
 * a test loads rows, plays them and reads the shown line from the talk box's label.
 */
#include "tests/story/StoryTestKit.h"

#include "engine/util/Random.h"
#include "story/RegisterStoryComponents.h"
#include "ui/RegisterUiComponents.h"

namespace storytest {

void StoryFixture::SetUp() {
  ui::RegisterUiComponents();
  RegisterStoryComponents();
  // A fixed seed makes random choices repeat from run to run; TearDown sets another one.
  engine::Random::Shared().Seed(7);
  story = TestStory::Instance();
  background = AddLayer<FakeBackground>("Background");
  character = AddLayer<FakeCharacter>("Character");
  illust = AddLayer<FakeIllust>("Illust");
  screen = AddLayer<FakeScreenEffect>("ScreenEffect");
  select = AddLayer<FakeSelect>("Select");
  // The talk box with its one label, linked as its template links it.
  engine::Json talkBox = engine::Json::parse(R"({
    "name": "UIScript",
    "children": [
      { "name": "Label", "components": [ { "type": "UILabel" } ] },
      { "name": "Name", "children": [ { "name": "Label", "components": [ { "type": "UILabel" } ] } ] },
      { "name": "Balloon", "children": [
          { "name": "BG", "components": [ { "type": "UISprite" } ] },
          { "name": "Name", "components": [ { "type": "UILabel" } ] },
          { "name": "Text", "components": [ { "type": "UILabel" } ] } ] } ],
    "components": [ { "type": "UIScript",
                      "fields": { "m_LabelOfTalkBoxScript": "Label",
                                  "m_LabelOfNoneTalkBoxScript": "Label",
                                  "m_RootOfName": "Name", "m_LabelOfName": "Name/Label",
                                  "m_RootOfScheduleScript": "Balloon",
                                  "m_SpriteScheduleScriptBG": "Balloon/BG",
                                  "m_TransOfScheduleName": "Balloon/Name",
                                  "m_LabelOfScheduleScriptName": "Balloon/Name",
                                  "m_LabelOfScheduleScript": "Balloon/Text" } } ] })");
  engine::GameObject* object = engine::Templates::InstantiateJson(talkBox, nullptr);
  script = object->GetComponent<UIScript>();
  script->Initialization();
  script->Hide();
  // Both line labels of the talk box are linked to this one object, so a test finds the text here
  // whichever of the two a row's TYPE selects.
  scriptLabel = object->Find("Label")->GetComponent<ui::UILabel>();

  Quillmark::VNLayers& links = story->LayerLinks();
  links.m_Background = background;
  links.m_Character = character;
  links.m_Illust = illust;
  links.m_ScreenEffect = screen;
  links.m_Script = script;
  links.m_Select = select;
}

void StoryFixture::Load(std::string_view scriptJson, std::string_view selectJson) {
  // Both lists are set on every load, so options from an earlier script don't linger when none are
  // passed.
  story->SetEpisodeData(ParseStoryScript(scriptJson));
  story->SetSelectData(ParseSelectList(selectJson));
}

void StoryFixture::TapUntilIndex(int32_t index, int maxTaps) {
  // Doesn't tap at all if the row is already current; the limit keeps a stuck story from looping
  // forever.
  for (int i = 0; i < maxTaps && story->GetCurrentIndex() != index; ++i) Tap();
  // A fatal failure leaves only this helper; the calling test carries on after it.
  ASSERT_EQ(story->GetCurrentIndex(), index);
}

std::string StoryFixture::ShownLine() {
  return ui::StripMarkup(scriptLabel->Text());
}

}  // namespace storytest
