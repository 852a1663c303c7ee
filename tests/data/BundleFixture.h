#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "data/tables/BundleText.h"

namespace test {

// Replaces the bundle texts with files written by the test ("Scripts/VALUE.json" -> text)
// and puts the shipped content back afterwards.
class BundleFixture : public ::testing::Test {
 protected:
  BundleFixture() {
    BundleText::SetReader([this](std::string_view, std::string_view path,
                                 std::string_view extension) -> std::optional<std::string> {
      auto found = files.find(std::string(path) + std::string(extension));
      if (found == files.end()) return std::nullopt;
      return found->second;
    });
  }
  ~BundleFixture() override {
    BundleText::SetReader(BundleText::FolderReader(BundleText::DefaultFolder()));
  }

  std::map<std::string, std::string> files;
};

}  // namespace test
