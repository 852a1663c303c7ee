#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/util/Enum.h"
#include "framework/core/SLayer.h"

namespace Quillmark {

// The busy overlay's base: a layer that blocks input while any busy source waits and
// shows its spinner only when the wait lasts longer than kDELAY_TIME. It never becomes
// the top layer; the registry ignores the back key while it is shown.
//
// One busy flag per source: the overlay shows while any is set, so one source ending
// its wait does not hide the overlay while another still waits.
class UIBaseNetworkProgress : public SLayer {
  QM_COMPONENT(UIBaseNetworkProgress)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (ConnectDownloadProgress, 0),
                       (DisconnectDownloadProgress, 1))
  QM_CLASS_ENUM(kSOURCE, int32_t, RequestQueue, DownloadQueue, Backend, Adverts, Offerwall)

  void VisitFields(engine::FieldVisitor& visitor) override;

  // Follows the download queue and the backend, then hides itself.
  void Initialization() override;
  // Sets or clears the busy flag of one source; shows while any flag is set.
  void UpdateState(kSOURCE source, bool busy);
  void Show() override;
  // ConnectDownloadProgress follows the download queue again; DisconnectDownloadProgress
  // stops following it.
  void Notify(const EnumMessage& message) override;
  void DisposeObject() override;

  bool IsContentShown() const;

 protected:
  void Update() override;
  // The busy events of the download queue and of the backend wrapper; none by default.
  // The game's overlay names them (they live in libraries above the framework).
  virtual engine::Event<bool>* DownloadBusyEvent() { return nullptr; }
  virtual engine::Event<bool>* BackendBusyEvent() { return nullptr; }
  // Keeps the source's flag in line with the event for as long as the connection lives.
  engine::Connection Follow(engine::Event<bool>* event, kSOURCE source);

 private:
  void RefreshVisibility();

  float kDELAY_TIME = 0.15f;
  engine::Ref<engine::GameObject> m_Root;
  float m_ShowTime = 0;
  std::map<kSOURCE, bool> m_BusySources;
  engine::Connection m_DownloadConnection;
  engine::Connection m_BackendConnection;
};

}  // namespace Quillmark
