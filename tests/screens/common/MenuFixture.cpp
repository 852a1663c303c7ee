#include "tests/screens/common/MenuFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/bundle/BundleRegistry.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/render/Display.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/Random.h"
#include "framework/core/RegisterFrameworkComponents.h"
#include "framework/core/kTAG.h"
#include "framework/pool/PoolManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/UIPopUp.h"
#include "framework/resources/PreferenceManager.h"
#include "framework/screens/ScreenTaps.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/UIBaseNetworkProgress.h"
#include "framework/widgets/UIToast.h"
#include "platform/adverts/AdvertClient.h"
#include "platform/signin/SignInClients.h"
#include "screens/RegisterScreenComponents.h"
#include "screens/common/UIBottomBar.h"
#include "screens/common/UITopBar.h"
#include "server/Backend.h"
#include "services/adverts/AppLovinManager.h"
#include "services/firebase/FirebaseManager.h"
#include "story/RegisterStoryComponents.h"
#include "tests/screens/common/SourceBundles.h"
#include "tests/screens/common/WidgetBounds.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UICamera.h"
#include "ui/UILabel.h"
#include "ui/UiDrawing.h"

namespace test {
namespace {

using namespace Quillmark;

// One map feeds both the server settings and the sign-in clients, so the two sides hold the same
// secret for a provider. Changing it here changes both together.
std::map<std::string, std::string> ProviderSecrets() {
  return {{"Google", "google-menu-test"},
          {"Facebook", "facebook-menu-test"},
          {"Apple", "apple-menu-test"}};
}

// Reads the bytes unchanged, without newline translation. A file that cannot be opened gives an
// empty string rather than an error.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

// The order matters: shared services are replaced and component types registered before any
// object, pool or screen is created, and SignIn comes last because it needs the backend, the
// tables and the stepping harness.
MenuTest::MenuTest(const char* language)
    : harness(Workers::Stepped), m_Audio(std::make_shared<engine::RecordingAudioBackend>()) {
  engine::AudioBackend::SetCurrent(m_Audio);
  engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
  platform::AdvertClient::Shared().ResetForTests();
  ui::RegisterUiComponents();
  engine::RegisterMediaComponents();
  RegisterFrameworkComponents();
  RegisterStoryComponents();
  RegisterScreenComponents();

  server::ServerSettings settings;
  settings.testMode = true;
  settings.providerSecrets = ProviderSecrets();
  std::string error;
  // A failed start is recorded but does not stop the setup, since gtest's ASSERT macros return
  // from the function and cannot be used in a constructor.
  EXPECT_TRUE(backend.Start(settings, error)) << error;
  platform::CloudSettings client;
  client.address = backend.Address();
  platform::CloudClient::ConfigureDefault(client);
  platform::SignInClients::Configure({ProviderSecrets(), "player"});

  // The root gets its tag before the registry and the pools are initialised with kTAG::UIRoot.
  engine::GameObject* root = harness.scene().CreateObject("UIRoot");
  root->SetTag("UIRoot");
  root->AddComponent<ui::UICamera>();
  GameManager* registry = GameManager::Instance();
  registry->Initialization(kTAG::UIRoot, 720, 1280, ScreenOrientation::Portrait);
  PoolManager* pools = PoolManager::Instance();
  pools->Initialization(kTAG::UIRoot);
  pools->Create<UIPopUp>(Constants::kPREFAB_UI_COMMON_POPUP, 1);
  pools->Create<UIToast>(Constants::kPREFAB_UI_COMMON_TOAST, 1);
  PopupManager::Instance()->SetBtnText(1501, 1500);
  // The language preference is stored ahead of the text loads below, so they run with the wanted
  // language already in place.
  PreferenceManager::Instance()->SaveString(LocalizationSettings::kPREFERENCE_KEY, language);
  TextManager* texts = TextManager::Instance();
  // The server texts are read straight from the source tree, so no bundle has to be loaded for
  // them.
  texts->LoadLocalTextFile("Scripts/STRING_LOCAL", true);
  texts->LoadBundleTextFile(
      ReadFile(std::string(QM_SOURCE_DIR) + "/assets/Bundles/Scripts/STRING_SERVER.json"));
  DataManager::Instance()->LoadConfigData();
  TableManager::Instance()->Initialization();
  // A fixed seed makes draws from the shared generator repeat from run to run.
  engine::Random::Shared().Seed(7);
  registry->Push<UIBaseNetworkProgress>(Constants::kPREFAB_UI_COMMON_NETWORK_PROGRESS);
  SignIn();
}

// The body runs before the members are destroyed, so the embedded backend still exists while
// outstanding cloud calls finish. The process-wide audio slot gets a fresh recorder in place of
// this test's one.
MenuTest::~MenuTest() {
  engine::BundleRegistry::Shared().UnloadAll();
  platform::CloudClient::DefaultInstance().WaitIdle();
  platform::AdvertClient::Shared().WaitForPending();
  engine::AudioBackend::SetCurrent(std::make_shared<engine::RecordingAudioBackend>());
}

// As the title's sign-in does: the advertising client starts and loads its adverts.
void MenuTest::StartAdverts() {
  Quillmark::AppLovinManager::Instance()->Initialization();
  StepUntil([] { return platform::AdvertClient::Shared().CountCalls("Load ") >= 2; });
}

// Runs the sign-in steps strictly in turn: dependency check, guest login, user initialisation,
// adverts. The login is given no callback here, so its end is read from the user data, while the
// check and the initialisation set a flag.
void MenuTest::SignIn() {
  bool checked = false;
  FirebaseManager::Instance()->CheckAndFixDependenciesAsync([&checked](bool) { checked = true; });
  StepUntil([&checked] { return checked; });
  network = NetworkManager::Instance();
  network->ReqLogin(kLOGIN_TYPE::Guest);
  StepUntil([] { return DataManager::Instance()->UserData().DT != 0; });
  bool isReady = false;
  network->ReqUserInit([&isReady] { isReady = true; });
  StepUntil([&isReady] { return isReady; });
  StartAdverts();
  // The result is dropped on purpose: this moves m_SentSeen past the packets of the sign-in, so a
  // test's first SentPackets call starts from its own changes.
  SentPackets();
}

// With the default 3000 frames of 0.02 s, the limit is 60 s of stepped time. ASSERT_TRUE returns
// from this function alone, so after a timeout the caller carries on with the failure recorded.
void MenuTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  ASSERT_TRUE(harness.StepUntil(condition, maxFrames, kFRAME))
      << "the condition did not come true within " << maxFrames << " frames";
}

void MenuTest::StepUntilIdle() {
  StepUntil([this] { return !network->IsRequest() && network->RequestCount() == 0; });
}

// Looks up each item's type in the tables and sends absolute amounts, not differences. For example
// {{100, 5}} becomes an ITEM section with key "100", ITEM_CODE 100, QTY 5 and the type from the
// table. Items not in the map are left out of the packet.
void MenuTest::Own(const std::map<int32_t, int32_t>& amounts) {
  engine::Json items = engine::Json::object();
  for (const auto& [code, qty] : amounts) {
    const int32_t type = static_cast<int32_t>(TableManager::Instance()->GetItemTypeData(code));
    items[std::to_string(code)] = {{"ITEM_CODE", code}, {"QTY", qty}, {"TYPE", type}};
  }
  Change(engine::DumpJson(engine::Json{{"ITEM", items}}));
}

// The text must be valid JSON, as the parse result is dereferenced unchecked. The closing
// SentPackets call discards this packet and also any earlier ones not yet read, so a test that
// wants those must fetch them before calling Change or Own.
void MenuTest::Change(const std::string& packet) {
  bool isMerged = false;
  network->ReqSetUserData(*engine::ParseJson(packet), [&isMerged] { isMerged = true; });
  StepUntil([&isMerged] { return isMerged; });
  SentPackets();
}

// Walks the client's whole call record each time and skips the matching calls already reported.
// With m_SentSeen at 2 and four set_user_data records, the first two are passed over, the last two
// are returned and the count becomes 4. Other calls do not count.
std::vector<engine::Json> MenuTest::SentPackets() {
  std::vector<engine::Json> packets;
  size_t seen = 0;
  for (const platform::CallRecord& record : platform::CloudClient::DefaultInstance().Records()) {
    if (record.kind != platform::CallRecord::Kind::Callable || record.name != "set_user_data")
      continue;
    if (seen++ < m_SentSeen) continue;
    packets.push_back(*engine::ParseJson(record.payload.at("PACKET")));
  }
  m_SentSeen = seen;
  return packets;
}

// Reads the backend's own document for the current user, not the client's copy, so it shows what
// was really saved. A missing document or section gives a null Json.
engine::Json MenuTest::Stored(const std::string& section) {
  auto record = backend.Service().Documents().Read(FirebaseManager::Instance()->GetUUID());
  if (!record) return engine::Json();
  return record->body.value(section, engine::Json());
}

std::string MenuTest::LabelText(engine::GameObject& object) {
  ui::UILabel* label = object.GetComponent<ui::UILabel>();
  EXPECT_NE(label, nullptr) << object.Name() << " has no label";
  return label ? label->Text() : "";
}

// The tap is sent only after CheckTap has accepted the object; otherwise the test reports the
// refusal instead of tapping whatever lies at that point.
void MenuTest::TapOn(engine::GameObject& object) {
  const TapCheck check = CheckTap(object);
  ASSERT_TRUE(check.tappable) << "cannot tap " << object.Name() << ": " << check.refusal;
  harness.Tap(check.screenPoint.x, check.screenPoint.y);
}

std::vector<std::string> MenuTest::Toasts() {
  std::vector<std::string> shown;
  for (UIToast* toast : harness.scene().FindObjectsOfType<UIToast>())
    shown.push_back(toast->Text());
  return shown;
}

void MenuTest::ClearToasts() {
  StepUntil([this] { return Toasts().empty(); });
}

void MenuTest::OpenBars() {
  Quillmark::GameManager::Instance()->Push<UITopBar>(Constants::kPREFAB_UI_COMMON_TOP_BAR);
  Quillmark::GameManager::Instance()->Push<UIBottomBar>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR);
}

// Y grows upwards: the top bar's lower edge is the highest a part may reach, and the bottom bar's
// upper edge the lowest. Touching an edge passes. A path that is not found ends the check, leaving
// later paths untested.
void MenuTest::ExpectBetweenTheBars(const engine::Component& screen,
                                    const std::vector<std::string>& paths) {
  const UITopBar* top = Screen<UITopBar>();
  const UIBottomBar* bottom = Screen<UIBottomBar>();
  ASSERT_TRUE(top && bottom) << "the bars are not open";
  const float below = WidgetBounds(top->transform().Find("Root/BG")).yMin;
  const float above = WidgetBounds(bottom->transform().Find("Root/BG")).yMax;
  for (const std::string& path : paths) {
    const engine::Transform* part = screen.transform().Find(path);
    ASSERT_NE(part, nullptr) << path;
    const engine::Rect bounds = WidgetBounds(part);
    EXPECT_LE(bounds.yMax, below) << path << " reaches under the top bar";
    EXPECT_GE(bounds.yMin, above) << path << " reaches under the bottom bar";
  }
}

void MenuTest::Capture(const std::string& name) {
  std::filesystem::create_directories(QM_BUILD_CAPTURES);
  engine::Display display({.title = "capture", .headless = true});
  engine::DrawList list;
  ui::SubmitWidgets(harness.scene(), list);
  list.Sort();
  display.GetRenderer().Draw(list);
  EXPECT_TRUE(display.GetRenderer().Capture().SavePng(std::string(QM_BUILD_CAPTURES) + "/" + name +
                                                      ".png"));
}

// The destructor's UnloadAll takes these bundles out of the shared registry again.
void MenuTest::LoadPictureBundles() {
  LoadSourceBundles({{"lobby", "Textures/Lobby"},
                     {"costume", "Textures/Costume"},
                     {"illust", "Textures/Illust"},
                     {"character", "Textures/Character"}});
}

engine::GameObject& MenuTest::Missing() {
  static constexpr const char* kMISSING = "MenuTest.Missing";
  engine::GameObject* missing = harness.scene().FindByName(kMISSING);
  return missing ? *missing : *harness.scene().CreateObject(kMISSING);
}

}  // namespace test
