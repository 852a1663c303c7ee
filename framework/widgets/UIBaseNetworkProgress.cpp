/*
 * Shows a layer while at least one followed source is busy, and its content only after a delay, so
 * that short work does not flash it. Busy events set a flag per source and recompute visibility,
 * while Update counts the time and switches the content on. The download source can be detached
 * and attached again by message; the backend source stays followed until disposal.
 */
#include "framework/widgets/UIBaseNetworkProgress.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/core/EnumExtension.h"

namespace Quillmark {

void UIBaseNetworkProgress::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("kDELAY_TIME", kDELAY_TIME);
  visitor.Field("m_Root", m_Root);
}

void UIBaseNetworkProgress::Initialization() {
  SLayer::Initialization();
  IsTopCheckable = false;
  m_DownloadConnection = Follow(DownloadBusyEvent(), kSOURCE::DownloadQueue);
  m_BackendConnection = Follow(BackendBusyEvent(), kSOURCE::Backend);
  Hide();
}

void UIBaseNetworkProgress::UpdateState(kSOURCE source, bool busy) {
  // One flag per source, so a finished download does not hide the layer while the backend is still
  // busy.
  m_BusySources[source] = busy;
  RefreshVisibility();
}

void UIBaseNetworkProgress::Show() {
  // Returning early keeps the running delay: a second source turning busy neither restarts the
  // count nor hides content already on screen.
  if (CacheGameObject().ActiveSelf()) return;
  SLayer::Show();
  m_ShowTime = 0;
  if (engine::GameObject* root = m_Root.Get()) root->SetActive(false);
}

void UIBaseNetworkProgress::Notify(const EnumMessage& message) {
  const std::optional<kNOTIFY> notify = EnumExtension::Parse<kNOTIFY>(message);
  if (!notify) return;
  if (*notify == kNOTIFY::ConnectDownloadProgress) {
    m_DownloadConnection = Follow(DownloadBusyEvent(), kSOURCE::DownloadQueue);
  } else {
    m_DownloadConnection.Disconnect();
    // Once disconnected, no event can report the download as finished, so its flag is cleared by
    // hand; otherwise the layer could stay up.
    UpdateState(kSOURCE::DownloadQueue, false);
  }
}

void UIBaseNetworkProgress::DisposeObject() {
  m_DownloadConnection.Disconnect();
  m_BackendConnection.Disconnect();
  SLayer::DisposeObject();
}

bool UIBaseNetworkProgress::IsContentShown() const {
  engine::GameObject* root = m_Root.Get();
  return root && root->ActiveSelf();
}

void UIBaseNetworkProgress::Update() {
  m_ShowTime += GetScene().GetTime().DeltaTime();
  engine::GameObject* root = m_Root.Get();
  if (m_ShowTime > kDELAY_TIME && root && !root->ActiveSelf()) root->SetActive(true);
}

engine::Connection UIBaseNetworkProgress::Follow(engine::Event<bool>* event, kSOURCE source) {
  // A source without an event gives an empty connection and simply never reports busy.
  if (!event) return {};
  return event->Subscribe(
      BindToOwner(*this, [this, source](bool busy) { UpdateState(source, busy); }));
}

void UIBaseNetworkProgress::RefreshVisibility() {
  const bool anyBusy = std::any_of(m_BusySources.begin(), m_BusySources.end(),
                                   [](const auto& entry) { return entry.second; });
  if (anyBusy) {
    Show();
  } else {
    Hide();
  }
}

}  // namespace Quillmark
