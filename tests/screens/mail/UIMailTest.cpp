/*
 * Exercises the mailbox and its detail popup against a simulated server, from clearing up expired
 * mail to reading, collecting and deleting it. A test writes mail into the account with Change(),
 * opens the mailbox, acts through taps and then compares the packets, the stored data, the texts
 * and the toasts. Opening the mailbox or an unread mail can itself send a request, so tests call
 * SentPackets() to drop what came before and look only at the step that follows. A null under a
 * mail's id in a packet means that the mail is deleted. Addresses that the screens try to open are
 * caught by a hook and kept in a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/device/Device.h"
#include "screens/mail/UIMail.h"
#include "screens/mail/UIMailDetailPopup.h"
#include "screens/mail/UIMailItemSlot.h"
#include "screens/mail/UIMailSlot.h"
#include "tests/screens/common/MenuFixture.h"
#include "ui/UIScrollView.h"

namespace {

using Quillmark::GameManager;

// Mail of every kind: an event mail with dia; a mail with coins and an address, valid from
// 2020-03-05 23:30:00 to 2099-12-31 18:45:07 in local time (the counts mail carries); a letter
// without rewards; the tutorial's mail (texts from the tables); one that expired in 2010.
constexpr const char* kMAILS = R"({"MAIL": {
  "101": {"MAIL_ID": 101, "TYPE": 3, "REWARD": [{"ITEM_CODE": 100, "QTY": 5}], "LOCALIZATION": [
    {"LANGUAGE": "English", "TITLE": "Welcome", "MESSAGE": "A gift for the first day."},
    {"LANGUAGE": "Korean", "TITLE": "환영합니다", "MESSAGE": "첫날의 선물입니다."}]},
  "102": {"MAIL_ID": 102, "TYPE": 2, "STDT": 1583451000000, "EDDT": 4102425907000,
    "REWARD": [{"ITEM_CODE": 101, "QTY": 10}], "LOCALIZATION": [
    {"LANGUAGE": "English", "TITLE": "Supply drop", "MESSAGE": "Coins for the shelter.", "OPEN_URL": "https://example.com/event"},
    {"LANGUAGE": "Korean", "TITLE": "보급품", "MESSAGE": "쉘터를 위한 코인입니다.", "OPEN_URL": "https://example.com/event"}]},
  "103": {"MAIL_ID": 103, "TYPE": 3, "LOCALIZATION": [
    {"LANGUAGE": "English", "TITLE": "A letter", "MESSAGE": "Stay warm tonight.", "OPEN_URL": "file:///etc/passwd"},
    {"LANGUAGE": "Korean", "TITLE": "편지", "MESSAGE": "오늘 밤은 따뜻하게 지내요."}]},
  "104": {"MAIL_ID": 104, "TYPE": 4, "REWARD": [{"ITEM_CODE": 100, "QTY": 3}]},
  "105": {"MAIL_ID": 105, "TYPE": 2, "STDT": 1262304000000, "EDDT": 1262390400000,
    "REWARD": [{"ITEM_CODE": 101, "QTY": 99}], "LOCALIZATION": [
    {"LANGUAGE": "English", "TITLE": "Too late", "MESSAGE": "Gone."}]}}})";

// The fixture shared by the English and Korean tests; it adds the address hook and helpers that
// find mail by id.
class UIMailTest : public test::MenuTest {
 protected:
  // The language goes to the base fixture, which lets the Korean fixture below reuse everything
  // else. The hook is set in the body, when the list it writes to already exists.
  explicit UIMailTest(const char* language = "English") : MenuTest(language) {
    engine::Device::SetOpenUrlHook([this](const std::string& url) { opened.push_back(url); });
  }
  // The hook captures this object, so the device is reset here, while the list is still alive.
  ~UIMailTest() override { engine::Device::Reset(); }

  // Opening may first send a request that deletes expired mail, so the list is complete only after
  // the wait for idle.
  UIMail* Open() {
    GameManager::Instance()->Push<UIMail>(Constants::kPREFAB_UI_MAIL);
    StepUntilIdle();
    harness.Step(1, kFRAME);
    return Screen<UIMail>();
  }
  // Gives the titles in the order of the slots, so comparisons check the sorting as well as the
  // contents.
  std::vector<std::string> Listed() {
    std::vector<std::string> titles;
    for (UIMailSlot* slot : Screen<UIMail>()->Slots())
      titles.push_back(LabelText(slot->transform().Find("Title")->gameObject()));
    return titles;
  }
  // Gives nullptr for a mail that is not listed. SlotPart and OpenMail dereference the result, so
  // the mail must be in the list when they are called.
  UIMailSlot* Slot(int64_t mailId) {
    for (UIMailSlot* slot : Screen<UIMail>()->Slots()) {
      if (slot->MailId() == mailId) return slot;
    }
    return nullptr;
  }
  engine::GameObject& SlotPart(int64_t mailId, const std::string& path) {
    return Slot(mailId)->transform().Find(path)->gameObject();
  }
  // An unread mail is first marked as opened by a request, hence the wait before the popup is
  // looked up.
  UIMailDetailPopup* OpenMail(int64_t mailId) {
    TapOn(Slot(mailId)->CacheGameObject());
    StepUntilIdle();
    return Screen<UIMailDetailPopup>();
  }
  // The popup's rewards: "item code x amount", with "(obtained)" when marked.
  std::vector<std::string> PopupRewards() {
    std::vector<std::string> rewards;
    engine::Transform& grid = Part<UIMailDetailPopup>("Rewards/List/Grid").transform();
    for (size_t i = 0; i < grid.ChildCount(); ++i) {
      auto* slot = grid.GetChild(i)->gameObject().GetComponent<UIMailItemSlot>();
      // The grid may hold children that are not reward slots or are switched off; neither is a
      // reward on display.
      if (!slot || !slot->CacheGameObject().ActiveSelf()) continue;
      // Ten of item 101 read "101 x10", and "101 x10 (obtained)" once collected.
      rewards.push_back(std::to_string(slot->ItemCode()) + " x" + std::to_string(slot->Qty()) +
                        (slot->IsObtained() ? " (obtained)" : ""));
    }
    return rewards;
  }
  // A label can be hidden in two ways, by an inactive object or by a disabled label component, and
  // this needs both to be on. The object must carry a UILabel.
  bool Enabled(engine::GameObject& object) {
    return object.ActiveInHierarchy() && object.GetComponent<ui::UILabel>()->Enabled();
  }
  // The UTC clock, against which OPEN_DT is compared. STDT and EDDT follow local time instead, so
  // they must not be compared with this value.
  int64_t Now() { return network->GetCurrentUTCTime(); }

  // The addresses opened so far, oldest first; nothing clears it during a test.
  std::vector<std::string> opened;
};

TEST_F(UIMailTest, OpeningClearsUpExpiredMailAndListsTheRestNewestFirst) {
  Change(kMAILS);
  // Shows that all five mails were there before the screen opened, so that the loss of 105 can be
  // put down to opening it.
  ASSERT_EQ(DataManager::Instance()->UserData().MAIL.size(), 5u);
  // The bars have to be up before the layout check further down can measure the mailbox against
  // them.
  OpenBars();
  Open();
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u) << "the clear-up";
  EXPECT_EQ(sent[0], engine::Json::parse(R"({"MAIL": {"105": null}})"));
  EXPECT_FALSE(Stored("MAIL").contains("105"));
  EXPECT_TRUE(Shown<UIMail>("Popup"));
  EXPECT_FALSE(Shown<UIMail>("Popup/Empty"));
  // The expected order is by falling MAIL_ID: 104, 103, 102, 101.
  EXPECT_EQ(Listed(),
            (std::vector<std::string>{"Tutorial reward", "A letter", "Supply drop", "Welcome"}));
  EXPECT_EQ(LabelText(SlotPart(104, "Message")), "A reward for finishing the tutorial.");
  // STDT stands for 23:30 and is already local. Adding a zone offset again would, in a zone ahead
  // of UTC, tip the date over to 20/03/06.
  EXPECT_EQ(LabelText(SlotPart(102, "Receive")), "Received 20/03/05") << "local time, once";
  EXPECT_FALSE(SlotPart(101, "Receive").ActiveSelf()) << "no STDT, no receive date";
  EXPECT_TRUE(SlotPart(101, "Icon/New").GetComponent<ui::UISprite>()->Enabled());
  ExpectBetweenTheBars(*Screen<UIMail>(), {"Popup/Frame", "Popup/ObtainAll", "Popup/DeleteAll"});
  Capture("mailbox");
}

TEST_F(UIMailTest, AMailIsOpenedCollectedWithItsAddressAndDeleted) {
  Change(kMAILS);
  Open();
  // Throws away the clear-up of mail 105, so that the next read holds only the opening of 102.
  SentPackets();
  UIMailDetailPopup* popup = OpenMail(102);
  ASSERT_NE(popup, nullptr);
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  // The time cannot be known beforehand, so it is taken from the packet and put into the expected
  // one. The comparison then proves that the packet holds nothing else, and the check after it
  // keeps the time within 5000 ms of the clock.
  const int64_t openedAt = sent[0]["MAIL"]["102"]["OPEN_DT"];
  EXPECT_EQ(sent[0], (engine::Json{{"MAIL", {{"102", {{"OPEN_DT", openedAt}}}}}}));
  EXPECT_NEAR(static_cast<double>(openedAt), static_cast<double>(Now()), 5000);
  EXPECT_EQ(Stored("MAIL")["102"]["OPEN_DT"], openedAt);
  EXPECT_EQ(Text<UIMailDetailPopup>("Title"), "Supply drop");
  EXPECT_EQ(Text<UIMailDetailPopup>("Message"), "Coins for the shelter.");
  EXPECT_TRUE(Enabled(Part<UIMailDetailPopup>("Expire")));
  EXPECT_EQ(Text<UIMailDetailPopup>("Expire"), "Until 2099/12/31 18:45:07") << "local time, once";
  EXPECT_EQ(PopupRewards(), std::vector<std::string>{"101 x10"});
  EXPECT_TRUE(Shown<UIMailDetailPopup>("Obtain"));
  EXPECT_FALSE(Shown<UIMailDetailPopup>("Delete"));
  Capture("mail_detail");

  TapOn<UIMailDetailPopup>("Obtain");
  StepUntilIdle();
  sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  const int64_t obtainedAt = sent[0]["MAIL"]["102"]["OBTAIN_DT"];
  EXPECT_EQ(sent[0]["MAIL"], (engine::Json{{"102", {{"OBTAIN_DT", obtainedAt}}}}));
  // ITEM carries the new balance and PERFORM the amount gained: 1000 + 10 = 1010 against 10.
  EXPECT_EQ(sent[0]["ITEM"]["101"]["QTY"], 1010);
  EXPECT_EQ(sent[0]["PERFORM"]["OBTAIN_ITEM"]["101"]["QTY"], 10);
  EXPECT_EQ(Stored("ITEM")["101"]["QTY"], 1010);
  EXPECT_EQ(PopupRewards(), std::vector<std::string>{"101 x10 (obtained)"});
  // After collecting, the popup stays open and swaps Obtain for Delete.
  EXPECT_FALSE(Shown<UIMailDetailPopup>("Obtain"));
  EXPECT_TRUE(Shown<UIMailDetailPopup>("Delete"));
  // Opening and collecting together open the address exactly once. The check comes after both, so
  // it does not tell which of them did it.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/event"});
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Rewards collected."});

  TapOn<UIMailDetailPopup>("Delete");
  StepUntilIdle();
  EXPECT_EQ(SentPackets(),
            std::vector<engine::Json>{engine::Json::parse(R"({"MAIL": {"102": null}})")});
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIMailDetailPopup>());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Tutorial reward", "A letter", "Welcome"}));
}

TEST_F(UIMailTest, AMailWithoutRewardsOffersOnlyDeleteAndOpensNoAddressOfAnotherKind) {
  Change(kMAILS);
  Open();
  OpenMail(103);
  EXPECT_FALSE(Shown<UIMailDetailPopup>("Rewards"));
  EXPECT_FALSE(Shown<UIMailDetailPopup>("Obtain"));
  EXPECT_TRUE(Shown<UIMailDetailPopup>("Delete"));
  EXPECT_FALSE(Enabled(Part<UIMailDetailPopup>("Expire"))) << "no end date";
  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIMailDetailPopup>());
  // Nothing reopened the mailbox here, so the icon can only have changed because the list was
  // refreshed.
  EXPECT_FALSE(SlotPart(103, "Icon/New").GetComponent<ui::UISprite>()->Enabled())
      << "the mailbox was listed again, the letter read";

  // Drops the clear-up and the first opening of 103, leaving the second opening to be judged
  // alone.
  SentPackets();
  OpenMail(103);
  EXPECT_TRUE(SentPackets().empty()) << "an opened mail opens without a request";
  // Mail 103 does carry an address in its English text, but one with the file scheme, unlike the
  // web address of 102.
  EXPECT_TRUE(opened.empty());
}

TEST_F(UIMailTest, CollectingAllSumsTheRewardsOfEveryMailThatHasThem) {
  Change(kMAILS);
  Open();
  SentPackets();
  TapOn<UIMail>("Popup/ObtainAll");
  StepUntilIdle();
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u) << "opening them all";
  // Mails 104, 102 and 101 have rewards. The letter 103 has none and is left unread, and 105 was
  // already cleared up.
  EXPECT_EQ(sent[0]["MAIL"].size(), 3u);
  for (const char* id : {"104", "102", "101"}) EXPECT_TRUE(sent[0]["MAIL"][id].contains("OPEN_DT"));
  ASSERT_NE(Screen<UIMailDetailPopup>(), nullptr);
  EXPECT_EQ(Text<UIMailDetailPopup>("Title"), "Collect All");
  // Item 100 adds up across mails, 5 from 101 and 3 from 104, to 8. Item 101 comes from 102 alone;
  // the 99 in the expired mail do not count.
  EXPECT_EQ(PopupRewards(), (std::vector<std::string>{"100 x8", "101 x10"}));
  EXPECT_FALSE(Enabled(Part<UIMailDetailPopup>("Expire")));
  Capture("mail_obtain_all");

  TapOn<UIMailDetailPopup>("Obtain");
  StepUntilIdle();
  sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  for (const char* id : {"104", "102", "101"})
    EXPECT_TRUE(sent[0]["MAIL"][id].contains("OBTAIN_DT")) << id;
  EXPECT_EQ(sent[0]["ITEM"]["100"]["QTY"], 8);
  EXPECT_EQ(sent[0]["ITEM"]["101"]["QTY"], 1010);
  // Unlike the popup of a single mail, this one closes once its rewards are collected.
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIMailDetailPopup>());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Rewards collected."});
  ClearToasts();

  // With everything collected, a second tap must stop at the toast, without a popup's worth of
  // requests.
  TapOn<UIMail>("Popup/ObtainAll");
  EXPECT_EQ(Toasts(), std::vector<std::string>{"There is nothing to collect."});
  EXPECT_TRUE(SentPackets().empty());
}

TEST_F(UIMailTest, DeletingAllRemovesOnlyReadMailWithNothingLeftToCollect) {
  Change(kMAILS);
  Open();
  // No mail has been read yet, so there is nothing to delete, although 103 has no rewards.
  TapOn<UIMail>("Popup/DeleteAll");
  EXPECT_EQ(Toasts(), std::vector<std::string>{"There is no read mail to delete."});
  ClearToasts();
  OpenMail(103);  // read, no rewards
  harness.PressBack();
  OpenMail(101);  // read, rewards not taken
  harness.PressBack();
  // Drops the clear-up and both openings, so that only the deletion is left to compare.
  SentPackets();

  TapOn<UIMail>("Popup/DeleteAll");
  StepUntilIdle();
  EXPECT_EQ(SentPackets(),
            std::vector<engine::Json>{engine::Json::parse(R"({"MAIL": {"103": null}})")});
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Tutorial reward", "Supply drop", "Welcome"}));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Mail deleted."});
}

TEST_F(UIMailTest, RefreshingKeepsTheListWhereItWasScrolled) {
  std::string mails = R"({"MAIL": {)";
  // Twelve entries make the list longer than its view, which the scroll checks need.
  for (int id = 1; id <= 12; ++id) {
    // A comma goes before each entry but the first. The std::string makes the plus signs join
    // text; two bare literals could not be added.
    mails += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + R"(": {"MAIL_ID": )" +
             std::to_string(id) +
             R"(, "TYPE": 3, "LOCALIZATION": [{"LANGUAGE": "English", "TITLE": "Note )" +
             std::to_string(id) + R"(", "MESSAGE": "-"}]})";
  }
  Change(mails + "}}");
  UIMail* mailbox = Open();
  ui::UIScrollView& list = *Part<UIMail>("Popup/List").GetComponent<ui::UIScrollView>();
  EXPECT_FLOAT_EQ(list.DragAmount(), 0);
  // Tries the middle and then the end, since a refresh that jumps to either edge would pass if
  // only that edge were tested.
  list.SetDragAmount(0.5f);
  mailbox->UpdateMail();
  EXPECT_NEAR(list.DragAmount(), 0.5f, 0.01f);
  list.SetDragAmount(1);
  mailbox->UpdateMail();
  EXPECT_NEAR(list.DragAmount(), 1, 0.01f);

  // Down to a list that fits: it rests at its start.
  std::string deleted = R"({"MAIL": {)";
  // Deletes notes 1 to 10 and leaves 11 and 12. The list was at its end, so a position kept from
  // before would show as 1 instead of 0.
  for (int id = 1; id <= 10; ++id)
    deleted += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + "\": null";
  Change(deleted + "}}");
  mailbox->UpdateMail();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Note 12", "Note 11"}));
  EXPECT_FLOAT_EQ(list.DragAmount(), 0);
}

TEST_F(UIMailTest, AMailThatExpiresBeforeItIsOpenedIsClearedUpInstead) {
  // Taken from the local clock because STDT and EDDT are local. The mail began 1000 ms ago and
  // ends in 1500 ms: long enough to be listed, short enough to run out during the RunFor() below.
  const int64_t localNow = network->GetCurrentLocalTime();
  Change(R"({"MAIL": {"7": {"MAIL_ID": 7, "TYPE": 2, "STDT": )" + std::to_string(localNow - 1000) +
         R"(, "EDDT": )" + std::to_string(localNow + 1500) +
         R"(, "LOCALIZATION": [{"LANGUAGE": "English", "TITLE": "Soon gone", "MESSAGE": "-"}]}}})");
  Open();
  EXPECT_EQ(Listed(), std::vector<std::string>{"Soon gone"});
  EXPECT_TRUE(SentPackets().empty()) << "nothing expired yet";
  harness.RunFor(3, kFRAME);
  // The slot is still listed although its mail has run out. The tap must send the deletion in
  // place of an OPEN_DT and bring up a toast in place of the popup.
  OpenMail(7);
  EXPECT_EQ(SentPackets(),
            std::vector<engine::Json>{engine::Json::parse(R"({"MAIL": {"7": null}})")});
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIMailDetailPopup>());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"This mail has expired."});
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(Shown<UIMail>("Popup/Empty"));
}

TEST_F(UIMailTest, TheBackKeyClosesTheMailbox) {
  Open();
  EXPECT_TRUE(Shown<UIMail>("Popup/Empty")) << "a new account has no mail";
  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIMail>());
}

// Runs the same fixture with Korean as the language, which picks both the screen texts and the
// matching LOCALIZATION entry.
class UIMailKoreanTest : public UIMailTest {
 protected:
  UIMailKoreanTest() : UIMailTest("Korean") {}
};

TEST_F(UIMailKoreanTest, ShowsItsTextsInKorean) {
  Change(kMAILS);
  Open();
  EXPECT_EQ(Text<UIMail>("Popup/Title"), "우편함");
  // The dates are those of the English tests; only the wording and the place of the date in the
  // sentence differ.
  EXPECT_EQ(LabelText(SlotPart(102, "Receive")), "20/03/05 받음");
  Capture("mailbox_korean");
  OpenMail(102);
  EXPECT_EQ(Text<UIMailDetailPopup>("Expire"), "2099년 12월 31일 18:45:07까지");
  Capture("mail_detail_korean");
}

}  // namespace
