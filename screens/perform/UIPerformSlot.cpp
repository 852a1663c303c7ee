/*
 * Shows one step of a goal chain in a pooled row and claims its reward. UpdateUI copies the table
 * row, fills the progress and then the button, in that order, because the button reads from the
 * bar whether the goal is reached. That leaves the row claimed, ready or not reached, kept in
 * m_IsFinish and m_IsReward, and a tap acts on these two flags. The reply to a claim fills the
 * same row with the step the table gives next for the chain.
 */
#include "screens/perform/UIPerformSlot.h"

#include <algorithm>
#include <cstdio>

#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextManager.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "services/analytics/AppEventManager.h"

namespace {

constexpr int32_t kFINISHED_TEXT = 1562;
constexpr int32_t kCLAIM_TEXT = 1563;
constexpr int32_t kCLAIMED_ALREADY_TOAST = 1564;
constexpr int32_t kCLAIMED_TOAST = 1565;
constexpr int32_t kTOTAL_NOT_REACHED_TOAST = 1566;
constexpr int32_t kDAILY_NOT_REACHED_TOAST = 1621;

std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}

// A goal with no target is reached by any progress, as the lobby's badge counts it.
float ProgressRatio(int32_t current, int32_t target) {
  if (target <= 0) return current > 0 ? 1.0f : 0.0f;
  // The casts keep the fraction that integer division would drop, and the cap stops the bar at
  // full: 3 of 5 gives 0.6, 7 of 5 gives 1.
  return std::min(1.0f, static_cast<float>(current) / static_cast<float>(target));
}

// Daily claims are kept in a list of their own, apart from the total ones. The match is on INDEX,
// not on the group code, so an earlier claimed step does not mark a later step of its chain as
// claimed.
bool IsClaimed(const PerformData& row) {
  const Perform& perform = DataManager::Instance()->UserData().PERFORM;
  const std::vector<IndexData>& claimed = row.TYPE == PerformData::kTAB_TYPE::Daily
                                              ? perform.DAILY_PERFORM.FINISH_PERFORM
                                              : perform.FINISH_PERFORM;
  return std::any_of(claimed.begin(), claimed.end(),
                     [&row](const IndexData& entry) { return entry.INDEX == row.INDEX; });
}

}  // namespace

void UIPerformSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_LabelOfDesc", m_LabelOfDesc);
  v.Field("m_SliderOfProgress", m_SliderOfProgress);
  v.Field("m_LabelOfCurrent", m_LabelOfCurrent);
  v.Field("m_LabelOfTarget", m_LabelOfTarget);
  v.Field("m_SpriteOfBtnReward", m_SpriteOfBtnReward);
  v.Field("m_LabelOfBtnReward", m_LabelOfBtnReward);
  v.Field("m_RootOfRewardInfo", m_RootOfRewardInfo);
  v.Field("m_SpriteOfReward", m_SpriteOfReward);
  v.Field("m_LabelOfRewardQty", m_LabelOfRewardQty);
  v.Field("kACTIVE_BTN_IMAGE_NAME", kACTIVE_BTN_IMAGE_NAME);
  v.Field("kDEACTIVE_BTN_IMAGE_NAME", kDEACTIVE_BTN_IMAGE_NAME);
  v.Field("kFINISH_BTN_IMAGE_NAME", kFINISH_BTN_IMAGE_NAME);
  v.Field("kDEFAULT_BTN_FONT_COLOR", kDEFAULT_BTN_FONT_COLOR);
  v.Field("kFINISH_BTN_FONT_COLOR", kFINISH_BTN_FONT_COLOR);
  v.Field("kDEFAULT_BTN_POS", kDEFAULT_BTN_POS);
  v.Field("kFINISH_BTN_POS", kFINISH_BTN_POS);
}

bool UIPerformSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchReward") return false;
  OnTouchReward();
  return true;
}

void UIPerformSlot::SetLabel(const engine::Ref<ui::UILabel>& label, const std::string& text) {
  if (ui::UILabel* shown = label.Get()) shown->SetText(text);
}

void UIPerformSlot::UpdateUI(const PerformData& row) {
  m_PerformData = row;
  // Room for the longest int32_t, 11 characters with its sign, and the terminator.
  char name[16];
  // Zero padding makes name order follow ORDER: 7 and 12 become "007" and "012", while unpadded
  // "12" would sort before "7". This holds up to 999.
  std::snprintf(name, sizeof name, "%03d", row.ORDER);
  CacheGameObject().SetName(name);
  SetLabel(m_LabelOfTitle, BundleText(row.INDEX));
  SetLabel(m_LabelOfDesc, BundleText(row.DESC_INDEX));
  UpdateProgressBar();
  UpdateReward();
  Show();
}

// The labels take the two counts as they are and the bar takes their capped ratio, so with counts
// of 7 and 5 the labels read 7 and 5 beside a full bar.
void UIPerformSlot::UpdateProgressBar() {
  const DataManager* data = DataManager::Instance();
  const int32_t current = data->GetUserPerformCurrentCount(m_PerformData.TYPE, m_PerformData.IF);
  const int32_t target = data->GetUserPerformTargetCount(m_PerformData.IF);
  SetLabel(m_LabelOfCurrent, std::to_string(current));
  SetLabel(m_LabelOfTarget, std::to_string(target));
  if (ui::UIProgressBar* bar = m_SliderOfProgress.Get())
    bar->SetValue(ProgressRatio(current, target));
}

// Sets the button for the claimed or the unclaimed state. The row is reused, so both branches set
// the colour, text and position of the label and the visibility of the reward info, undoing what
// the other branch left. The description is changed in the claimed branch alone; UpdateUI puts the
// normal one back before it calls this.
void UIPerformSlot::UpdateReward() {
  ui::UILabel* label = m_LabelOfBtnReward.Get();
  m_IsFinish = IsClaimed(m_PerformData);
  if (!m_IsFinish) {
    if (label) {
      label->SetColor(kDEFAULT_BTN_FONT_COLOR);
      label->SetText(BundleText(kCLAIM_TEXT));
      label->transform().localPosition = {kDEFAULT_BTN_POS.x, kDEFAULT_BTN_POS.y, 0};
    }
    if (m_SpriteOfReward)
      m_SpriteOfReward->SetSpriteName(std::to_string(m_PerformData.REWARD.INDEX));
    SetLabel(m_LabelOfRewardQty, std::to_string(m_PerformData.REWARD.QTY));
    if (engine::GameObject* info = m_RootOfRewardInfo.Get()) info->SetActive(true);
    const ui::UIProgressBar* bar = m_SliderOfProgress.Get();
    // Needs UpdateProgressBar to have run for the same goal, or the value of the previous one
    // would decide. Without a bar the goal counts as not reached.
    m_IsReward = bar && bar->Value() >= 1.0f;
    if (m_SpriteOfBtnReward)
      m_SpriteOfBtnReward->SetSpriteName(m_IsReward ? kACTIVE_BTN_IMAGE_NAME
                                                    : kDEACTIVE_BTN_IMAGE_NAME);
    return;
  }
  // A claimed goal may still have a full bar, so the flag is cleared here and not taken from the
  // bar.
  m_IsReward = false;
  if (m_SpriteOfBtnReward) m_SpriteOfBtnReward->SetSpriteName(kFINISH_BTN_IMAGE_NAME);
  if (engine::GameObject* info = m_RootOfRewardInfo.Get()) info->SetActive(false);
  if (label) {
    label->SetColor(kFINISH_BTN_FONT_COLOR);
    label->SetText(BundleText(kFINISHED_TEXT));
    label->transform().localPosition = {kFINISH_BTN_POS.x, kFINISH_BTN_POS.y, 0};
  }
  // Zero means the goal has no separate text for its claimed state, and the normal description
  // stays.
  if (m_PerformData.CHANGE_DESC_INDEX != 0)
    SetLabel(m_LabelOfDesc, BundleText(m_PerformData.CHANGE_DESC_INDEX));
}

void UIPerformSlot::OnTouchReward() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  // Checked before m_IsReward, which is false for a claimed goal too and would bring up the toast
  // for a goal not reached.
  if (m_IsFinish) return ShowToastWithEffect(kCLAIMED_ALREADY_TOAST);
  if (!m_IsReward) {
    return ShowToastWithEffect(m_PerformData.TYPE == PerformData::kTAB_TYPE::Daily
                                   ? kDAILY_NOT_REACHED_TOAST
                                   : kTOTAL_NOT_REACHED_TOAST);
  }
  // Group code and event are copied at the tap, so the reply does not read them from
  // m_PerformData, which UpdateUI overwrites.
  const int32_t groupCode = m_PerformData.GROUP_CODE;
  NetworkManager::Instance()->ReqFinishPerform(
      m_PerformData,
      Quillmark::BindToOwner(*this, [this, groupCode, performEvent = m_PerformData.APP_EVENT] {
        Quillmark::AppEventManager::Instance()->Perform(performEvent);
        // The next step gets its own progress and button state through UpdateUI. With no row
        // returned, the slot stays as it is and just the toast appears.
        if (const PerformData* next = TableManager::Instance()->GetGroupCodePerformData(groupCode))
          UpdateUI(*next);
        ShowToastWithEffect(kCLAIMED_TOAST);
      }));
}

void UIPerformSlot::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UIPerformSlot>({this});
}
