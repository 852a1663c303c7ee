#include "engine/media/Material.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MaterialTest, SharedParametersAreSeenByEveryHolderAndCountChanges) {
  auto material = std::make_shared<engine::Material>("Dissolve");
  const std::shared_ptr<engine::Material> widgetA = material;
  const std::shared_ptr<engine::Material> widgetB = material;
  EXPECT_FALSE(widgetA->HasFloat("_Amount"));
  EXPECT_FLOAT_EQ(widgetA->GetFloat("_Amount"), 0);

  const uint64_t before = material->Version();
  widgetA->SetFloat("_Amount", 0.75f);
  EXPECT_TRUE(widgetB->HasFloat("_Amount"));
  EXPECT_FLOAT_EQ(widgetB->GetFloat("_Amount"), 0.75f);
  EXPECT_GT(material->Version(), before);
  EXPECT_EQ(material->Floats().size(), 1u);
  EXPECT_EQ(material->Name(), "Dissolve");
}

}  // namespace
