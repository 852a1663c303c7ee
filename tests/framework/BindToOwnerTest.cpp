/*
 * Checks that a callback bound to a component runs while its owner lives and does nothing once the
 * owner is destroyed, and that binding accepts move-only callables and discards their results.
 */
#include "framework/core/BindToOwner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace {

struct Owner : engine::Component {
  std::string seen;
};

TEST(BindToOwnerTest, RunsWhileTheOwnerLivesAndNotAfterItIsDestroyed) {
  test::Harness h;
  engine::GameObject* object = h.scene().CreateObject("owner");
  Owner* owner = object->AddComponent<Owner>();
  int calls = 0;
  std::function<void(const std::string&, int)> reply =
      Quillmark::BindToOwner(*owner, [owner, &calls](const std::string& text, int count) {
        ++calls;
        owner->seen += text + std::to_string(count);
      });
  reply("a", 1);
  EXPECT_EQ(owner->seen, "a1");

  h.scene().Destroy(object);
  h.Step();
  // The callback holds a plain pointer to the destroyed owner, so its body must not be entered at
  // all. The counter is a local of the test and can still be read.
  reply("b", 2);
  EXPECT_EQ(calls, 1);
}

TEST(BindToOwnerTest, KeepsMoveOnlyCapturesAndDropsResults) {
  test::Harness h;
  Owner* owner = h.scene().CreateObject("owner")->AddComponent<Owner>();
  auto value = std::make_unique<int>(4);
  auto bound = Quillmark::BindToOwner(*owner, [owner, value = std::move(value)] {
    owner->seen = std::to_string(*value);
    return 7;
  });
  // The 7 is dropped: a call after the owner's end would have no result to give.
  static_assert(std::is_void_v<decltype(bound())>);
  bound();
  EXPECT_EQ(owner->seen, "4");
}

}  // namespace
