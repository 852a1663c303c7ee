#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "engine/util/Enum.h"
#include "framework/core/SLayer.h"

// A sender's enumeration: its numbers differ from the receivers'.
QM_ENUM(kSenderMessage, int32_t, Other, Unknown, UpdateUI)

namespace test {

// Records what the registry asks of it.
class RecordingLayer : public Quillmark::SLayer {
 public:
  QM_CLASS_ENUM(kNOTIFY, int32_t, UpdateUI, UpdateMail)

  void OnEscapeEvent() override { ++escapes; }
  void Notify(const Quillmark::EnumMessage& message) override {
    if (auto notify = Quillmark::EnumExtension::Parse<kNOTIFY>(message))
      received.push_back(*notify);
  }
  bool CheckResult(const Quillmark::EnumMessage& message) override {
    return Quillmark::EnumExtension::Parse<kNOTIFY>(message) == kNOTIFY::UpdateUI;
  }
  void ReceiveObject(const Quillmark::EnumMessage&, const std::any& object) override {
    if (const int* value = std::any_cast<int>(&object)) receivedObject = *value;
  }
  void DisposeObject() override {
    ++disposals;
    SLayer::DisposeObject();
  }

  int escapes = 0;
  int disposals = 0;
  int receivedObject = 0;
  std::vector<kNOTIFY> received;
};

class LobbyLayer : public RecordingLayer {
  QM_COMPONENT(LobbyLayer)
};
class ShopLayer : public RecordingLayer {
  QM_COMPONENT(ShopLayer)
};
class MailLayer : public RecordingLayer {
  QM_COMPONENT(MailLayer)
};
// A popup: shown from a pool, never registered.
class PopupLayer : public RecordingLayer {
  QM_COMPONENT(PopupLayer)
};
// Closes the back key to itself, as screens that must not be left do.
class LockedLayer : public RecordingLayer {
  QM_COMPONENT(LockedLayer)
 public:
  void Initialization() override {
    RecordingLayer::Initialization();
    IsEscapeEvent = false;
  }
};

}  // namespace test

// Stand-in of the game's busy overlay: never the top layer.
class UINetworkProgress : public test::RecordingLayer {
  QM_COMPONENT(UINetworkProgress)
 public:
  void Initialization() override {
    RecordingLayer::Initialization();
    IsTopCheckable = false;
  }
};

namespace test {

inline void RegisterTestLayers() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<LobbyLayer>();
  registry.Add<ShopLayer>();
  registry.Add<MailLayer>();
  registry.Add<PopupLayer>();
  registry.Add<LockedLayer>();
  registry.Add<UINetworkProgress>();
}

}  // namespace test
