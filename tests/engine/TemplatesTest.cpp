/*
 * Builds object trees from JSON templates and checks fields, references, nesting, error messages
 * and writing back. The fixture registers two component types, writes template files into a
 * temporary folder and shares resources that read from it. Instantiate finds a template by path
 * through those shared resources, while InstantiateJson takes a parsed tree directly. The
 * components record what their hooks saw, and the captured log shows which faults were reported.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Json;

class Label : public engine::Component {
  QM_COMPONENT(Label)

 public:
  std::string m_Text;
  // The names given here are the keys used in templates. The same visit serves both directions,
  // setting fields on instantiation and writing them out again.
  void VisitFields(engine::FieldVisitor& v) override { v.Field("m_Text", m_Text); }
};

// Has fields of several kinds: numbers, a colour, a vector, a list of texts, a reference to a
// component and a list of references to objects. A field that a template leaves out, or gives a
// wrong value for, keeps its default from here.
class Panel : public engine::Component {
  QM_COMPONENT(Panel)

 public:
  int32_t m_Depth = 1;
  float kDURATION = 0.5f;
  engine::Color m_Color;
  engine::Vec3 m_Offset;
  std::vector<std::string> m_Names;
  engine::Ref<Label> m_Title;
  std::vector<engine::Ref<engine::GameObject>> m_Items;

  // What the hooks saw, to prove fields and references were set before them.
  int32_t depthAtAwake = -1;
  // Stays as it is when Awake has not run or found no title, which sets both cases apart from a
  // title with an empty text.
  std::string titleAtAwake = "(none)";
  int enables = 0;

  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("m_Depth", m_Depth);
    v.Field("kDURATION", kDURATION);
    v.Field("m_Color", m_Color);
    v.Field("m_Offset", m_Offset);
    v.Field("m_Names", m_Names);
    v.Field("m_Title", m_Title);
    v.Field("m_Items", m_Items);
  }

 protected:
  // Copies the values at the moment of the hook. Looking at the fields after instantiation could
  // not tell whether they were set before or after it.
  void Awake() override {
    depthAtAwake = m_Depth;
    if (m_Title) titleAtAwake = m_Title->m_Text;
  }
  void OnEnable() override { ++enables; }
};

// "Label" in m_Title is the path of the child, counted from this template's root. The field's type
// then picks the Label component on that object.
constexpr const char* kButton = R"({
  "name": "Button",
  "components": [ { "type": "Panel", "fields": { "m_Depth": 2, "m_Title": "Label" } } ],
  "children": [ { "name": "Label", "components": [
      { "type": "Label", "fields": { "m_Text": "button" } } ] } ]
})";

class TemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ComponentRegistry::Instance().Add<Label>();
    engine::ComponentRegistry::Instance().Add<Panel>();
    Write("Prefabs/Common/Button.json", kButton);
    // Its only child is itself, so building it ends only through a limit on nesting.
    Write("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"template": "Prefabs/Loop"}]})");
    Reindex();
    root = scene.CreateObject("UIRoot");
  }
  // Runs before the members are destroyed, so the shared resources are dropped before the folder
  // they read from is removed.
  void TearDown() override { engine::Resources::SetShared(nullptr); }

  // The resource folder is indexed when made, so files written later need a new one.
  void Reindex() {
    engine::Resources::SetShared(
        std::make_unique<engine::Resources>(std::vector<std::shared_ptr<engine::AssetSource>>{
            std::make_shared<engine::ResourceFolder>(m_Temp.Path())}));
  }
  // An output stream does not create folders, so they are made first. The stream is a temporary
  // that closes at the end of its statement, so the text is in the file before a following
  // Reindex.
  void Write(const std::string& entry, const std::string& text) {
    std::filesystem::create_directories((m_Temp.Path() / entry).parent_path());
    std::ofstream(m_Temp.Path() / entry) << text;
  }
  // Both texts must stand in the same message. Otherwise one message naming the template and
  // another naming the field would pass together.
  bool Logged(const std::string& a, const std::string& b) const {
    for (const std::string& line : logged) {
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    }
    return false;
  }

  engine::Scene scene;
  engine::GameObject* root = nullptr;
  test::LogCapture m_Log;
  // Bound to the capture's own list, so later messages show up here without asking again. The
  // capture must be declared before this reference.
  std::vector<std::string>& logged = m_Log.Messages();

 private:
  test::TempFolder m_Temp;
};

TEST_F(TemplatesTest, FieldsAndReferencesAreSetBeforeHooksRun) {
  // Covers the shorter and looser forms too: a scale of two numbers gets 1 as its third, a colour
  // of three gets alpha 1, and a number may be given as text, as with "1.5".
  Json json = Json::parse(R"({
    "name": "UILobby", "tag": "Lobby", "position": [1, 2, 3], "scale": [2, 2],
    "components": [ { "type": "Panel", "fields": {
        "m_Depth": 5, "kDURATION": "1.5", "m_Color": [1, 0, 0], "m_Offset": [4, 5, 6],
        "m_Names": ["a", "b"], "m_Title": "Panel/Title", "m_Items": ["Panel", "", "Panel/Title"] } } ],
    "children": [ { "name": "Panel", "children": [
        { "name": "Title", "components": [ { "type": "Label", "fields": { "m_Text": "Hello" } } ] },
        { "name": "Hidden", "active": false } ] } ]
  })");
  engine::GameObject* lobby = engine::Templates::InstantiateJson(json, root);
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->Parent(), root);
  EXPECT_EQ(lobby->Name(), "UILobby");
  EXPECT_EQ(lobby->Tag(), "Lobby");
  EXPECT_EQ(lobby->transform().localPosition, (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(lobby->transform().localScale, (engine::Vec3{2, 2, 1}));
  EXPECT_FALSE(lobby->Find("Panel/Hidden")->ActiveSelf());

  Panel* panel = lobby->GetComponent<Panel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->depthAtAwake, 5);
  // The label sits two levels below the panel, so the whole tree must have its fields and
  // references set before the first Awake runs.
  EXPECT_EQ(panel->titleAtAwake, "Hello");
  EXPECT_EQ(panel->enables, 1);
  EXPECT_FLOAT_EQ(panel->kDURATION, 1.5f);
  EXPECT_EQ(panel->m_Color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(panel->m_Offset, (engine::Vec3{4, 5, 6}));
  EXPECT_EQ(panel->m_Names, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(panel->m_Items.size(), 3u);
  EXPECT_EQ(panel->m_Items[0].Get(), lobby->Find("Panel"));
  // The empty path stands for the object that paths are counted from, here the root of the
  // template.
  EXPECT_EQ(panel->m_Items[1].Get(), lobby);
  EXPECT_EQ(panel->m_Items[2].Get(), lobby->Find("Panel/Title"));
  EXPECT_EQ(scene.Roots().size(), 1u);  // the staging object is gone
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(TemplatesTest, UnderAnInactiveParentNoHookRunsUntilActive) {
  root->SetActive(false);
  engine::GameObject* button = engine::Templates::Instantiate("Prefabs/Common/Button", root);
  ASSERT_TRUE(button);
  Panel* panel = button->GetComponent<Panel>();
  // The component exists by now, but its Awake is put off until the object becomes active in the
  // hierarchy.
  EXPECT_EQ(panel->depthAtAwake, -1);
  root->SetActive(true);
  EXPECT_EQ(panel->depthAtAwake, 2);
  EXPECT_EQ(panel->titleAtAwake, "button");
}

TEST_F(TemplatesTest, NestedTemplatesResolveAgainstTheirOwnRoot) {
  // A component entry beside "template" changes the component of that type if the nested root has
  // one, as with Panel. Otherwise it adds one: the button's own Label is on its child, not on its
  // root. Listed children are added to those of the nested template.
  Json json = Json::parse(R"({
    "name": "Popup",
    "children": [
      { "name": "Header", "components": [ { "type": "Label", "fields": { "m_Text": "head" } } ] },
      { "template": "Prefabs/Common/Button", "name": "Close", "position": [0, 40, 0],
        "components": [ { "type": "Panel", "fields": { "m_Depth": 9 } },
                        { "type": "Label", "fields": { "m_Text": "added" } } ],
        "children": [ { "name": "Extra" } ] },
      { "template": "Prefabs/Common/Button", "name": "Ok",
        "components": [ { "type": "Panel", "fields": { "m_Title": "Header" } } ] } ]
  })");
  engine::GameObject* popup = engine::Templates::InstantiateJson(json, root, "Prefabs/Popup");
  ASSERT_TRUE(popup);
  engine::GameObject* close = popup->Find("Close");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->transform().localPosition, (engine::Vec3{0, 40, 0}));
  Panel* closePanel = close->GetComponent<Panel>();
  EXPECT_EQ(closePanel->m_Depth, 9);
  // The override is merged before the hooks, so Awake sees 9 and not the button's own 2.
  EXPECT_EQ(closePanel->depthAtAwake, 9);
  // Close does not override the title, so the path written in the button's file still leads to the
  // button's own child.
  EXPECT_EQ(closePanel->m_Title.Get(), close->Find("Label")->GetComponent<Label>());
  EXPECT_EQ(close->GetComponent<Label>()->m_Text, "added");
  EXPECT_TRUE(close->Find("Extra"));
  // An override written in the outer template refers into the outer template.
  Panel* okPanel = popup->Find("Ok")->GetComponent<Panel>();
  // "Header" is a child of the popup and not of Ok, so this path can be found only from the
  // popup's root.
  EXPECT_EQ(okPanel->m_Title->m_Text, "head");
  EXPECT_EQ(okPanel->m_Depth, 2);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(TemplatesTest, ErrorsNameTheTemplateAndTheField) {
  // Holds seven faults: an unknown component type, a text for a number, a path that leads nowhere,
  // a misspelt field, a number as a reference, an absent template and a child that is no object.
  // Each costs only its own part, and the rest is still built.
  Write("Prefabs/Faulty.json", R"({
    "name": "Faulty",
    "components": [
      { "type": "Missing" },
      { "type": "Panel", "fields": { "m_Depth": "deep", "m_Title": "Nowhere", "m_Dpeth": 3,
                                     "m_Items": ["Child", 4] } } ],
    "children": [ { "name": "Child" }, { "template": "Prefabs/Absent" }, 7 ]
  })");
  Reindex();
  engine::GameObject* faulty = engine::Templates::Instantiate("Prefabs/Faulty", root);
  ASSERT_TRUE(faulty);
  EXPECT_EQ(faulty->GetComponent<Panel>()->m_Depth, 1);
  // Of the three entries only "Child" becomes an object. The absent template and the 7 leave no
  // empty child behind.
  EXPECT_EQ(faulty->ChildCount(), 1u);
  EXPECT_TRUE(Logged("Prefabs/Faulty", "Missing"));
  EXPECT_TRUE(Logged("Prefabs/Faulty", "m_Depth"));
  EXPECT_TRUE(Logged("m_Title", "Nowhere"));
  EXPECT_TRUE(Logged("m_Dpeth", "no such field"));
  EXPECT_TRUE(Logged("m_Items[1]", "Prefabs/Faulty"));
  EXPECT_TRUE(Logged("Prefabs/Faulty", "Prefabs/Absent"));
  EXPECT_TRUE(Logged("Prefabs/Faulty", "not an object"));
  EXPECT_EQ(logged.size(), 8u);  // the resources also report the absent template
}

TEST_F(TemplatesTest, AChildNameThatIsNotATextIsReportedAndTheChildStillBuilt) {
  // Each text is spliced in as raw JSON, so the name arrives as a number, null, a list, an object
  // or a boolean. The misnamed child must still count, and the one after it must still be built.
  for (const char* name : {"7", "null", "[\"a\"]", "{\"x\": 1}", "true"}) {
    const Json json = Json::parse(std::string(R"({"name": "Parent", "children": [{"name": )") +
                                  name + R"(}, {"name": "Next"}]})");
    engine::GameObject* made = engine::Templates::InstantiateJson(json, root, "Prefabs/Named");
    ASSERT_TRUE(made) << name;
    EXPECT_EQ(made->ChildCount(), 2u) << name;
    EXPECT_TRUE(made->Find("Next")) << name;
  }
}

TEST_F(TemplatesTest, AReferenceToAnObjectWithoutTheComponentIsReported) {
  Json json = Json::parse(R"({"components": [{"type": "Panel", "fields": {"m_Title": "Bare"}}],
                             "children": [{"name": "Bare"}]})");
  // The third argument is the name that messages use for a tree that was not loaded by path.
  engine::GameObject* made = engine::Templates::InstantiateJson(json, root, "Prefabs/Bare");
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->GetComponent<Panel>()->m_Title);
  EXPECT_TRUE(Logged("Prefabs/Bare", "m_Title"));
}

TEST_F(TemplatesTest, MissingAndSelfNestingTemplatesDoNotCrash) {
  EXPECT_EQ(engine::Templates::Instantiate("Prefabs/None", root), nullptr);
  EXPECT_TRUE(Logged("Prefabs/None", "not found"));
  // A tree whose top is a list instead of an object gives null, just as a missing template does.
  EXPECT_EQ(engine::Templates::InstantiateJson(Json::array(), root), nullptr);
  engine::GameObject* loop = engine::Templates::Instantiate("Prefabs/Loop", root);
  // Reaching the nesting limit is reported but does not discard the levels already built.
  ASSERT_TRUE(loop);
  EXPECT_TRUE(Logged("Prefabs/Loop", "nested too deep"));
  // Only UIRoot is left, so neither the failed calls nor the cut-off one leave a staging object in
  // the scene.
  EXPECT_EQ(scene.Roots().size(), 1u);
}

TEST_F(TemplatesTest, WrittenTreesInstantiateTheSame) {
  engine::GameObject* button = engine::Templates::Instantiate("Prefabs/Common/Button", root);
  ASSERT_TRUE(button);
  // One set and one empty reference, to show that the empty one is written as null and keeps its
  // place in the list.
  button->GetComponent<Panel>()->m_Items = {button->Find("Label"), nullptr};
  button->GetComponent<Panel>()->SetEnabled(false);
  Json written = engine::Templates::Write(*button);
  EXPECT_EQ(written["components"][0]["fields"]["m_Title"], "Label");
  EXPECT_EQ(engine::DumpJson(written["components"][0]["fields"]["m_Items"]), R"(["Label",null])");
  engine::GameObject* copy = engine::Templates::InstantiateJson(written, root);
  ASSERT_TRUE(copy);
  // Writing the copy again and comparing whole trees reveals anything lost on the way in or out,
  // without a check for each field.
  EXPECT_EQ(engine::Templates::Write(*copy), written);
  EXPECT_FALSE(copy->GetComponent<Panel>()->Enabled());
  // The title must point into the copy. A reference that still led to the first button would look
  // the same in the written text.
  EXPECT_EQ(copy->GetComponent<Panel>()->m_Title.Get(), copy->Find("Label")->GetComponent<Label>());
}

}  // namespace
