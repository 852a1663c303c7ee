/*
 * Feeds four busy signals into one overlay. The download and backend events are supplied through
 * the overrides, while the offer wall and the adverts are followed here under their own sources.
 */
#include "screens/common/UINetworkProgress.h"

#include "content/packet/PacketManager.h"
#include "services/adverts/AppLovinManager.h"
#include "services/firebase/FirebaseManager.h"
#include "services/offerwall/TapjoyManager.h"

void UINetworkProgress::Initialization() {
  UIBaseNetworkProgress::Initialization();
  // The returned connections are kept so that DisposeObject can end them.
  m_OfferwallConnection = Follow(&Quillmark::TapjoyManager::OnConnect, kSOURCE::Offerwall);
  m_AdvertConnection = Follow(&Quillmark::AppLovinManager::OnConnect, kSOURCE::Adverts);
}

void UINetworkProgress::DisposeObject() {
  UIBaseNetworkProgress::DisposeObject();
  m_OfferwallConnection.Disconnect();
  m_AdvertConnection.Disconnect();
}

engine::Event<bool>* UINetworkProgress::DownloadBusyEvent() {
  return &Quillmark::PacketManager::OnConnect();
}

engine::Event<bool>* UINetworkProgress::BackendBusyEvent() {
  return &Quillmark::FirebaseManager::OnConnect;
}
