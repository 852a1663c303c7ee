/*
 * Exercises the manager that opens, closes and ranks screen layers, passes messages to them,
 * routes the back key, keeps two clocks and spawns touch effects. Layers are registered by class:
 * Push builds one from a template under the UI root, and Pop removes the entry, calls the dispose
 * callback and leaves the object to be destroyed at the end of the frame. Tests therefore step the
 * harness before they check that an object is gone. The manager is reached through a single
 * instance, so the fixture initialises it before each test and disposes it after.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/render/TextureLoader.h"
#include "engine/templates/Templates.h"
#include "framework/core/kTAG.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/TestLayers.h"
#include "ui/UICamera.h"
#include "ui/UIPanel.h"
#include "ui/UITexture.h"

using Quillmark::GameManager;
using Quillmark::ScreenOrientation;
using test::LobbyLayer;
using test::MailLayer;
using test::PopupLayer;
using test::ShopLayer;

namespace {

class TouchEffect : public Quillmark::SObject {
  QM_COMPONENT(TouchEffect)
 public:
  void DisposeObject() override {}
};

constexpr const char* kLobby = "Tests/Screens/Lobby";
constexpr const char* kShop = "Tests/Screens/Shop";
constexpr const char* kMail = "Tests/Screens/Mail";
constexpr const char* kLocked = "Tests/Screens/Locked";
constexpr const char* kBusy = "Tests/Screens/Busy";
constexpr const char* kPopup = "Tests/Screens/Popup";
constexpr const char* kNoLayer = "Tests/Screens/NoLayer";

// The layer takes its depth from the panel on the same object, so a template sets a layer's rank
// through the UIPanel entry.
engine::Json LayerWithDepth(const std::string& type, int depth) {
  return engine::Json::array(
      {{{"type", type}}, {{"type", "UIPanel"}, {"fields", {{"depth", depth}}}}});
}

class GameManagerTest : public test::FrameworkTest {
 protected:
  // The root is created and tagged before Initialization is given that tag.
  GameManagerTest() {
    test::RegisterTestLayers();
    engine::GameObject* root = h.scene().CreateObject("UIRoot");
    root->SetTag("UIRoot");
    PutTemplate(kLobby, LayerWithDepth("LobbyLayer", 5));
    PutTemplate(kShop, LayerWithDepth("ShopLayer", 5));
    PutTemplate(kMail, LayerWithDepth("MailLayer", 10));
    PutTemplate(kLocked, LayerWithDepth("LockedLayer", 50));
    PutTemplate(kBusy, LayerWithDepth("UINetworkProgress", 100));
    PutTemplate(kPopup, LayerWithDepth("PopupLayer", 20));
    PutTemplate(kNoLayer, engine::Json::array({{{"type", "UIPanel"}}}));
    gm = GameManager::Instance();
    gm->Initialization(kTAG::UIRoot, 720, 1280, ScreenOrientation::Portrait);
  }
  // Runs before the base class destructor, so the manager is disposed while the scene and the
  // shared resources still exist.
  ~GameManagerTest() override { gm->DisposeObject(); }

  // A popup shown outside the registry, as the popup facade does.
  PopupLayer* ShowPopup() {
    engine::GameObject* made = engine::Templates::Instantiate(kPopup, nullptr);
    auto* popup = made->GetComponent<PopupLayer>();
    // No Push is involved, so the popup has to be initialised by hand before it is queued.
    popup->Initialization();
    gm->AddPopup(popup);
    return popup;
  }

  GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, InitializationSetsFrameRateSleepAndTheUIRoot) {
  // The fixture has already initialised the manager once. Other values are set first so that the
  // second call can be seen to change them.
  engine::Device::SetSleepTimeout(engine::Device::kSystemSetting);
  h.scene().GetTime().SetTargetFrameRate(30);
  gm->Initialization(kTAG::UIRoot, 720, 1280, ScreenOrientation::Portrait);
  EXPECT_EQ(h.scene().GetTime().TargetFrameRate(), 60);
  EXPECT_EQ(engine::Device::SleepTimeout(), engine::Device::kNeverSleep);
  gm->Push<LobbyLayer>(kLobby);
  EXPECT_EQ(gm->GetObject<LobbyLayer>()->gameObject().Parent(), h.Find("UIRoot"));
}

TEST_F(GameManagerTest, PushOpensOneLayerPerClassAndInitialisesIt) {
  int disposed = 0;
  gm->Push<LobbyLayer>(kLobby, [&] { ++disposed; });
  LobbyLayer* lobby = gm->GetObject<LobbyLayer>();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->IsEscapeEvent);
  EXPECT_TRUE(lobby->IsTopCheckable);
  EXPECT_EQ(lobby->Depth, 5);

  // The second push is ignored, and its dispose callback is not kept.
  gm->Push<LobbyLayer>(kLobby, [&] { disposed += 100; });
  EXPECT_EQ(h.scene().FindObjectsOfType<LobbyLayer>(true).size(), 1u);
  EXPECT_TRUE(gm->HasKey<LobbyLayer>());
  EXPECT_TRUE(gm->IsActive<LobbyLayer>());
  // Hiding does not close the layer: it stays registered, and the Pop below still disposes it.
  gm->Hide<LobbyLayer>();
  EXPECT_FALSE(gm->IsActive<LobbyLayer>());

  gm->Pop<LobbyLayer>();
  // Exactly 1: a kept second callback would have added 100.
  EXPECT_EQ(disposed, 1);
  EXPECT_FALSE(gm->HasKey<LobbyLayer>());
  h.Step();
  EXPECT_TRUE(h.scene().FindObjectsOfType<LobbyLayer>(true).empty());
}

TEST_F(GameManagerTest, PushWithCallbackHandsOverTheNewLayer) {
  LobbyLayer* handed = nullptr;
  gm->Push<LobbyLayer>([&](LobbyLayer* made) { handed = made; }, kLobby);
  EXPECT_EQ(handed, gm->GetObject<LobbyLayer>());
  // Cleared so that a call for the ignored second push would show.
  handed = nullptr;
  gm->Push<LobbyLayer>([&](LobbyLayer* made) { handed = made; }, kLobby);
  EXPECT_EQ(handed, nullptr);
  // An empty function must be skipped, since calling it would throw.
  gm->Push<ShopLayer>(std::function<void(ShopLayer*)>{}, kShop);
  EXPECT_TRUE(gm->HasKey<ShopLayer>());
}

TEST_F(GameManagerTest, PushOfAMissingTemplateOrOneWithoutLayerLeavesNothing) {
  gm->Push<LobbyLayer>("Tests/Screens/Missing");
  gm->Push<ShopLayer>(kNoLayer);
  EXPECT_FALSE(gm->HasKey<LobbyLayer>());
  EXPECT_FALSE(gm->HasKey<ShopLayer>());
  EXPECT_EQ(h.scene().FindByName("UIRoot/NoLayer"), nullptr);
  // Checked without a frame step, so the object built from the template without a layer must be
  // gone at once, not at the end of the frame.
  EXPECT_TRUE(h.Find("UIRoot")->Children().empty());
}

TEST_F(GameManagerTest, DisposeCallbackMayPushTheSameClassAgain) {
  LobbyLayer* first = nullptr;
  // The entry is removed before the callback runs. Otherwise the Push in here would be ignored as
  // a second one of its class.
  gm->Push<LobbyLayer>(kLobby, [&] {
    EXPECT_FALSE(gm->HasKey<LobbyLayer>());
    gm->Push<LobbyLayer>(kLobby);
  });
  first = gm->GetObject<LobbyLayer>();
  engine::Ref<LobbyLayer> old = first;
  gm->Pop<LobbyLayer>();
  LobbyLayer* second = gm->GetObject<LobbyLayer>();
  ASSERT_NE(second, nullptr);
  // The first layer is still allocated until the frame ends, so different addresses do prove two
  // objects.
  EXPECT_NE(second, first);
  h.Step();
  EXPECT_FALSE(old);
  // The late destruction of the old layer must not take away the entry that now belongs to the new
  // one.
  EXPECT_EQ(gm->GetObject<LobbyLayer>(), second);
}

// A closed layer is destroyed at the end of the frame: the picture only it showed is
// dropped from the resource cache after that, not kept for the rest of the run.
TEST_F(GameManagerTest, PoppedLayersPictureLeavesTheResourceCache) {
  engine::RegisterTextureLoader(engine::Resources::Shared());
  const std::vector<uint8_t> png = engine::Picture(4, 2).EncodePng();
  PutText("Textures/LobbyOnly.png", std::string(png.begin(), png.end()));
  gm->Push<LobbyLayer>(kLobby);
  gm->GetObject<LobbyLayer>()->gameObject().AddComponent<ui::UITexture>()->SetMainTexture(
      engine::Resources::Shared().Load<engine::Texture>("Textures/LobbyOnly"));
  h.Step();
  // A weak pointer, so that the test does not keep the picture alive itself. The one returned by
  // Load goes at the end of this statement.
  std::weak_ptr<engine::Texture> picture =
      engine::Resources::Shared().Load<engine::Texture>("Textures/LobbyOnly");
  ASSERT_FALSE(picture.expired());
  gm->Pop<LobbyLayer>();
  // Two frames: the layer is destroyed at the end of the first, and only then can the cache find
  // the picture unused.
  h.Step(2);
  EXPECT_TRUE(picture.expired());
}

TEST_F(GameManagerTest, PopByLayerAndClosingWhatIsNotOpenDoNothingWrong) {
  gm->Pop<LobbyLayer>();
  gm->Push<LobbyLayer>(kLobby);
  LobbyLayer* lobby = gm->GetObject<LobbyLayer>();
  gm->Pop(lobby);
  EXPECT_FALSE(gm->HasKey<LobbyLayer>());
  // The layer can still be read because its object lasts until the end of the frame, and no frame
  // has been stepped.
  EXPECT_EQ(lobby->disposals, 1);
  gm->Pop(lobby);
  EXPECT_EQ(lobby->disposals, 1);
}

TEST_F(GameManagerTest, MessagesConvertByMemberName) {
  gm->Push<LobbyLayer>(kLobby);
  gm->Notify<LobbyLayer>(kSenderMessage::UpdateUI);
  gm->Notify<LobbyLayer>(kSenderMessage::Unknown);  // the receiver has no such member
  EXPECT_EQ(gm->GetObject<LobbyLayer>()->received,
            std::vector<LobbyLayer::kNOTIFY>{LobbyLayer::kNOTIFY::UpdateUI});
  EXPECT_TRUE(gm->CheckResult<LobbyLayer>(kSenderMessage::UpdateUI));
  // No shop layer is open, so there is nobody to ask and the answer is false.
  EXPECT_FALSE(gm->CheckResult<ShopLayer>(kSenderMessage::UpdateUI));
  gm->SendObject<LobbyLayer>(kSenderMessage::Other, std::any(42));
  EXPECT_EQ(gm->GetObject<LobbyLayer>()->receivedObject, 42);
}

TEST_F(GameManagerTest, TopLayerIsTheDeepestActiveCheckableOneFirstMetOnTies) {
  EXPECT_EQ(gm->GetTopLayer(), nullptr);
  gm->Push<LobbyLayer>(kLobby);
  gm->Push<ShopLayer>(kShop);  // same depth, registered later
  // Both layers have depth 5. The lobby is met first in the registry and a later one must be
  // strictly deeper to replace it.
  EXPECT_TRUE(gm->IsTop<LobbyLayer>());
  gm->Push<MailLayer>(kMail);
  EXPECT_TRUE(gm->IsTop<MailLayer>());
  gm->Hide<MailLayer>();
  // A hidden layer stays registered but is passed over, so depth 10 gives way to 5.
  EXPECT_TRUE(gm->IsTop<LobbyLayer>());
  // The overlay is deepest but never on top.
  gm->Push<UINetworkProgress>(kBusy);
  EXPECT_TRUE(gm->IsTop<LobbyLayer>());
}

TEST_F(GameManagerTest, ANewEntryTakesTheSlotOfTheLastRemovedOne) {
  gm->Push<LobbyLayer>(kLobby);
  gm->Push<ShopLayer>(kShop);
  gm->Pop<LobbyLayer>();
  EXPECT_TRUE(gm->IsTop<ShopLayer>());
  // Re-opened into the freed first slot: met first again, so it wins the tie.
  gm->Push<LobbyLayer>(kLobby);
  EXPECT_TRUE(gm->IsTop<LobbyLayer>());
}

TEST_F(GameManagerTest, TopLayerChangesAreRaisedOnlyWhenTheyHappen) {
  std::vector<engine::GameObject*> reported;
  // The event is static and outlives the test. The connection is declared after the list its
  // handler fills, so it is destroyed first.
  engine::Connection listening = GameManager::OnChangeTopLayer.Subscribe(
      [&](Quillmark::SLayer* top) { reported.push_back(top ? &top->gameObject() : nullptr); });
  gm->Push<LobbyLayer>(kLobby);
  gm->Push<ShopLayer>(kShop);  // the lobby stays on top: nothing raised
  gm->Push<MailLayer>(kMail);
  gm->Pop<MailLayer>();
  gm->Pop<LobbyLayer>();
  gm->Pop<ShopLayer>();
  // Six calls but five reports: Lobby, Mail, Lobby again, Shop, and null when nothing is left.
  // Pushing the shop changes nothing, as it only ties with the lobby.
  ASSERT_EQ(reported.size(), 5u);
  // The names are read before any frame step, while the objects of the closed layers still exist.
  EXPECT_EQ(reported[0]->Name(), "Lobby");
  EXPECT_EQ(reported[1]->Name(), "Mail");
  EXPECT_EQ(reported[2]->Name(), "Lobby");
  EXPECT_EQ(reported[3]->Name(), "Shop");
  EXPECT_EQ(reported[4], nullptr);
}

TEST_F(GameManagerTest, BackKeyGoesToTheOldestShownPopupThenToTheTopLayer) {
  gm->Push<LobbyLayer>(kLobby);
  PopupLayer* older = ShowPopup();
  PopupLayer* newer = ShowPopup();
  EXPECT_TRUE(gm->IsActivePopup());
  // The newer one closed by its button: the older stays queued and takes the key.
  gm->RemovePopup(newer);
  h.PressBack();
  EXPECT_EQ(older->escapes, 1);
  EXPECT_EQ(newer->escapes, 0);
  EXPECT_EQ(gm->GetObject<LobbyLayer>()->escapes, 0);
  gm->RemovePopup(older);
  EXPECT_FALSE(gm->IsActivePopup());
  // With no popup queued the key falls through to the top layer.
  h.PressBack();
  EXPECT_EQ(gm->GetObject<LobbyLayer>()->escapes, 1);
}

TEST_F(GameManagerTest, BackKeyIsIgnoredWhileTheBusyOverlayShows) {
  gm->Push<LobbyLayer>(kLobby);
  gm->Push<UINetworkProgress>(kBusy);
  PopupLayer* popup = ShowPopup();
  h.PressBack();
  EXPECT_EQ(popup->escapes, 0);
  EXPECT_EQ(gm->GetObject<LobbyLayer>()->escapes, 0);
  // Hiding the overlay is enough to let the key through again; it need not be closed.
  gm->Hide<UINetworkProgress>();
  h.PressBack();
  EXPECT_EQ(popup->escapes, 1);
}

TEST_F(GameManagerTest, BackKeyRespectsTheTargetsEscapeFlagAndAnEmptyScene) {
  h.PressBack();  // no target: nothing happens
  gm->Push<LobbyLayer>(kLobby);
  gm->Push<test::LockedLayer>(kLocked);
  h.PressBack();
  // The locked layer is on top with depth 50 and refuses the key. The key is not handed down to
  // the lobby beneath it.
  EXPECT_EQ(gm->GetObject<test::LockedLayer>()->escapes, 0);
  EXPECT_EQ(gm->GetObject<LobbyLayer>()->escapes, 0);
}

TEST_F(GameManagerTest, ClocksCountFramesAndTheTickClockAlsoTheTimeAway) {
  h.Step(4, 0.25f);
  EXPECT_FLOAT_EQ(gm->GetTick(), 1.0f);
  EXPECT_FLOAT_EQ(gm->GetPlayTime(), 1.0f);
  h.SetFocus(false);
  h.AdvanceRealTime(600);
  h.SetFocus(true);
  // One second of frames plus 600 s away. Play time counts frames only and stays at 1.
  EXPECT_FLOAT_EQ(gm->GetTick(), 601.0f);
  EXPECT_FLOAT_EQ(gm->GetPlayTime(), 1.0f);
  gm->ClearTick();
  gm->ClearPlayTime();
  EXPECT_EQ(gm->GetTick(), 0.0f);
  EXPECT_EQ(gm->GetPlayTime(), 0.0f);
}

TEST_F(GameManagerTest, TheTickClockStaysExactOverHoursOfFrames) {
  constexpr float kFrame = 1.0f / 60;
  constexpr int kFrames = 60 * 60 * 60;  // an hour
  // Calls the frame handler directly for 216,000 frames. Near 3600 a float moves in steps of about
  // 0.00024, so adding 1/60 to a plain float each time would drift past the millisecond allowed
  // below.
  for (int i = 0; i < kFrames; ++i) gm->OnFrame(kFrame);
  EXPECT_NEAR(gm->GetTick(), kFrames * static_cast<double>(kFrame), 1e-3);
}

TEST_F(GameManagerTest, TimeAwayIsCountedOnceWhenFramesRunUnfocused) {
  h.SetFocus(false);
  h.Step(8, 0.25f);  // a desktop window keeps drawing: 2 s of frames, 2 s of real time
  h.AdvanceRealTime(10);
  h.SetFocus(true);
  // The time away is 12 s of real time, of which frames have already counted 2. Only the other 10
  // may be added, or the clock would show 14.
  EXPECT_FLOAT_EQ(gm->GetTick(), 12.0f);
  EXPECT_FLOAT_EQ(gm->GetPlayTime(), 2.0f);
  // Focus regained with no recorded loss adds nothing.
  gm->OnFocusChanged(true);
  EXPECT_FLOAT_EQ(gm->GetTick(), 12.0f);
}

TEST_F(GameManagerTest, FocusChangesAreRaised) {
  std::vector<bool> raised;
  engine::Connection listening =
      GameManager::OnApplicationFocusEvent.Subscribe([&](bool focus) { raised.push_back(focus); });
  h.SetFocus(false);
  h.SetFocus(true);
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(GameManagerTest, DisposeObjectListDisposesInOrderAndEmptiesTheList) {
  std::vector<std::string> order;
  gm->Push<LobbyLayer>(kLobby, [&] { order.push_back("lobby"); });
  gm->Push<ShopLayer>(kShop, [&] { order.push_back("shop"); });
  // Listed against the order of opening, so the result shows that the list decides and not the
  // registry.
  std::vector<test::RecordingLayer*> list{gm->GetObject<ShopLayer>(), gm->GetObject<LobbyLayer>()};
  GameManager::DisposeObjectList(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(order, (std::vector<std::string>{"shop", "lobby"}));
}

TEST_F(GameManagerTest, ClearClosesEveryLayerAndCallsBack) {
  gm->Push<LobbyLayer>(kLobby);
  gm->Push<ShopLayer>(kShop);
  bool cleared = false;
  gm->Clear([&] { cleared = true; });
  // The callback has already run when Clear returns, before the objects themselves are destroyed
  // in the next step.
  EXPECT_TRUE(cleared);
  EXPECT_FALSE(gm->HasKey<LobbyLayer>());
  EXPECT_EQ(gm->GetTopLayer(), nullptr);
  h.Step();
  EXPECT_TRUE(h.Find("UIRoot")->Children().empty());
}

TEST_F(GameManagerTest, EndedTouchesSpawnTheEffectClampedToTheTallestCanvas) {
  engine::ComponentRegistry::Instance().Add<TouchEffect>();
  PutTemplate("Tests/Screens/TouchEffect", engine::Json::array({{{"type", "TouchEffect"}}}));
  h.scene().CreateObject("Camera", h.Find("UIRoot"))->AddComponent<ui::UICamera>();
  Quillmark::PoolManager* pools = Quillmark::PoolManager::Instance();
  pools->Initialization(kTAG::UIRoot);
  pools->Create<TouchEffect>("Tests/Screens/TouchEffect", 1);

  h.TouchEnded(360, 640);  // no effect type set yet
  // With no effect type chosen, an ended touch is ignored even though a pool for one exists.
  EXPECT_EQ(h.scene().FindObjectsOfType<TouchEffect>().size(), 0u);
  gm->SetTouchEffectType<TouchEffect>();
  h.TouchEnded(460, 2000);  // above the top edge of a tall phone
  std::vector<TouchEffect*> shown = h.scene().FindObjectsOfType<TouchEffect>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->gameObject().Parent(), h.Find("UIRoot"));
  // Measured from the centre at 360, 640: x is 460 - 360 = 100, while y would be 2000 - 640 = 1360
  // and is clamped to 780, half of a canvas 1560 high.
  EXPECT_EQ(shown[0]->transform().localPosition, (engine::Vec3{100, 780, 0}));
  h.Tap(360, 640);  // a began touch spawns nothing; its end does
  EXPECT_EQ(h.scene().FindObjectsOfType<TouchEffect>().size(), 2u);
  // The fixture disposes only the game manager, so the pools have to be released here.
  pools->DisposeObject();
}

}  // namespace
