#pragma once

#include "engine/core/Event.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/widgets/UIBaseNetworkProgress.h"

// The game's busy overlay: the framework's overlay over the download queue and the
// backend, which also follows the adverts and the offer wall.
class UINetworkProgress : public Quillmark::UIBaseNetworkProgress {
  QM_COMPONENT(UINetworkProgress)

 public:
  void Initialization() override;
  void DisposeObject() override;

 protected:
  engine::Event<bool>* DownloadBusyEvent() override;
  engine::Event<bool>* BackendBusyEvent() override;

 private:
  engine::Connection m_AdvertConnection;
  engine::Connection m_OfferwallConnection;
};
