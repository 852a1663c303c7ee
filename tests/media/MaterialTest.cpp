/*
 * Checks that a Material is one shared set of named parameters, and that MaterialRegistry hands
 * out the same Material for the same name. A change made through one holder is therefore seen by
 * all the others, and the rising Version lets a holder notice it. Names never registered still get
 * a usable material, without an effect.
 */
#include "engine/media/Material.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/MaterialRegistry.h"

namespace {

TEST(MaterialTest, SharedParametersAreSeenByEveryHolderAndCountChanges) {
  auto material = std::make_shared<engine::Material>("Dissolve");
  const std::shared_ptr<engine::Material> widgetA = material;
  const std::shared_ptr<engine::Material> widgetB = material;
  // A parameter never set reads as 0, so HasFloat is the way to tell it from one set to 0.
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

TEST(MaterialRegistryTest, RegisteredNamesDrawTheirEffectAndOthersStayPlainLoggedOnce) {
  engine::MaterialRegistry registry;
  registry.Register("Glow", engine::DrawEffectKind::Hologram);
  std::vector<std::string> warnings;
  // Collects only warnings, and keeps the former sink to put back below.
  auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view message) {
    if (level == engine::Log::Level::Warning) warnings.emplace_back(message);
  });

  const auto glow = registry.Get("Glow");
  EXPECT_EQ(glow->Effect(), engine::DrawEffectKind::Hologram);
  EXPECT_EQ(registry.Get("Glow"), glow);  // one shared material per name
  glow->SetFloat("_Alpha", 0.5f);
  // The drawn effect takes its strength from the "_Alpha" parameter set just above.
  EXPECT_EQ(glow->Drawing(), (engine::DrawEffect{engine::DrawEffectKind::Hologram, 0.5f}));

  const auto unknown = registry.Get("Sparkle");
  EXPECT_EQ(unknown->Effect(), engine::DrawEffectKind::None);
  EXPECT_EQ(registry.Get("Sparkle"), unknown);
  unknown->SetFloat("_Amount", 1);  // parameters stay usable on a plain material
  EXPECT_FLOAT_EQ(unknown->GetFloat("_Amount"), 1);
  EXPECT_EQ(registry.Get(""), nullptr);
  // The sink refers to the local warnings list, so it must be replaced before the list goes out of
  // scope.
  engine::Log::SetSink(previous);
  // "Sparkle" was asked for twice but warned about once.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Sparkle"), std::string::npos);
}

}  // namespace
