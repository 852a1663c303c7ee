/*
 * Runs the startup check as a chain of callbacks: server data, client version, bundle list, then a
 * download phase if one is needed, and a load phase. OnBundleResult receives the answers to the
 * bundle request and picks the next step, while CheckNextStep counts finished bundles and moves
 * from downloading to loading to closing. The two phases share one index, maximum and flag, which
 * each phase sets again when it starts. Callbacks that use the screen are tied to it with
 * BindToOwner. DisposeObject stores the bundle version and hands over to the title.
 */
#include "screens/validclient/UIValidClient.h"

#include "app/Constants.h"
#include "content/bundle/ContentServerSetting.h"
#include "data/store/DataManager.h"
#include "data/tables/BundleText.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/popup/PopupManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/TextManager.h"
#include "framework/util/UtilManager.h"
#include "net/NetworkManager.h"
#include "screens/common/WebAddress.h"
#include "screens/title/UITitle.h"
#include "screens/validclient/BundleProgressText.h"
#include "services/firebase/FirebaseManager.h"
#include "ui/UILabel.h"
#include "ui/UITexture.h"

using namespace Quillmark;

namespace {

// The design texts are read from the loaded bundles from now on.
void ReadTextsFromBundles() {
  // Both ways of finishing the gate set this reader before they pop the screen, so it is in place
  // when DisposeObject opens the title.
  BundleText::SetReader(
      [](std::string_view bundle, std::string_view path, std::string_view extension) {
        return ResourceManager::Instance()->LoadBundleText(bundle, path, extension);
      });
}

}  // namespace

void UIValidClient::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_RootOfProgress", m_RootOfProgress);
  visitor.Field("m_TextureOfProgressBarBG", m_TextureOfProgressBarBG);
  visitor.Field("m_TextureOfProgressBar", m_TextureOfProgressBar);
  visitor.Field("m_LabelOfCount", m_LabelOfCount);
  visitor.Field("kPROGRESS_BG_IMAGE_PATH", kPROGRESS_BG_IMAGE_PATH);
  visitor.Field("kPROGRESS_IMAGE_PATH", kPROGRESS_IMAGE_PATH);
  visitor.Field("m_ContentServerURL", m_ContentServerURL);
}

void UIValidClient::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = false;
  ResourceManager* resources = ResourceManager::Instance();
  if (ui::UITexture* background = m_TextureOfProgressBarBG.Get())
    background->SetMainTexture(resources->LoadResource<engine::Texture>(kPROGRESS_BG_IMAGE_PATH));
  if (ui::UITexture* bar = m_TextureOfProgressBar.Get())
    bar->SetMainTexture(resources->LoadResource<engine::Texture>(kPROGRESS_IMAGE_PATH));
  // The progress display stays hidden until ShowProgress has something to show.
  if (engine::GameObject* root = m_RootOfProgress.Get()) root->SetActive(false);
  CheckBundle();
}

void UIValidClient::CheckBundle() {
  NetworkManager::Instance()->ReqGetServerData(
      BindToOwner(*this, [this](bool success) { ResServerData(success); }));
}

// The order of the checks matters: ShowStorePopup and the version copy below dereference the
// server data without testing it again, so they may run only after the entry is known to exist.
void UIValidClient::ResServerData(bool success) {
  DataManager* data = DataManager::Instance();
  // Without an entry for this client there is no bundle version to fetch.
  const bool hasEntry = success && data->ServerData() && data->ServerData()->PLATFORM.VERSION;
  if (!hasEntry) {
    PopupManager::Instance()->ShowLocalPopup(kTEXT_SERVER_DATA_FAILED, true,
                                             [] { UtilManager::Instance()->KillApp(); });
    return;
  }
  if (data->IsOldVersion()) {
    ShowStorePopup();
    return;
  }
  // Kept as a member because DisposeObject writes its BUNDLE_VERSION to the saved config when the
  // gate closes.
  m_VersionData = *data->ServerData()->PLATFORM.VERSION;
  ReqBundleData(m_VersionData.BUNDLE_VERSION);
}

// Both branches of the popup's callback end in CheckBundle, so an outdated client goes through the
// whole check again and gets no further until IsOldVersion is false.
void UIValidClient::ShowStorePopup() {
  PopupManager::Instance()->ShowLocalPopup(
      kTEXT_OLD_VERSION, true, BindToOwner(*this, [this] {
        const std::string& store = DataManager::Instance()->ServerData()->PLATFORM.URL;
        if (!IsWebAddress(store)) {
          engine::Log::Warning("UIValidClient: the store address is not a web address");
          CheckBundle();
          return;
        }
        UtilManager::Instance()->OpenURL(store, BindToOwner(*this, [this] { CheckBundle(); }));
      }));
}

void UIValidClient::ReqBundleData(int32_t bundleVersion) {
  BundleManager* bundles = BundleManager::Instance();
  bundles->ResetLoadPacket();
  bundles->ResetDownloadPacket();
  const std::string address =
      m_ContentServerURL.empty() ? ContentServerSetting::Address() : m_ContentServerURL;
  bundles->Initialization(bundleVersion, true, address);
  // This one callback serves the whole run: the first answer chooses the phase, and later
  // ProceedToTheNext answers advance the count, since the download and load requests pass only a
  // progress callback.
  bundles->ReqBundleData(kBUNDLE_LIST, false, BindToOwner(*this, [this](kRESULT_TYPE result) {
                           OnBundleResult(result);
                         }));
}

// None means that nothing has to be downloaded but the bundles still have to be loaded;
// AlreadyAllExist skips both phases and closes the gate at once.
void UIValidClient::OnBundleResult(kRESULT_TYPE result) {
  switch (result) {
    case kRESULT_TYPE::None:
      LoadBundle();
      break;
    case kRESULT_TYPE::NeedToAll:
    case kRESULT_TYPE::NeedToPart:
      DownloadBundle();
      break;
    case kRESULT_TYPE::ProceedToTheNext:
      CheckNextStep();
      break;
    case kRESULT_TYPE::AlreadyAllExist:
      ReadTextsFromBundles();
      GameManager::Instance()->Pop(this);
      break;
    case kRESULT_TYPE::Error:
      Fatal(kTEXT_BUNDLE_FAILED);
      break;
  }
}

void UIValidClient::DownloadBundle() {
  BundleManager* bundles = BundleManager::Instance();
  m_CurProgressIndex = 0;
  m_MaxProgressIndex = bundles->GetDownloadPacketCount();
  m_IsDownloadProgress = true;
  // The sizes are read once at the start of the phase. m_CurProgressIndex then serves both as the
  // number of finished downloads and as the position of the running one in this list.
  m_BundleSizes = bundles->GetDownloadSizes();
  m_MaxSize = 0;
  for (int64_t size : m_BundleSizes) m_MaxSize += size;
  UpdateDownloadUI(0);
  bundles->ReqBundleDownload(BindToOwner(*this, [this](float p) { UpdateDownloadUI(p); }));
}

// Entered straight from OnBundleResult or after the last download. The index must go back to 0
// here, or the load would go on counting from the downloads.
void UIValidClient::LoadBundle() {
  BundleManager* bundles = BundleManager::Instance();
  m_CurProgressIndex = 0;
  m_MaxProgressIndex = bundles->GetLoadPacketCount();
  m_IsDownloadProgress = false;
  UpdateLoadUI(0);
  bundles->ReqBundleLoad(BindToOwner(*this, [this](float p) { UpdateLoadUI(p); }));
}

// Called once for each finished bundle. With a maximum of 3, the first two calls raise the index
// to 1 and 2 and redraw the bar at the start of the next bundle; the third reaches 3 and ends the
// phase. The flag then decides whether loading follows or the gate is done.
void UIValidClient::CheckNextStep() {
  ++m_CurProgressIndex;
  if (m_CurProgressIndex < m_MaxProgressIndex) {
    // Each phase refreshes with its own text: a load never shows the download's.
    if (m_IsDownloadProgress)
      UpdateDownloadUI(0);
    else
      UpdateLoadUI(0);
    return;
  }
  if (m_IsDownloadProgress) {
    LoadBundle();
    return;
  }
  FinishLoad();
}

void UIValidClient::FinishLoad() {
  DataManager* data = DataManager::Instance();
  // A review version leaves the first connection flag as it is, and the config is saved only when
  // the flag really changes.
  if (!data->IsReviewVersion() && data->ConfigData().IS_FIRST_CONNECTION) {
    data->ConfigData().IS_FIRST_CONNECTION = false;
    data->SaveConfigData();
  }
  ReadTextsFromBundles();
  GameManager::Instance()->Pop(this);
}

// Byte progress needs a known total and a size at the current index. Without them the display
// falls back to counting bundles, so the bar still moves.
void UIValidClient::UpdateDownloadUI(float progress) {
  if (m_BundleSizes.empty() || m_MaxSize == 0 ||
      m_CurProgressIndex >= static_cast<int32_t>(m_BundleSizes.size())) {
    UpdateLoadUI(progress);
    return;
  }
  const BundleProgress shown = DownloadProgress(m_BundleSizes, m_CurProgressIndex, progress);
  ShowProgress(shown.fraction, shown.text);
}

void UIValidClient::UpdateLoadUI(float progress) {
  const BundleProgress shown = LoadProgress(m_CurProgressIndex, m_MaxProgressIndex, progress);
  ShowProgress(shown.fraction, shown.text);
}

// Each widget is optional: one that is not set is skipped, and the others are still updated.
void UIValidClient::ShowProgress(float fraction, const std::string& text) {
  if (engine::GameObject* root = m_RootOfProgress.Get()) root->SetActive(true);
  if (ui::UITexture* bar = m_TextureOfProgressBar.Get()) {
    bar->gameObject().SetActive(true);
    bar->SetFillAmount(fraction);
  }
  if (ui::UILabel* label = m_LabelOfCount.Get()) label->SetText(text);
}

const std::string& UIValidClient::ProgressText() const {
  // The method returns a reference, so the empty text must outlive the call; a local string would
  // leave it dangling.
  static const std::string kNone;
  const ui::UILabel* label = m_LabelOfCount.Get();
  return label ? label->Text() : kNone;
}

float UIValidClient::ProgressFraction() const {
  const ui::UITexture* bar = m_TextureOfProgressBar.Get();
  return bar ? bar->FillAmount() : 0;
}

void UIValidClient::ShowPopup() {
  std::string text = TextManager::Instance()->GetLocalText(kTEXT_DOWNLOAD_SIZE);
  // Only the first placeholder is replaced, and a text without one is shown unchanged.
  if (const size_t at = text.find("{0}"); at != std::string::npos)
    text.replace(at, 3, BundleManager::Instance()->GetDownloadSizeToString());
  PopupManager::Instance()->ShowLocalYesNoPopup(text, true,
                                                BindToOwner(*this, [this] { DownloadBundle(); }),
                                                [] { UtilManager::Instance()->KillApp(); });
}

void UIValidClient::Fatal(int32_t localTextCode) {
  PopupManager::Instance()->ShowLocalPopup(localTextCode, true,
                                           [] { UtilManager::Instance()->KillApp(); });
}

// The version is stored before the base class disposes the layer. The title is shown before it is
// notified, so that the screen exists to receive the message.
void UIValidClient::DisposeObject() {
  if (ui::UITexture* background = m_TextureOfProgressBarBG.Get())
    background->SetMainTexture(nullptr);
  if (ui::UITexture* bar = m_TextureOfProgressBar.Get()) bar->SetMainTexture(nullptr);
  DataManager* data = DataManager::Instance();
  data->ConfigData().BUNDLE_VERSION = m_VersionData.BUNDLE_VERSION;
  data->SaveConfigData();
  FirebaseManager::Instance()->SetPushable(data->ConfigData().PUSH);
  SLayer::DisposeObject();
  GameManager* screens = GameManager::Instance();
  screens->Show<UITitle>();
  screens->Notify<UITitle>(UITitle::kNOTIFY::BundleCheckComplete);
}
