/*
 * Sets up and draws the day-play screen and passes events on to its day flow. Initialization
 * restores the saved progress and creates the day rules, whose schedule row supplies the bars,
 * pictures, title and stars. UpdateUI then draws that row. Later, clip events arrive by name in
 * InvokeMethod and messages in Notify, and they either drive the days or change small parts of the
 * display. The row is read through Rules(), so Initialization has to come before the rest.
 */
#include "screens/schedule/UIScheduleActive.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextManager.h"
#include "framework/util/SDebug.h"
#include "screens/common/UIItemSlot.h"
#include "screens/schedule/ScheduleGrades.h"
#include "screens/schedule/ScheduleManager.h"
#include "screens/schedule/UIScheduleGradeSlot.h"
#include "screens/schedule/UIScheduleStateSlot.h"

namespace {

// Takes the bundle and the picture name: a picture named x in bundle BG has the path
// Textures/BG/x, with the extension passed separately.
constexpr const char* kBUNDLE_IMAGE_PATH = "Textures/{0}/{1}";

Quillmark::PoolManager& Pools() {
  return *Quillmark::PoolManager::Instance();
}

}  // namespace

void UIScheduleActive::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_TextureOfBG", m_TextureOfBG);
  v.Field("m_LabelOfDay", m_LabelOfDay);
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_Animation", m_Animation);
  v.Field("m_RootOfStat", m_RootOfStat);
  v.Field("m_GridOfStat", m_GridOfStat);
  v.Field("m_GridOfInven", m_GridOfInven);
  v.Field("m_RootOfReward", m_RootOfReward);
  v.Field("m_RootOfEmptyReward", m_RootOfEmptyReward);
  v.Field("m_RootOfBtnSkip", m_RootOfBtnSkip);
  v.Field("m_TextureOfIllust", m_TextureOfIllust);
  v.Field("m_TextureOfUser", m_TextureOfUser);
  v.Field("m_LabelOfCoin", m_LabelOfCoin);
  v.Field("m_TransOfCoinEffect", m_TransOfCoinEffect);
  v.Field("m_TableOfGrade", m_TableOfGrade);
  v.Field("m_GridOfGrade", m_GridOfGrade);
  v.Field("m_RootOfResult", m_RootOfResult);
  v.Field("m_TextureOfResult", m_TextureOfResult);
  v.Field("kFADE_TIME", kFADE_TIME);
}

bool UIScheduleActive::InvokeMethod(const std::string& method,
                                    const engine::MethodArgument& argument) {
  // The day clips call UpdateUser, UpdateArrow and EndAnimation by these names, so renaming one
  // here means changing the clip events too.
  if (method == "UpdateUser") {
    UpdateUser(static_cast<int32_t>(argument.Int()));
  } else if (method == "UpdateArrow") {
    UpdateArrow();
  } else if (method == "EndAnimation") {
    EndAnimation();
  } else if (method == "OnTouchSkip") {
    OnTouchSkip();
  } else {
    return false;
  }
  return true;
}

void UIScheduleActive::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = false;
  Pools().Create<UIScheduleStateSlot>(Constants::kPREFAB_UI_SCHEDULE_STATE_SLOT, 4);
  Pools().Create<UIItemSlot>(Constants::kPREFAB_UI_COMMON_ITEM_SLOT, 1);
  Pools().Create<UIScheduleGradeSlot>(Constants::kPREFAB_UI_SCHEDULE_GRADE_SLOT, 3);
  ScheduleManager& manager = *ScheduleManager::Instance();
  // Both branches fill m_Rules, since Rules() reads it without a test. Without a row, an empty one
  // lets the setup below go on.
  if (const ScheduleData* row = manager.CurrentScheduleData()) {
    m_Rules.emplace(*row, manager);
  } else {
    Quillmark::SDebug::LogError("content: the running plan names no schedule row");
    m_Rules.emplace(ScheduleData{}, manager);
  }
  const ScheduleActive& active = DataManager::Instance()->UserData().SCHEDULE_ACTIVE;
  // Puts the saved counts back into the manager, so a schedule left after one finished day goes on
  // with the second.
  manager.FinishCount(active.FINISH_COUNT);
  manager.SuccessCount(active.SUCCESS_COUNT);
  if (m_RootOfResult) m_RootOfResult->SetActive(false);
  AddStatUI();
  UpdateEmptyReward();
  // UpdateCoin reads this text back as the amount shown, so a total of 0 needs no redraw.
  if (m_LabelOfCoin) m_LabelOfCoin->SetText("0");
}

// Valid only once Initialization has filled m_Rules, because dereferencing an empty optional is
// undefined.
ScheduleDayRules& UIScheduleActive::Rules() {
  return *m_Rules;
}

void UIScheduleActive::AddStatUI() {
  const ScheduleData& row = Rules().Row();
  auto add = [this](int32_t index) {
    auto* slot = Pools().Pop<UIScheduleStateSlot>(&m_GridOfStat->transform());
    // Leaves out just this stat; the lambda is still called for the ones after it.
    if (!slot) return;
    slot->UpdateUI(DataManager::Instance()->GetUserStatData(index));
    m_ListOfStatSlot.push_back(slot);
  };
  // The STAT bars stand before the LIFE_STAT bars. UpdateResult finds a bar by its stat index, so
  // this order affects only the display.
  for (const ScheduleStatData& stat : row.STAT) add(stat.INDEX);
  for (const ScheduleStatData& lifeStat : row.LIFE_STAT) add(lifeStat.INDEX);
  m_GridOfStat->Reposition();
}

void UIScheduleActive::UpdateUI() {
  const ScheduleData& row = Rules().Row();
  // Stays hidden until UpdateSchedule has started a day, as there is nothing to skip before that.
  if (m_RootOfBtnSkip) m_RootOfBtnSkip->SetActive(false);
  UpdatePicture(m_TextureOfBG.Get(), "BG", row.BG_IMAGE_NAME);
  UpdatePicture(m_TextureOfIllust.Get(), "Illust", row.ILLUST_IMAGE_NAME);
  if (m_LabelOfTitle) {
    m_LabelOfTitle->SetText(Quillmark::TextManager::Instance()->GetBundleText(row.GROUP_CODE));
  }
  const int32_t finishCount = ScheduleManager::Instance()->FinishCount();
  // After the last day the count stands one past the day to show. With DATE 10, two finished days
  // give day 12, and three give 10 + 3 - 1, again 12.
  const bool isOver = finishCount >= Constants::kSCHEDULE_ACTIVE_GROUP_COUNT;
  UpdateDay(DataManager::Instance()->UserData().DATE + finishCount - (isOver ? 1 : 0));
  UpdateGrade();
}

void UIScheduleActive::UpdatePicture(ui::UITexture* texture, const std::string& bundle,
                                     const std::string& name) {
  if (!texture) return;
  const std::string path = FormatText(kBUNDLE_IMAGE_PATH, {bundle, name});
  auto picture =
      Quillmark::ResourceManager::Instance()->LoadBundle<engine::Texture>(bundle, path, ".png");
  // A failed load keeps the picture that was there before.
  if (!picture) return;
  texture->SetMainTexture(std::move(picture));
  // Comes after the new texture is set, since the widget takes its size from it.
  texture->MakePixelPerfect();
}

void UIScheduleActive::UpdateGrade() {
  FillGradeStars(Rules().Row().GRADE, m_GridOfGrade.Get(), m_ListOfGradeSlot);
  // Laid out after the stars are in place, so that the table works with the filled grid.
  if (m_TableOfGrade) m_TableOfGrade->Reposition();
}

void UIScheduleActive::UpdateDay(int32_t day) {
  if (m_LabelOfDay) m_LabelOfDay->SetText(std::to_string(day));
}

void UIScheduleActive::Notify(const Quillmark::EnumMessage& message) {
  const std::optional<kNOTIFY> notice = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  // A message that does not parse as kNOTIFY is dropped.
  if (!notice) return;
  switch (*notice) {
    case kNOTIFY::UpdateSchedule:
      return UpdateSchedule();
    case kNOTIFY::UpdateEndSchedule:
      return UpdateEndSchedule();
    case kNOTIFY::ResumeAnimation:
      return SetAnimationSpeed(1);
    case kNOTIFY::PauseAnimation:
      // Speed 0 holds the clip at its current point without ending it, so ResumeAnimation carries
      // on from there.
      return SetAnimationSpeed(0);
    case kNOTIFY::HideUI:
      return HideUI();
  }
}

void UIScheduleActive::SetAnimationSpeed(float speed) {
  // The name stays empty until RollDay starts the first clip, so a pause or resume before that
  // does nothing.
  if (m_AnimationName.empty() || !m_Animation) return;
  if (engine::AnimationState* state = m_Animation->GetState(m_AnimationName)) {
    state->SetSpeed(speed);
  }
}

// Lasts until the next day at most, because UpdateSchedule shows both roots again.
void UIScheduleActive::HideUI() {
  if (m_RootOfStat) m_RootOfStat->SetActive(false);
  if (m_RootOfReward) m_RootOfReward->SetActive(false);
}

void UIScheduleActive::UpdateEmptyReward() {
  if (m_RootOfEmptyReward) m_RootOfEmptyReward->SetActive(m_ListOfRewardSlot.empty());
}

void UIScheduleActive::DisposeObject() {
  if (m_TextureOfResult) m_TextureOfResult->SetMainTexture(nullptr);
  Quillmark::GameManager::DisposeObjectList(m_ListOfGradeSlot);
  Quillmark::GameManager::DisposeObjectList(m_ListOfStatSlot);
  Quillmark::GameManager::DisposeObjectList(m_ListOfRewardSlot);
  SLayer::DisposeObject();
}
