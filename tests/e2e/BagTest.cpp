// The bag against the real local backend: a necessity used up, a tool equipped, and the
// life-stat bars with their sign and maximum.

#include <gtest/gtest.h>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/MethodTarget.h"
#include "framework/screens/GameManager.h"
#include "screens/bag/UIBag.h"
#include "screens/bag/UIBagStatBarSlot.h"
#include "screens/common/UIItemInfo.h"
#include "screens/common/UIItemSlot.h"
#include "tests/e2e/ScheduleLoopFixture.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

namespace {

using Quillmark::GameManager;
using test::ScheduleLoopTest;

// The two necessities and two tools give each test one item to act on and another to compare it
// with.
constexpr int32_t kCAN = 501;      // necessity: Food +20
constexpr int32_t kBOTTLE = 502;   // necessity: Water +20
constexpr int32_t kKNIFE = 401;    // tool
constexpr int32_t kBLANKET = 402;  // tool

// DT is derived from the code, so entries get distinct, repeatable values: 501 gets 1501 and 402
// gets 1402.
engine::Json ItemEntry(int32_t code, int32_t qty, int32_t type) {
  return {{"ITEM_CODE", code}, {"QTY", qty}, {"TYPE", type}, {"DT", 1000 + code}};
}

// The tests read the bag through its widget tree and the account through Stored(), so a change has
// to reach both the screen and the backend to pass.
class BagTest : public ScheduleLoopTest {
 protected:
  // Stats and items are sent before the bag is pushed, so it opens on a filled account. Each test
  // calls this first, because the other helpers use bag without a null check.
  void OpenBag() {
    SignInGuest();
    // The start values pick the two cases of a +20 item: 50 rises to 70 with room to spare, while
    // 95 would reach 115 and meets the maximum of 100.
    SetStats({{210, 50}, {211, 95}});
    // Two cans leave one after a use, and the single bottle runs out at once. TOOL names the
    // knife, so it starts out equipped and the blanket is free to replace it.
    Send({{"ITEM",
           {{"501", ItemEntry(kCAN, 2, 3)},
            {"502", ItemEntry(kBOTTLE, 1, 3)},
            {"401", ItemEntry(kKNIFE, 1, 2)},
            {"402", ItemEntry(kBLANKET, 1, 2)}}},
          {"TOOL", {{"ITEM_CODE", kKNIFE}, {"QTY", 1}}}});
    GameManager::Instance()->Push<UIBag>(Constants::kPREFAB_UI_BAG);
    bag = GameManager::Instance()->GetObject<UIBag>();
    ASSERT_NE(bag, nullptr);
    harness.Step(2, kFRAME);
  }
  // Hidden slots are skipped, so an item that has been used up gives nullptr even though its slot
  // object may remain in the grid.
  UIItemSlot* Slot(int32_t code) {
    engine::Transform* grid = bag->transform().Find("Inven/Grid");
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
      auto* slot = grid->GetChild(i)->gameObject().GetComponent<UIItemSlot>();
      if (slot && slot->ItemCode() == code && slot->CacheGameObject().ActiveSelf()) return slot;
    }
    return nullptr;
  }
  // A wrong path returns readable text, which makes the comparison fail with a clear message
  // instead of dereferencing null. An object that is found must carry a UILabel.
  std::string Text(engine::Component& root, const std::string& path) {
    engine::Transform* found = root.transform().Find(path);
    return found ? found->gameObject().GetComponent<ui::UILabel>()->Text() : "(missing)";
  }
  // Bars are matched by their own index, not by their place in the grid, so the order of the bars
  // does not matter. The part is a path below the bar.
  std::string BarText(int32_t index, const std::string& part) {
    engine::Transform* grid = bag->transform().Find("Stat/Grid");
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
      auto* bar = grid->GetChild(i)->gameObject().GetComponent<UIBagStatBarSlot>();
      if (bar && bar->Index() == index) return Text(*bar, part);
    }
    return "(no bar)";
  }
  std::string UseSprite() {
    return bag->transform().Find("Use")->gameObject().GetComponent<ui::UISprite>()->SpriteName();
  }
  // A missing entry counts as 0, so a used-up item passes whether the backend drops its entry or
  // keeps it at zero.
  int32_t StoredQty(int32_t code) {
    const engine::Json stored = Stored();
    return stored.at("ITEM").contains(std::to_string(code))
               ? stored.at("ITEM").at(std::to_string(code)).value("QTY", 0)
               : 0;
  }

  // Borrowed from the screen manager and set by OpenBag.
  UIBag* bag = nullptr;
};

TEST_F(BagTest, UsingANecessityRaisesItsLifeStatOnTheBarsAndTheLastOneClearsTheSelection) {
  OpenBag();
  UIItemInfo* info = GameManager::Instance()->GetObject<UIItemInfo>();
  ASSERT_NE(info, nullptr);
  // The shared info panel has to sit under the bag's own Info node, not merely exist somewhere in
  // the scene.
  EXPECT_EQ(&info->transform().Parent()->gameObject(),
            &bag->transform().Find("Info")->gameObject());
  EXPECT_EQ(Text(*info, "Empty"), "Select an item.");
  EXPECT_EQ(UseSprite(), "button_gray") << "nothing selected";
  EXPECT_EQ(BarText(210, "Table/Qty"), "50");
  EXPECT_EQ(BarText(210, "Table/Max"), "100") << "a life stat shows its maximum";

  Slot(kCAN)->OnTouchSlot();
  EXPECT_EQ(bag->SelectedItemCode(), kCAN);
  EXPECT_TRUE(Slot(kCAN)->IsSelect());
  EXPECT_EQ(Text(*info, "Item/Title"), "Canned Food");
  EXPECT_EQ(UseSprite(), "button");
  bag->OnTouchUse();
  // The stored document is read after the request has finished; an earlier read could still show
  // two cans.
  WaitForRequests();
  EXPECT_EQ(StoredQty(kCAN), 1);
  EXPECT_EQ(Stored().at("STATE").at("210").at("QTY"), 70);
  EXPECT_EQ(BarText(210, "Table/Qty"), "70");
  EXPECT_EQ(Slot(kCAN)->Qty(), 1);

  Slot(kBOTTLE)->OnTouchSlot();
  EXPECT_FALSE(Slot(kCAN)->IsSelect()) << "a tap clears the other selections";
  bag->OnTouchUse();
  WaitForRequests();
  EXPECT_EQ(StoredQty(kBOTTLE), 0);
  EXPECT_EQ(Stored().at("STATE").at("211").at("QTY"), 100) << "kept within the maximum";
  EXPECT_EQ(Slot(kBOTTLE), nullptr) << "the used-up slot hides";
  EXPECT_EQ(bag->SelectedItemCode(), 0);
  EXPECT_FALSE(info->transform().Find("Item")->gameObject().ActiveSelf());
}

TEST_F(BagTest, EquippingAToolMovesTheMarkAndUsingTheEquippedToolSendsNothing) {
  OpenBag();
  EXPECT_EQ(Text(*bag, "Tool/Label"), "Old Pocket Knife");
  EXPECT_TRUE(Slot(kKNIFE)->IsEquip());
  Slot(kBLANKET)->OnTouchSlot();
  UIItemInfo* info = GameManager::Instance()->GetObject<UIItemInfo>();
  EXPECT_EQ(Text(*info, "Item/Type"), "Tool");
  EXPECT_EQ(Text(*info, "Item/Info/Stat/Caption"), "Protects");
  bag->OnTouchUse();
  WaitForRequests();
  EXPECT_EQ(Stored().at("TOOL").at("ITEM_CODE"), kBLANKET);
  EXPECT_TRUE(Slot(kBLANKET)->IsEquip());
  EXPECT_FALSE(Slot(kKNIFE)->IsEquip());
  EXPECT_EQ(UseSprite(), "button_gray") << "the selected tool is the equipped one now";

  // Counted after the equip request, so the comparison below covers the second touch alone.
  const size_t sent = SentPackets().size();
  bag->OnTouchUse();
  WaitForRequests();
  EXPECT_EQ(SentPackets().size(), sent);
}

}  // namespace
