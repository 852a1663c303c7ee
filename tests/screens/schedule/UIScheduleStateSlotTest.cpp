/*
 * Builds stat bars from a JSON template and checks their text, fill colour, warning mark and gauge
 * movement. MakeBar creates either bar type from the same layout, and the static helpers read its
 * children by path. For the animated bar a test hands over a change with AddStat, starts it with
 * PlayEffect and then moves time on with harness.Step. The limits come from the VALUE rows the
 * fixture's constructor sets: 20 for the warning and 80 for a full gauge.
 */
#include <gtest/gtest.h>

#include "engine/templates/Templates.h"
#include "screens/bag/RegisterBagScreens.h"
#include "screens/bag/UIBagStatBarSlot.h"
#include "screens/schedule/RegisterScheduleScreens.h"
#include "screens/schedule/UIScheduleStateSlot.h"
#include "tests/screens/schedule/ScheduleRulesFixture.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UISprite.h"

namespace {

// A bar with both gauges, an arrow, a warning root and a value table.
engine::Json BarTemplate(const std::string& type) {
  // The foreground path starts at the template's root, not at the gauge itself, which is why the
  // gauge's own name comes before /Fill.
  auto gauge = [](const std::string& name) {
    return engine::Json{
        {"name", name},
        {"components", {{{"type", "UIProgressBar"}, {"fields", {{"foreground", name + "/Fill"}}}}}},
        {"children",
         {{{"name", "Fill"},
           {"components",
            {{{"type", "UISprite"}, {"fields", {{"width", 300}, {"height", 20}}}}}}}}}};
  };
  auto label = [](const std::string& name) {
    return engine::Json{
        {"name", name},
        {"components", {{{"type", "UILabel"}, {"fields", engine::Json::object()}}}}};
  };
  // The component type is a parameter, so both bar classes bind the same field names to the same
  // children. Renaming a child here means changing its path in the fields above it and in the
  // tests.
  return engine::Json{
      {"name", "Bar"},
      {"components",
       {{{"type", type},
         {"fields",
          {{"m_Gauge", "Gauge"},
           {"m_EffectGauge", "Effect"},
           {"m_LabelOfName", "Name"},
           {"m_LabelOfQty", "Qty"},
           {"m_RootOfWarning", "Warning"},
           {"m_SpriteOfArrow", "Arrow"},
           {"m_LabelOfMax", "Table/Max"},
           {"m_LabelOfSign", "Table/Sign"},
           {"m_TableOfStat", "Table"}}}}}},
      {"children",
       {gauge("Gauge"),
        gauge("Effect"),
        label("Name"),
        label("Qty"),
        {{"name", "Warning"}},
        {{"name", "Arrow"},
         {"components", {{{"type", "UISprite"}, {"fields", engine::Json::object()}}}}},
        {{"name", "Table"},
         {"components", {{{"type", "UITable"}, {"fields", engine::Json::object()}}}},
         {"children", {label("Sign"), label("Max")}}}}}};
}

class StatBarTest : public test::ScheduleRulesFixture {
 protected:
  // The component types are registered here because InstantiateJson finds them by name when
  // MakeBar runs. Item 700 adds 15 to stat 200 when worn as a costume; the colour test relies on
  // that bonus.
  StatBarTest() {
    ui::RegisterUiComponents();
    RegisterScheduleScreens();
    RegisterBagScreens();
    Table("VALUE", R"([{"INDEX": 10008, "VALUE": 20}, {"INDEX": 10009, "VALUE": 80}])");
    Table("ITEM", R"([{"INDEX": 700, "TYPE": 4, "STAT": [{"INDEX": 200, "QTY": 15}]}])");
  }

  template <typename Bar>
  Bar* MakeBar(int32_t index, int32_t qty) {
    engine::GameObject* root =
        engine::Templates::InstantiateJson(BarTemplate(Bar::kComponentTypeName), nullptr);
    Bar* bar = root->GetComponent<Bar>();
    bar->UpdateUI(ScheduleStatData{.INDEX = index, .QTY = qty});
    return bar;
  }

  static engine::Color FillColor(engine::GameObject& bar, const std::string& gauge) {
    return bar.transform()
        .Find(gauge + "/Fill")
        ->gameObject()
        .GetComponent<ui::UISprite>()
        ->GetColor();
  }
  static float Gauge(engine::GameObject& bar, const std::string& gauge) {
    return bar.transform().Find(gauge)->gameObject().GetComponent<ui::UIProgressBar>()->Value();
  }
  static std::string Text(engine::GameObject& bar, const std::string& path) {
    return bar.transform().Find(path)->gameObject().GetComponent<ui::UILabel>()->Text();
  }
  static bool Active(engine::GameObject& bar, const std::string& path) {
    return bar.transform().Find(path)->gameObject().ActiveSelf();
  }
};

// A value of 20 still warns and 21 does not, so the warning limit is inclusive. Stat 200 gets the
// costume's 15 on top: 95 becomes 110 and is shown as its maximum of 100, while 5 becomes 20 and
// does not warn, because the warning is for life stats.
TEST_F(StatBarTest, GaugeColourTellsFullThenOrdinaryThenWarningThenLifeStat) {
  SignIn(R"({"COSTUME": {"ITEM_CODE": 700, "QTY": 1}})");
  Table("STATE", R"([{"INDEX": 200, "TYPE": 1, "STATE": {"DEFAULT": 0, "MAX": 100}},
      {"INDEX": 209, "TYPE": 2, "STATE": {"DEFAULT": 10, "MAX": 200}}])");
  struct Case {
    int32_t index;
    int32_t qty;
    const char* shown;
    bool isWarning;
    bool isMaxColour;
  };
  for (const Case& c : {Case{209, 20, "20", true, false}, Case{209, 21, "21", false, false},
                        Case{209, 81, "81", false, true}, Case{200, 95, "100", false, true},
                        Case{200, 5, "20", false, false}}) {
    UIBagStatBarSlot* bar = MakeBar<UIBagStatBarSlot>(c.index, c.qty);
    engine::GameObject& root = bar->gameObject();
    EXPECT_EQ(Text(root, "Qty"), c.shown) << c.index << " " << c.qty;
    EXPECT_EQ(Active(root, "Warning"), c.isWarning) << c.qty;
    // The order of the conditions is the order of precedence: the full colour first, then the
    // warning, and only then the colour for the kind of stat.
    const engine::Color expected = c.isMaxColour    ? bar->kMAX_COLOR
                                   : c.isWarning    ? bar->kWARNING_COLOR
                                   : c.index == 200 ? bar->kDEFAULT_STAT_COLOR
                                                    : bar->kDEFAULT_LIFE_STAT_COLOR;
    EXPECT_EQ(FillColor(root, "Gauge"), expected) << c.index << " " << c.qty;
    // Life stats show sign and maximum; ordinary stats hide them.
    EXPECT_EQ(Active(root, "Table/Max"), c.index == 209);
  }
}

TEST_F(StatBarTest, FallingLifeStatShakesThenReturnsAndGaugeLandsOnItsTarget) {
  Survivor(40, 0);
  UIScheduleStateSlot* bar = MakeBar<UIScheduleStateSlot>(210, 40);
  // A rest position away from zero shows that the shake returns the bar to where it was, not to
  // the origin.
  bar->transform().localPosition = {10, 20, 0};
  // 40 of the full value 80 is half a gauge.
  EXPECT_FLOAT_EQ(Gauge(bar->gameObject(), "Gauge"), 0.5f);

  bar->AddStat(-50);
  bar->PlayEffect();
  EXPECT_EQ(Text(bar->gameObject(), "Qty"), "0");  // below 0 shows 0
  EXPECT_FLOAT_EQ(Gauge(bar->gameObject(), "Gauge"), 0.0f);
  // At 0.1 s the bar is off its place; by 0.4 s the shake is over and the position must match
  // exactly, with no drift left.
  harness.Step(1, 0.1f);
  EXPECT_NE(bar->transform().localPosition.x, 10.0f);
  harness.Step(3, 0.1f);
  EXPECT_EQ(bar->transform().localPosition.x, 10.0f);
  EXPECT_EQ(bar->transform().localPosition.y, 20.0f);
  harness.Step(7, 0.15f);  // 1.05 s: frames that overshoot the duration
  EXPECT_EQ(bar->Status(), UIScheduleStateSlot::kSTATUS::None);
  EXPECT_FALSE(Active(bar->gameObject(), "Effect"));
}

TEST_F(StatBarTest, RisingStatGrowsIntoTheEffectGaugeAndZeroChangePlaysNothing) {
  Survivor(40, 0);
  UIScheduleStateSlot* bar = MakeBar<UIScheduleStateSlot>(200, 20);
  bar->transform().localPosition = {10, 20, 0};
  // No change has been handed over yet, so the status stays None.
  bar->PlayEffect();
  EXPECT_EQ(bar->Status(), UIScheduleStateSlot::kSTATUS::None);

  bar->AddStat(-10);  // an ordinary stat falls without shaking
  bar->PlayEffect();
  harness.Step(1, 0.1f);
  EXPECT_EQ(bar->transform().localPosition.x, 10.0f);
  // Brings the total to 1.1 s, so the falling effect has ended before the next change is added.
  harness.Step(10, 0.1f);

  // 20 - 10 + 30 = 40, which is half of 80. The effect gauge jumps to that target at once and the
  // main gauge catches up: it is still below at 0.9 s and exactly there at 1.2 s.
  bar->AddStat(30);
  bar->PlayEffect();
  EXPECT_EQ(Text(bar->gameObject(), "Qty"), "40");
  EXPECT_FLOAT_EQ(Gauge(bar->gameObject(), "Effect"), 0.5f);
  harness.Step(3, 0.3f);
  EXPECT_LT(Gauge(bar->gameObject(), "Gauge"), 0.5f);
  harness.Step(1, 0.3f);
  EXPECT_FLOAT_EQ(Gauge(bar->gameObject(), "Gauge"), 0.5f);
}

TEST_F(StatBarTest, FullValueOfZeroShowsAnyValueAboveZeroFull) {
  // Leaves out row 10009, so the full value is zero and no ratio can be formed: 5 must give 1.0
  // and 0 must give 0.0.
  Table("VALUE", R"([{"INDEX": 10008, "VALUE": 20}])");
  Survivor(40, 0);
  EXPECT_FLOAT_EQ(Gauge(MakeBar<UIBagStatBarSlot>(209, 5)->gameObject(), "Gauge"), 1.0f);
  EXPECT_FLOAT_EQ(Gauge(MakeBar<UIBagStatBarSlot>(209, 0)->gameObject(), "Gauge"), 0.0f);
}

}  // namespace
