/*
 * Plays a tutorial as a list of steps over the running screens, each with an optional line, toast,
 * picture, arrow and target. UpdateUI loads the list and UpdateTutorial draws the step at m_Index;
 * taps on the screen or on the target move the index or finish. A target is a real button borrowed
 * from the screen below: it is switched off and re-parented into the overlay, its click handlers
 * are kept, and it goes back before they run. FinishTutorial sends the finish request, then closes
 * the overlay or plays the queued tutorial in it.
 */
#include "screens/tutorial/UITutorial.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/core/kTAG.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "framework/util/UtilManager.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialTarget.h"
#include "ui/BoxCollider.h"
#include "ui/UICamera.h"
#include "ui/UILabel.h"
#include "ui/UITexture.h"

using namespace Quillmark;

namespace {

// Lets the screen under the overlay react to the target's tap before the next step shows.
constexpr float kNEXT_STEP_DELAY = 0.05f;
// The highlight frame stands this far outside the target's collider, in all.
constexpr float kHIGHLIGHT_MARGIN = 40;

float ArrowDegrees(ArrowData::kDIRECTION direction) {
  switch (direction) {
    case ArrowData::kDIRECTION::Top:
      return 180;
    case ArrowData::kDIRECTION::Right:
      return 90;
    case ArrowData::kDIRECTION::Left:
      return -90;
    default:
      return 0;
  }
}

FixedPosition::kTYPE TargetType(const TutorialData& step) {
  return static_cast<FixedPosition::kTYPE>(step.TARGET.TYPE);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

void UITutorial::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_RootOfScript", m_RootOfScript);
  visitor.Field("m_LabelOfName", m_LabelOfName);
  visitor.Field("m_LabelOfScript", m_LabelOfScript);
  visitor.Field("m_RootOfImage", m_RootOfImage);
  visitor.Field("m_TextureOfImage", m_TextureOfImage);
  visitor.Field("m_RootOfArrow", m_RootOfArrow);
  visitor.Field("m_ColliderOfScreen", m_ColliderOfScreen);
  visitor.Field("m_TransOfTarget", m_TransOfTarget);
  visitor.Field("m_RootOfTargetButton", m_RootOfTargetButton);
  visitor.Field("m_ColliderOfTargetButton", m_ColliderOfTargetButton);
}

bool UITutorial::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method == "OnTouchScreen") {
    OnTouchScreen();
    return true;
  }
  if (method == "OnTouchTarget") {
    OnTouchTarget();
    return true;
  }
  return false;
}

void UITutorial::Initialization() {
  SLayer::Initialization();
  SetActive(m_RootOfArrow, false);
  SetActive(m_RootOfScript, false);
  SetActive(m_RootOfTargetButton, false);
  m_Index = 0;
  // A target may lie under any of these cameras; one that is not found is left out of the map, and
  // nothing is searched through it.
  for (kTAG tag : {kTAG::MainCamera, kTAG::FrontUICamera, kTAG::PopupCamera}) {
    if (auto* camera = UtilManager::Instance()->FindObject<ui::UICamera>(tag))
      m_DicOfCamera[std::string(engine::EnumName(tag))] = camera;
  }
}

// Does not touch m_Index: Initialization or FinishTutorial has to set it to 0 first.
void UITutorial::UpdateUI(TutorialData::kTYPE type) {
  m_Type = type;
  m_ListOfTutorialData =
      TableManager::Instance()->GetTypeTutorialListData(static_cast<int32_t>(type));
  UpdateTutorial();
}

// Gives null when the list is empty or the index stands outside it; the callers then do nothing.
const TutorialData* UITutorial::GetCurrentTutorial() const {
  return m_Index >= 0 && m_Index < static_cast<int32_t>(m_ListOfTutorialData.size())
             ? m_ListOfTutorialData[m_Index]
             : nullptr;
}

void UITutorial::UpdateTutorial() {
  const TutorialData* step = GetCurrentTutorial();
  if (!step) return;
  UpdateScript(*step);
  if (step->TOAST_INDEX != 0) ShowPacketToast(step->TOAST_INDEX, nullptr);
  UpdateImage(*step);
  UpdateArrow(*step);
  UpdateTarget(*step);
  // A reward step without a tap target finishes the tutorial as soon as it shows; with IS_EVENT
  // the reward waits for OnTouchTarget.
  if (!step->REWARD.empty() && !step->TARGET.IS_EVENT)
    FinishTutorial(step->REWARD, step->IS_MAIL_REWARD, nullptr);
}

void UITutorial::UpdateScript(const TutorialData& step) {
  SetActive(m_RootOfScript, step.SCRIPT.INDEX != 0);
  if (step.SCRIPT.INDEX == 0) return;
  const TextManager& texts = *TextManager::Instance();
  if (ui::UILabel* name = m_LabelOfName.Get()) {
    name->SetText(step.SCRIPT.NAME_CODE == Constants::kUSER
                      ? DataManager::Instance()->UserData().NAME
                      : texts.GetBundleText(step.SCRIPT.NAME_CODE));
    // A player who has not named the survivor yet gets no empty name plate.
    if (engine::GameObject* plate = name->gameObject().Parent())
      plate->SetActive(!name->Text().empty());
  }
  if (ui::UILabel* line = m_LabelOfScript.Get())
    line->SetText(texts.GetBundleText(step.SCRIPT.INDEX));
}

void UITutorial::UpdateImage(const TutorialData& step) {
  SetActive(m_RootOfImage, !step.IMAGE.NAME.empty());
  ui::UITexture* picture = m_TextureOfImage.Get();
  if (step.IMAGE.NAME.empty() || !picture) return;
  // Pictures are kept per language: with language "en" and name "Bag" the path becomes
  // Textures/Tutorial/en/Bag, with .png as its ending.
  const std::string name =
      LocalizationSettings::Instance().GetCurrentLanguage() + "/" + step.IMAGE.NAME;
  picture->SetMainTexture(ResourceManager::Instance()->LoadBundle<engine::Texture>(
      kBUNDLE::Tutorial, "Textures/Tutorial/" + name, ".png"));
  picture->MakePixelPerfect();
  picture->transform().localPosition = {step.IMAGE.X, step.IMAGE.Y, 0};
}

void UITutorial::UpdateArrow(const TutorialData& step) {
  const bool shown = step.ARROW.DIRECTION != ArrowData::kDIRECTION::None;
  SetActive(m_RootOfArrow, shown);
  engine::GameObject* arrow = m_RootOfArrow.Get();
  if (!shown || !arrow) return;
  arrow->transform().localEulerAngles = {0, 0, ArrowDegrees(step.ARROW.DIRECTION)};
  arrow->transform().localPosition = GetFixedPosition(
      {step.ARROW.X, step.ARROW.Y, 0}, TargetType(step), GameManager::Instance()->FixPixel());
}

void UITutorial::UpdateTarget(const TutorialData& step) {
  // The last target goes back first, or the new one would overwrite the references needed to
  // return it.
  DisposeTargetObject();
  // Coordinates 0, 0 mean no target, except on an IS_EVENT step, where the canvas centre is a
  // valid place.
  if (!step.TARGET.IS_EVENT && step.TARGET.X == 0 && step.TARGET.Y == 0) return;
  const engine::Vec3 position = GetFixedPosition(
      {step.TARGET.X, step.TARGET.Y, 0}, TargetType(step), GameManager::Instance()->FixPixel());
  engine::GameObject* target = GetTargetObject({position.x, position.y});
  engine::GameObject* anchor = m_TransOfTarget.Get();
  if (!target || !anchor) return;
  UpdateTargetButton(*target, false);
  m_TargetObject = target;
  // Read before SetParent replaces it; DisposeTargetObject needs it to put the button back.
  m_TransOfParentSelectObject = target->Parent();
  target->transform().SetParent(&anchor->transform(), true);
  if (engine::GameObject* button = m_RootOfTargetButton.Get()) {
    button->SetActive(true);
    // Taken after the re-parenting, so this is the position under the anchor, not under the old
    // parent.
    button->transform().localPosition = target->transform().localPosition;
  }
}

engine::GameObject* UITutorial::GetTargetObject(engine::Vec2 designPosition) {
  // The overlay's own collider could be hit by the raycast, so it is off for the search and on
  // again after it.
  if (ui::BoxCollider* own = m_ColliderOfScreen.Get()) own->SetEnabled(false);
  engine::GameObject* candidate = nullptr;
  // Only depths below 1 count, and the smallest wins: of 0.5, 0 and 1 the button at 0 is taken.
  // UpdateTargetButton moves a borrowed collider to 1, which keeps it out.
  float nearest = 1;
  for (const auto& [tag, handle] : m_DicOfCamera) {
    const ui::UICamera* camera = handle.Get();
    if (!camera) continue;
    for (const ui::UICamera::Hit& hit :
         camera->Raycast(camera->Mapping().ToTouch(designPosition))) {
      engine::GameObject& object = hit.collider->gameObject();
      const float depth = hit.collider->Center().z;
      if (object.GetComponent<ui::UIButton>() && depth < nearest) {
        nearest = depth;
        candidate = &object;
      }
    }
  }
  if (ui::BoxCollider* own = m_ColliderOfScreen.Get()) own->SetEnabled(true);
  return candidate;
}

// Works both ways: false switches button and collider off and saves the click handlers, true
// switches both on again. Either way the overlay's button is fitted to the collider. The saved
// handlers survive the way back, so RunTargetActions can still use them afterwards.
void UITutorial::UpdateTargetButton(engine::GameObject& object, bool isDispose) {
  if (auto* button = object.GetComponent<ui::UIButton>()) {
    button->SetIsEnabled(isDispose);
    if (!isDispose) m_TargetOnClick = button->Handlers();
  }
  auto* collider = object.GetComponent<ui::BoxCollider>();
  if (!collider) return;
  collider->SetEnabled(isDispose);
  engine::Vec3 center = collider->Center();
  center.z = isDispose ? 0 : 1;
  collider->SetCenter(center);
  if (ui::BoxCollider* lifted = m_ColliderOfTargetButton.Get()) {
    lifted->SetSize(collider->Size());
    lifted->SetCenter({center.x, center.y, 0});
    // A collider of 200 by 80 gives a frame of 240 by 120; fractions are cut off.
    if (auto* frame = lifted->gameObject().GetComponent<ui::UIWidget>())
      frame->SetDimensions(static_cast<int>(collider->Size().x + kHIGHLIGHT_MARGIN),
                           static_cast<int>(collider->Size().y + kHIGHLIGHT_MARGIN));
  }
}

// Can be called with no target held: it then only hides the overlay's button and clears the
// references. If target or parent is gone, nothing is moved back.
void UITutorial::DisposeTargetObject() {
  engine::GameObject* target = m_TargetObject.Get();
  engine::GameObject* parent = m_TransOfParentSelectObject.Get();
  SetActive(m_RootOfTargetButton, false);
  if (target && parent) {
    target->transform().SetParent(&parent->transform(), true);
    UpdateTargetButton(*target, true);
  }
  m_TargetObject.Reset();
  m_TransOfParentSelectObject.Reset();
}

void UITutorial::RunTargetActions() {
  // A copy, because a handler may lead to a new target whose handlers replace m_TargetOnClick
  // during the loop.
  const std::vector<ui::UIButton::Handler> actions = m_TargetOnClick;
  for (const ui::UIButton::Handler& action : actions) {
    if (engine::GameObject* target = action.target.Get()) engine::InvokeOn(*target, action.method);
  }
}

void UITutorial::NextStep() {
  ++m_Index;
  UpdateTutorial();
}

void UITutorial::OnTouchScreen() {
  const TutorialData* step = GetCurrentTutorial();
  if (!step) return;
  if (step->TARGET.IS_EVENT) {
    ShowPacketToast(kTEXT_PRESS_TARGET, nullptr);
    return;
  }
  if (m_Index + 1 < static_cast<int32_t>(m_ListOfTutorialData.size()))
    NextStep();
  else
    FinishTutorial({}, false, nullptr);
}

void UITutorial::OnTouchTarget() {
  const TutorialData* step = GetCurrentTutorial();
  if (!step) return;
  // The button goes home and is switched on before its handlers run, so they meet their screen in
  // its usual state. When the tutorial ends here, this waits for the finish request's callback.
  auto releaseAndRun = BindToOwner(*this, [this] {
    DisposeTargetObject();
    RunTargetActions();
  });
  if (!step->REWARD.empty()) {
    FinishTutorial(step->REWARD, step->IS_MAIL_REWARD, releaseAndRun);
    return;
  }
  if (m_Index + 1 >= static_cast<int32_t>(m_ListOfTutorialData.size())) {
    FinishTutorial({}, false, releaseAndRun);
    return;
  }
  ++m_Index;
  DisposeTargetObject();
  RunTargetActions();
  RunAfter(kNEXT_STEP_DELAY, BindToOwner(*this, [this] { UpdateTutorial(); }));
}

void UITutorial::FinishTutorial(const std::vector<QtyData>& rewards, bool isMailReward,
                                std::function<void()> action) {
  NetworkManager::Instance()->ReqFinishTutorial(
      static_cast<int32_t>(m_Type), rewards, isMailReward,
      BindToOwner(*this, [this, action = std::move(action)] {
        // Runs before the queue is looked at: a handler that calls Play while this overlay is up
        // queues its tutorial, which then follows on here.
        if (action) action();
        TutorialManager* manager = TutorialManager::Instance();
        if (manager->Type() == TutorialData::kTYPE::None) {
          GameManager::Instance()->Pop(this);
          return;
        }
        // The queued tutorial plays in this overlay; its callback runs after the first one's.
        if (auto queued = manager->TakeQueuedCallback()) {
          // The capture takes the old callback out before the assignment replaces the member; with
          // A stored and B queued, A runs and then B.
          m_ActionOfDispose = [first = std::move(m_ActionOfDispose), queued = std::move(queued)] {
            if (first) first();
            queued();
          };
        }
        const TutorialData::kTYPE next = manager->Type();
        m_ListOfTutorialData.clear();
        m_Index = 0;
        // Cleared before UpdateUI, or the next finish would take the same tutorial as queued
        // again.
        manager->SetType(TutorialData::kTYPE::None);
        UpdateUI(next);
      }));
}

void UITutorial::DisposeObject() {
  // The borrowed button belongs to another screen and has to be back there before the overlay
  // goes.
  DisposeTargetObject();
  m_ListOfTutorialData.clear();
  m_DicOfCamera.clear();
  SLayer::DisposeObject();
}
