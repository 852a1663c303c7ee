/*
 * Gives framework tests a harness scene, resources served from memory and an empty settings store.
 * A test puts templates and texts into the memory source, and the shared resources read from that
 * same source. The constructor sets up the shared state for each test, and the destructor drops
 * the shared resources again.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/resources/AssetSource.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/RegisterFrameworkComponents.h"
#include "tests/support/Harness.h"
#include "ui/RegisterUiComponents.h"

namespace test {

// Assets held in memory: tests write the templates and texts they need.
class MemorySource : public engine::AssetSource {
 public:
  // Replaces an entry of the same name. The index is built anew from all names each time, so it
  // never lags behind the entries.
  void Put(const std::string& entry, const std::string& content) {
    m_Entries[entry] = content;
    std::vector<std::string> names;
    for (const auto& [name, bytes] : m_Entries) names.push_back(name);
    m_Index = engine::AssetIndex(names);
  }
  const engine::AssetIndex& Index() const override { return m_Index; }
  std::optional<std::vector<uint8_t>> Read(std::string_view entry) const override {
    auto it = m_Entries.find(std::string(entry));
    // An unknown entry gives no value, while an entry with empty content gives an empty list of
    // bytes.
    if (it == m_Entries.end()) return std::nullopt;
    return std::vector<uint8_t>(it->second.begin(), it->second.end());
  }
  std::string Describe() const override { return "memory"; }

 private:
  std::map<std::string, std::string> m_Entries;
  engine::AssetIndex m_Index;
};

// A harness scene, resources served from memory and an empty settings store.
class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    ui::RegisterUiComponents();
    Quillmark::RegisterFrameworkComponents();
    m_Source = std::make_shared<MemorySource>();
    engine::Resources::SetShared(std::make_unique<engine::Resources>(
        std::vector<std::shared_ptr<engine::AssetSource>>{m_Source}));
    engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
  }
  ~FrameworkTest() override { engine::Resources::SetShared(nullptr); }

  // A template whose root carries the given component types (and their fields).
  void PutTemplate(const std::string& path, const engine::Json& components, bool active = true) {
    // The name is the part after the last slash: "Tests/Screens/Lobby" gives "Lobby". Without a
    // slash rfind returns npos, npos + 1 wraps to 0, and the whole path is used.
    engine::Json root = {
        {"name", path.substr(path.rfind('/') + 1)}, {"active", active}, {"components", components}};
    m_Source->Put(path + ".json", engine::DumpJson(root));
  }
  void PutText(const std::string& entry, const std::string& text) { m_Source->Put(entry, text); }

  Harness h;
  std::shared_ptr<MemorySource> m_Source;
};

}  // namespace test
