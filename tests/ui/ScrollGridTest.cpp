#include "engine/core/Transform.h"
#include "tests/ui/UiFixture.h"
#include "ui/UIGrid.h"
#include "ui/UIScrollView.h"
#include "ui/UITable.h"

namespace test {
namespace {

// A vertical list view 200 high whose clip is centred on its origin, with `count`
// items 100 high stacked downwards from y = 50.
class ScrollViewTest : public UiTest {
 public:
  ui::UIScrollView* MakeList(int count, ui::Pivot pivot) {
    m_Panel = MakePanel("Scroll", 2);
    m_Panel->SetClipping(ui::UIPanel::Clipping::SoftClip);
    m_Panel->SetClipSize({300, 200});
    auto* view = m_Panel->gameObject().AddComponent<ui::UIScrollView>();
    view->SetContentPivot(pivot);
    for (int i = 0; i < count; ++i) {
      ui::UIWidget* item = MakeButton("Item" + std::to_string(i), &m_Panel->gameObject(), 1);
      item->transform().localPosition = {0, -100.0f * static_cast<float>(i), 0};
    }
    return view;
  }
  ui::UIPanel* m_Panel = nullptr;
};

TEST_F(ScrollViewTest, ResetPinsTopOrBottomAndMovesClipOffsetOpposite) {
  ui::UIScrollView* view = MakeList(5, ui::Pivot::Top);  // content from 50 down to -450
  view->ResetPosition();
  EXPECT_EQ(m_Panel->ClipOffset(), (engine::Vec2{0, -50}));  // content top at view top
  EXPECT_FLOAT_EQ(view->transform().localPosition.y, 50);
  EXPECT_FLOAT_EQ(view->DragAmount(), 0);

  view->SetContentPivot(ui::Pivot::Bottom);
  view->ResetPosition();
  EXPECT_EQ(m_Panel->ClipOffset(), (engine::Vec2{0, -350}));  // content bottom at view bottom
  EXPECT_FLOAT_EQ(view->transform().localPosition.y, 350);
  EXPECT_FLOAT_EQ(view->DragAmount(), 1);

  view->SetDragAmount(0.5f);
  EXPECT_EQ(m_Panel->ClipOffset(), (engine::Vec2{0, -200}));
  EXPECT_FLOAT_EQ(view->DragAmount(), 0.5f);
}

TEST_F(ScrollViewTest, ShortContentRestsAtItsPivot) {
  ui::UIScrollView* view = MakeList(1, ui::Pivot::Bottom);  // 100 high, view 200
  view->SetDragAmount(0);
  EXPECT_EQ(m_Panel->ClipOffset(), (engine::Vec2{0, 50}));  // item bottom at view bottom
}

TEST_F(ScrollViewTest, DraggingAnItemScrollsWithinBounds) {
  ui::UIScrollView* view = MakeList(5, ui::Pivot::Top);
  view->ResetPosition();
  engine::GameObject* item = m_Panel->gameObject().Find("Item0");
  item->AddComponent<ui::UIDragScrollView>();

  // Finger up by 120 px: the content follows, the clip offset runs the other way.
  const engine::Vec2 start = Screen(0, 80);  // on Item0, which the reset put at y 50
  auto& input = m_Harness.scene().GetInput();
  input.QueueTouch({0, start, {}, engine::TouchPhase::Began});
  m_Harness.Step();
  input.QueueTouch({0, start + engine::Vec2{0, 120}, {0, 120}, engine::TouchPhase::Moved});
  m_Harness.Step();
  EXPECT_FLOAT_EQ(view->transform().localPosition.y, 170);
  EXPECT_EQ(m_Panel->ClipOffset(), (engine::Vec2{0, -170}));

  // Far past the end: stops with the last item at the view's bottom.
  input.QueueTouch({0, start + engine::Vec2{0, 2000}, {0, 2000}, engine::TouchPhase::Moved});
  m_Harness.Step();
  EXPECT_FLOAT_EQ(view->DragAmount(), 1);
  EXPECT_FLOAT_EQ(view->transform().localPosition.y, 350);
}

using GridTest = UiTest;

TEST_F(GridTest, SortsByNameAndPlacesCells) {
  engine::GameObject* gridObject = Make("Grid");
  for (const char* name : {"105", "101", "110", "100"}) Make(name, gridObject);
  Make("102", gridObject)->SetActive(false);
  auto* grid = gridObject->AddComponent<ui::UIGrid>();
  grid->SetCellSize({50, 30});
  grid->SetMaxPerLine(2);
  grid->SetSorting(ui::ChildSorting::Alphabetic);
  grid->Reposition();

  std::vector<std::string> order;
  for (engine::GameObject* child : grid->GetChildList()) order.push_back(child->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"100", "101", "105", "110"}));
  EXPECT_EQ(gridObject->Find("100")->transform().localPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(gridObject->Find("101")->transform().localPosition, (engine::Vec3{50, 0, 0}));
  EXPECT_EQ(gridObject->Find("105")->transform().localPosition, (engine::Vec3{0, -30, 0}));
  EXPECT_EQ(gridObject->Find("110")->transform().localPosition, (engine::Vec3{50, -30, 0}));
  EXPECT_EQ(gridObject->GetChild(0)->Name(), "100");
}

TEST_F(GridTest, VerticalWithoutSortingKeepsSiblingOrderAndRepositionsOnRequest) {
  engine::GameObject* gridObject = Make("Grid");
  auto* grid = gridObject->AddComponent<ui::UIGrid>();
  grid->SetArrangement(ui::UIGrid::Arrangement::Vertical);
  grid->SetCellSize({10, 40});
  Make("b", gridObject);
  Make("a", gridObject);
  grid->RequestReposition();
  m_Harness.Step();
  EXPECT_EQ(gridObject->Find("b")->transform().localPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(gridObject->Find("a")->transform().localPosition, (engine::Vec3{0, -40, 0}));
}

TEST_F(GridTest, TablePlacesChildrenBySize) {
  engine::GameObject* tableObject = Make("Table");
  MakeButton("Tall", tableObject, 0, {100, 80});
  MakeButton("Short", tableObject, 0, {60, 20});
  auto* table = tableObject->AddComponent<ui::UITable>();
  table->SetColumns(1);
  table->Reposition();
  // Centre-pivot widgets: the top-left corner goes to the cursor.
  EXPECT_EQ(tableObject->Find("Tall")->transform().localPosition, (engine::Vec3{50, -40, 0}));
  EXPECT_EQ(tableObject->Find("Short")->transform().localPosition, (engine::Vec3{30, -90, 0}));
}

// A pooled slot fills its table before its screen shows: the hidden widgets are measured
// as they will show, and a widget hidden inside a child still takes no room.
TEST_F(GridTest, TableUnderAHiddenParentPlacesChildrenAsShown) {
  engine::GameObject* hidden = Make("Hidden");
  engine::GameObject* tableObject = Make("Table", hidden);
  MakeButton("Wide", tableObject, 0, {100, 20});
  ui::UIWidget* next = MakeButton("Next", tableObject, 0, {60, 20});
  MakeButton("Off", &next->gameObject(), 0, {400, 20})->gameObject().SetActive(false);
  auto* table = tableObject->AddComponent<ui::UITable>();
  hidden->SetActive(false);
  table->Reposition();
  EXPECT_EQ(tableObject->Find("Wide")->transform().localPosition, (engine::Vec3{50, -10, 0}));
  EXPECT_EQ(tableObject->Find("Next")->transform().localPosition, (engine::Vec3{130, -10, 0}));
}

}  // namespace
}  // namespace test
