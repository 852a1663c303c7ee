/*
 * Gives UI tests a small scene with a root and a camera, and helpers to build widgets, touch them
 * and read back what is drawn. Objects made without a parent go under the root. Tests usually
 * build, step m_Harness, then inspect objects or call Submitted(), which does not advance time
 * itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "tests/support/Harness.h"
#include "ui/BoxCollider.h"
#include "ui/UICamera.h"
#include "ui/UIPanel.h"
#include "ui/UISprite.h"
#include "ui/UiDrawing.h"

namespace test {

// A UI root with a 720 x 1280 camera; world (0, 0) is the screen centre, so screen
// point (360 + x, 640 + y) touches world (x, y).
class UiTest : public ::testing::Test {
 public:
  UiTest() {
    m_Root = m_Harness.scene().CreateObject("UIRoot");
    m_Camera = m_Harness.scene().CreateObject("Camera", m_Root)->AddComponent<ui::UICamera>();
  }

  engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return m_Harness.scene().CreateObject(name, parent ? parent : m_Root);
  }
  ui::UIPanel* MakePanel(const std::string& name, int depth, engine::GameObject* parent = nullptr) {
    auto* panel = Make(name, parent)->AddComponent<ui::UIPanel>();
    panel->SetDepth(depth);
    return panel;
  }
  // A widget with a collider of the same size.
  ui::UIWidget* MakeButton(const std::string& name, engine::GameObject* parent, int depth,
                           engine::Vec2 size = {100, 100}) {
    engine::GameObject* object = Make(name, parent);
    auto* widget = object->AddComponent<ui::UISprite>();
    // Pass whole sizes: the cast drops fractions for the widget but not for the collider.
    widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    widget->SetDepth(depth);
    object->AddComponent<ui::BoxCollider>()->SetSize({size.x, size.y, 0});
    return widget;
  }
  // Touch points run y up while drawn vertices run y down: world y 50 is touched at 690 but drawn
  // at 590.
  static engine::Vec2 Screen(float worldX, float worldY) { return {360 + worldX, 640 + worldY}; }
  void TapWorld(float x, float y) {
    const engine::Vec2 p = Screen(x, y);
    m_Harness.Tap(p.x, p.y);
  }
  // Returns an empty string when the ray hits nothing.
  std::string FrontHit(float x, float y) const {
    auto hits = m_Camera->Raycast(Screen(x, y));
    return hits.empty() ? "" : hits.front().collider->gameObject().Name();
  }
  engine::DrawList Submitted() {
    engine::DrawList list;
    ui::SubmitWidgets(m_Harness.scene(), list);
    list.Sort();
    return list;
  }

  Harness m_Harness;
  // Both point into the harness's scene; the fixture never deletes them.
  engine::GameObject* m_Root;
  ui::UICamera* m_Camera;
};

}  // namespace test
