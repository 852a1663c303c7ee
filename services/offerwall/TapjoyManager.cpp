#include "services/offerwall/TapjoyManager.h"

#include "services/offerwall/TapjoySetting.h"

namespace Quillmark {

void TapjoyManager::initialization() {
  platform::OfferwallClient& client = platform::OfferwallClient::Shared();
  if (!client.IsConnected()) client.Connect({});
  m_Placement = client.CreatePlacement(TapjoySetting::PlacementName());
}

}  // namespace Quillmark
