#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/StartupScene.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/templates/Templates.h"
#include "tests/support/Harness.h"

namespace {

// The developer selector's components exist only in a build with the developer tools.
bool IsBuiltHere(const std::string& templatePath) {
#ifdef QM_DEVELOPER_TOOLS
  (void)templatePath;
  return true;
#else
  return !templatePath.starts_with("Prefabs/UI/Cheat/");
#endif
}

// Template paths (resource paths without extension) of every template in the folder whose
// components this build has.
std::vector<std::string> TemplatePaths(const std::filesystem::path& root) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::filesystem::path relative = entry.path().lexically_relative(root);
    std::string path = relative.replace_extension().generic_string();
    if (IsBuiltHere(path)) paths.push_back(std::move(path));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Keeps the warnings and errors logged while it lives.
class ProblemLog {
 public:
  ProblemLog()
      : m_Previous(engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
          if (level != engine::Log::Level::Info) m_Problems.emplace_back(text);
        })) {}
  ~ProblemLog() { engine::Log::SetSink(m_Previous); }
  const std::vector<std::string>& Problems() const { return m_Problems; }

 private:
  std::vector<std::string> m_Problems;
  engine::Log::Sink m_Previous;
};

TEST(EveryTemplateTest, EachTemplateOfTheResourceFolderInstantiatesWithTheGamesTypes) {
  RegisterGameComponents();
  const std::vector<std::string> paths = TemplatePaths(engine::ResourceFolder::DefaultRoot());
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    test::Harness h;
    ProblemLog log;
    EXPECT_NE(engine::Templates::Instantiate(path, nullptr), nullptr);
    h.Step(2);
    EXPECT_EQ(log.Problems(), std::vector<std::string>{});
  }
}

}  // namespace
