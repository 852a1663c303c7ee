/*
 * Checks toasts drawn from a pool: the depth they stack at, their return to the pool when the
 * animation ends, and the moment their text appears. The depth count grows with each toast shown
 * and restarts only when none is left, so a new toast never slips behind one still visible. The
 * last test covers TextInitializer, which fills a label from a text code.
 */
#include "framework/widgets/UIToast.h"

#include "app/Constants.h"
#include "engine/templates/Templates.h"
#include "framework/pool/PoolManager.h"
#include "framework/text/TextInitializer.h"
#include "tests/framework/WidgetFixture.h"

namespace {

using namespace Quillmark;

// Toasts from the real template; its animation ends them after 1.6 s.
class UIToastTest : public test::WidgetTest {
 protected:
  // The pool starts with one toast although tests show several together, so Pop has to supply more
  // when it runs empty.
  UIToastTest() { PoolManager::Instance()->Create<UIToast>(Constants::kPREFAB_UI_COMMON_TOAST, 1); }

  UIToast* ShowToast(const std::string& text, float delay = 0) {
    UIToast* toast = PoolManager::Instance()->Pop<UIToast>();
    toast->Show(
        text, [this, text] { shown.push_back(text); }, delay);
    return toast;
  }
  static bool IsShown(UIToast* toast) { return toast->CacheGameObject().ActiveSelf(); }

  std::vector<std::string> shown;
};

TEST_F(UIToastTest, ToastsShownTogetherStackAboveEachOtherUntilAllHaveEnded) {
  UIToast* first = ShowToast("one");
  harness.Step(1, 0.1f);
  UIToast* second = ShowToast("two");
  UIToast* third = ShowToast("three");
  const int base = UIToast::BaseDepth();
  EXPECT_EQ(base, 300) << "the depth of the panel on the toast's own object";
  EXPECT_EQ(first->InnerDepth(), base + 1);
  EXPECT_EQ(second->InnerDepth(), base + 2);
  EXPECT_EQ(third->InnerDepth(), base + 3);
  // The first toast has now run 0.1 + 1.5 = 1.6 s and has ended, while the second and third are at
  // 1.5 s. The fourth gets base + 4 and not base + 3, which the third toast still occupies.
  harness.RunFor(1.5, 0.1f);
  EXPECT_FALSE(IsShown(first)) << "the end of its animation returned it to the pool";
  EXPECT_TRUE(IsShown(third));
  UIToast* fourth = ShowToast("four");
  EXPECT_EQ(fourth->InnerDepth(), base + 4) << "two toasts are still up";
  harness.RunFor(2.0, 0.1f);
  EXPECT_FALSE(IsShown(third));
  EXPECT_FALSE(IsShown(fourth));
  EXPECT_EQ(ShowToast("five")->InnerDepth(), base + 1) << "every toast ended: the count restarts";
}

TEST_F(UIToastTest, AToastEndedTwiceCountsOnceSoLaterToastsStartFromTheBase) {
  UIToast* first = ShowToast("one");
  UIToast* second = ShowToast("two");
  const int base = UIToast::BaseDepth();
  first->EndCallback();
  // If the repeated end counted, two ends would match two shown toasts and the count would restart
  // under the second one. ShownCount stays at 2 because it falls back only when all have ended.
  first->EndCallback();
  EXPECT_EQ(UIToast::ShownCount(), 2) << "the second toast is still up";
  harness.RunFor(2.0, 0.1f);
  EXPECT_FALSE(IsShown(second));
  EXPECT_EQ(UIToast::ShownCount(), 0);
  EXPECT_EQ(ShowToast("three")->InnerDepth(), base + 1);
}

TEST_F(UIToastTest, TheTextShowsAtOnceOrAfterTheDelay) {
  UIToast* now = ShowToast("now");
  EXPECT_EQ(now->Text(), "now");
  EXPECT_EQ(shown, std::vector<std::string>{"now"});
  ShowToast("later", 0.5f);
  harness.RunFor(0.25);
  EXPECT_EQ(shown, std::vector<std::string>{"now"});
  // 0.25 + 0.5 = 0.75 s have passed by now, which is beyond the 0.5 s delay.
  harness.RunFor(0.5);
  EXPECT_EQ(shown, (std::vector<std::string>{"now", "later"}));
}

TEST_F(UIToastTest, ATextCodeShowsTheTextOfItsTable) {
  UIToast* toast = PoolManager::Instance()->Pop<UIToast>();
  // No callback is given here, so Show has to accept a null one.
  toast->Show(1501, true, nullptr, 0);
  EXPECT_EQ(toast->Text(), "OK");
}

TEST_F(UIToastTest, ATextInitializerFillsItsLabelOnceAndRemovesItself) {
  const engine::Json label = {
      {"name", "Title"},
      {"components",
       {{{"type", "UILabel"}},
        {{"type", "TextInitializer"},
         {"fields", {{"m_Label", ""}, {"m_TextCode", 1500}, {"m_Type", 0}}}}}}};
  engine::GameObject* object = engine::Templates::InstantiateJson(label, nullptr);
  // The label is already filled before the first step, while the removal of the component is
  // checked only after one.
  EXPECT_EQ(object->GetComponent<ui::UILabel>()->Text(), "Cancel");
  harness.Step();
  EXPECT_EQ(object->GetComponent<TextInitializer>(), nullptr);
}

}  // namespace
