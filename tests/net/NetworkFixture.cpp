#include "tests/net/NetworkFixture.h"

#include <map>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/resources/AssetSource.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/kTAG.h"
#include "framework/pool/PoolManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/resources/PreferenceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/RegisterFrameworkWidgets.h"
#include "platform/signin/LocalPlayer.h"
#include "platform/signin/SignInClients.h"
#include "platform/signin/SocialLogin.h"
#include "platform/social/SocialClient.h"
#include "server/Backend.h"
#include "services/firebase/FirebaseManager.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UIButton.h"

namespace test {
namespace {

using namespace Quillmark;

// Without extension, as Push takes it; the template's index adds ".json".
constexpr const char* kTITLE_PATH = "Tests/Net/Title";

// The shipped overlay template names the game's overlay, which stands above this floor: the
// framework's overlay, which follows no busy event but the request queue's, takes its place.
class UINetworkProgress : public UIBaseNetworkProgress {
  QM_COMPONENT(UINetworkProgress)
};

// The title's template, held in memory beside the real resource folder.
class TitleTemplate : public engine::AssetSource {
 public:
  TitleTemplate() : m_Index(std::vector<std::string>{std::string(kTITLE_PATH) + ".json"}) {}
  const engine::AssetIndex& Index() const override { return m_Index; }
  // The path is ignored because the index lists a single asset. The component's type string has to
  // match the class registered in the fixture's constructor.
  std::optional<std::vector<uint8_t>> Read(std::string_view) const override {
    const std::string text = engine::DumpJson(
        {{"name", "Title"}, {"components", engine::Json::array({{{"type", "RecordingTitle"}}})}});
    return std::vector<uint8_t>(text.begin(), text.end());
  }
  std::string Describe() const override { return "title template"; }

 private:
  engine::AssetIndex m_Index;
};

// The backend settings and the provider clients are both filled from here, so the two sides hold
// the same secrets.
std::map<std::string, std::string> ProviderSecrets() {
  return {{"Google", "google-net-test"},
          {"Facebook", "facebook-net-test"},
          {"Apple", "apple-net-test"}};
}

// Managers are initialised with a tag, so the object carries the enum's name as its tag as well as
// its own name.
void AddTagged(engine::Scene& scene, kTAG tag) {
  const std::string name(engine::EnumName(tag));
  scene.CreateObject(name)->SetTag(name);
}

}  // namespace

// A message that does not parse as kNOTIFY is dropped, so tests see sign-in outcomes only.
void RecordingTitle::Notify(const EnumMessage& message) {
  if (auto notify = EnumExtension::Parse<kNOTIFY>(message)) received.push_back(*notify);
}

NetworkTest::NetworkTest()
    : m_Audio(std::make_shared<engine::RecordingAudioBackend>()),
      m_Templates(std::make_shared<TitleTemplate>()) {
  engine::AudioBackend::SetCurrent(m_Audio);
  engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
  engine::Resources::Shared().AddSource(m_Templates);
  ui::RegisterUiComponents();
  engine::RegisterMediaComponents();
  RegisterFrameworkWidgets();
  // Both are registered before the pushes below, since the title's template names its component by
  // type string.
  engine::ComponentRegistry::Instance().Add<RecordingTitle>();
  engine::ComponentRegistry::Instance().Add<UINetworkProgress>();

  server::ServerSettings settings;
  settings.testMode = true;
  settings.providerSecrets = ProviderSecrets();
  // The shift is read at each call, so a test's change takes effect at once. The member is
  // declared before the backend and therefore outlives it.
  settings.clock = [this] { return server::Backend::NowMs() + backendClockShiftMs.load(); };
  settings.sessionIdleLimit = std::chrono::minutes(2);
  std::string error;
  // EXPECT rather than ASSERT, because an ASSERT returns from the function, which a constructor
  // does not allow.
  EXPECT_TRUE(backend.Start(settings, error)) << error;
  platform::CloudSettings client;
  // Read only after Start, since the port is not fixed beforehand.
  client.address = backend.Address();
  platform::CloudClient::ConfigureDefault(client);
  platform::SignInClients::Configure({ProviderSecrets(), "player"});
  // These are shared objects that outlive a test, so sign-in state from the one before is cleared
  // here.
  platform::LocalPlayer::Shared().ResetForTests();
  platform::SocialLogin::Shared().ResetForTests();
  platform::SocialClient::Shared().ResetForTests();

  engine::Scene& scene = harness.scene();
  // The tagged object is created before the managers that are initialised with its tag.
  AddTagged(scene, kTAG::UIRoot);
  GameManager* registry = GameManager::Instance();
  registry->Initialization(kTAG::UIRoot, 720, 1280, ScreenOrientation::Portrait);
  PoolManager::Instance()->Initialization(kTAG::UIRoot);
  PoolManager::Instance()->Create<UIPopUp>(Constants::kPREFAB_UI_COMMON_POPUP, 1);
  PopupManager::Instance()->SetBtnText(1501, 1500);
  PreferenceManager::Instance()->SaveString(LocalizationSettings::kPREFERENCE_KEY, "English");
  TextManager::Instance()->LoadLocalTextFile("Scripts/STRING_LOCAL", true);
  DataManager::Instance()->LoadConfigData();
  registry->Push<UIBaseNetworkProgress>(Constants::kPREFAB_UI_COMMON_NETWORK_PROGRESS);
  overlay = registry->GetObject<UIBaseNetworkProgress>();
  registry->Push<RecordingTitle>(kTITLE_PATH);
  title = registry->GetObject<RecordingTitle>();

  bool checked = false;
  FirebaseManager::Instance()->CheckAndFixDependenciesAsync([&checked](bool) { checked = true; });
  // The check answers through a callback that writes to a local, so frames are stepped here until
  // it has.
  StepUntil([&checked] { return checked; });
  network = NetworkManager::Instance();
}

NetworkTest::~NetworkTest() {
  // Faults are cleared first so that later calls meet none; then calls in flight end while the
  // backend, destroyed after this body, still runs.
  backend.Service().Faults().Clear();
  platform::CloudClient::DefaultInstance().WaitIdle();
  // The shared resources and the audio slot outlast the fixture, so its template source and
  // recorder are taken out of them.
  engine::Resources::Shared().RemoveSource(m_Templates.get());
  engine::AudioBackend::SetCurrent(std::make_shared<engine::RecordingAudioBackend>());
}

// On a timeout the ASSERT leaves only this helper; the calling test goes on with a failure
// recorded. The default 3000 frames of 0.02 s make 60 s of stepped time.
void NetworkTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  ASSERT_TRUE(harness.StepUntil(condition, maxFrames, kFRAME))
      << "the condition did not come true within " << maxFrames << " frames";
}

// A change waiting behind the retry popup still counts as queued, so confirm the popup first or
// this runs to the frame limit.
void NetworkTest::StepUntilIdle() {
  StepUntil([this] { return !network->IsRequest() && network->RequestCount() == 0; });
}

void NetworkTest::AddFault(server::CallFault fault) {
  backend.Service().Faults().Add(std::move(fault));
}

void NetworkTest::SignInGuest() {
  network->ReqLogin(kLOGIN_TYPE::Guest);
  StepUntil([this] { return !title->received.empty(); });
  ASSERT_EQ(title->received.back(), RecordingTitle::kNOTIFY::SignInSuccess);
  // Messages and call records are emptied so that a test counts only what it causes itself after
  // sign-in.
  title->received.clear();
  platform::CloudClient::DefaultInstance().ClearRecords();
}

std::vector<platform::CallRecord> NetworkTest::Calls(const std::string& name) const {
  std::vector<platform::CallRecord> calls;
  for (platform::CallRecord& record : platform::CloudClient::DefaultInstance().Records()) {
    if (record.kind == platform::CallRecord::Kind::Callable && record.name == name)
      calls.push_back(std::move(record));
  }
  return calls;
}

// Inactive popups are passed over; null means that none is showing.
UIPopUp* NetworkTest::ShownPopup() {
  for (UIPopUp* popup : harness.scene().FindObjectsOfType<UIPopUp>()) {
    if (popup->CacheGameObject().ActiveSelf()) return popup;
  }
  return nullptr;
}

void NetworkTest::ConfirmPopup() {
  UIPopUp* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  // One button exactly, so pressing the first can only mean confirming.
  ASSERT_EQ(popup->Buttons().size(), 1u);
  popup->Buttons()[0]->CacheGameObject().GetComponent<ui::UIButton>()->OnClick();
}

bool NetworkTest::IsBusyShown() const {
  return overlay->CacheGameObject().ActiveSelf();
}

// The item code is both the section's key, as text, and a number inside: CoinPacket(10) gives
// ITEM.101 with ITEM_CODE 101 and QTY 10.
engine::Json CoinPacket(int qty) {
  return {{"ITEM", {{"101", {{"ITEM_CODE", 101}, {"QTY", qty}, {"TYPE", 1}}}}}};
}

}  // namespace test
