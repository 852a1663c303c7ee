// Checks every template of the resource folder and the bundle sources: each sprite names
// an atlas that exists and a sprite that atlas holds, each texture and font path resolves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/tables/BundleText.h"
#include "engine/json/Json.h"

namespace {

namespace fs = std::filesystem;

// The resource folder is found as a sibling of the default bundle folder.
fs::path ResourceFolder() {
  return BundleText::DefaultFolder().parent_path() / "Resources";
}

// The false argument turns off parse exceptions, so malformed text gives a discarded value at this
// point instead of a throw.
engine::Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return engine::Json::parse(in, nullptr, false);
}

// A resource path names a file of the resource folder or the bundle sources, by path
// without extension.
bool Resolves(const std::string& path, const char* extension) {
  // A file in either folder is enough. The extension carries its own dot and is appended as text,
  // so a path must come without one.
  for (const fs::path& root : {ResourceFolder(), BundleText::DefaultFolder()}) {
    if (fs::is_regular_file(root / (path + extension))) return true;
  }
  return false;
}

// Walks a template from its root object down through its children. Problems are collected instead
// of failing at once, so a single run lists them all.
class TemplateWalk {
 public:
  void Object(const engine::Json& object, const std::string& where) {
    // The place grows with each level, such as file/Root/Child, so a problem message leads to the
    // exact object. An object without a name shows as "?".
    const std::string at = where + "/" + object.value("name", std::string("?"));
    for (const engine::Json& component : object.value("components", engine::Json::array())) {
      const engine::Json fields = component.value("fields", engine::Json::object());
      const std::string type = component.value("type", std::string());
      if (type == "UISprite") Sprite(fields, at);
      if (type == "UITexture") Path(fields, "texture", ".png", at);
      // The font is looked at for every component type; components without that field pass, since
      // Path ignores an empty value.
      Path(fields, "font", ".ttf", at);
    }
    for (const engine::Json& child : object.value("children", engine::Json::array())) {
      Object(child, at);
    }
  }
  std::vector<std::string> problems;

 private:
  // Unlike a texture or a font, an atlas is required: an empty name is a problem here.
  void Sprite(const engine::Json& fields, const std::string& at) {
    const std::string atlas = fields.value("atlas", std::string());
    const std::string sprite = fields.value("spriteName", std::string());
    if (atlas.empty() || !Resolves(atlas, ".json")) {
      problems.push_back(at + ": atlas \"" + atlas + "\" missing");
      // Without the atlas there is no sprite list or page to check.
      return;
    }
    const engine::Json list = ReadJson(ResourceFolder() / (atlas + ".json"));
    const engine::Json sprites = list.value("sprites", engine::Json::object());
    if (!sprites.contains(sprite)) {
      problems.push_back(at + ": sprite \"" + sprite + "\" not in " + atlas);
    }
    // The page is checked even when the sprite is absent, so both problems are reported together.
    if (!Resolves(list.value("texture", std::string()), ".png")) {
      problems.push_back(at + ": page of " + atlas + " missing");
    }
  }
  void Path(const engine::Json& fields, const char* field, const char* extension,
            const std::string& at) {
    const std::string path = fields.value(field, std::string());
    if (!path.empty() && !Resolves(path, extension)) {
      problems.push_back(at + ": " + field + " \"" + path + "\" missing");
    }
  }
};

TEST(TemplateArtTest, EverySpriteTextureAndFontOfEveryTemplateResolves) {
  TemplateWalk walk;
  int templates = 0;
  for (const fs::path& root : {ResourceFolder(), BundleText::DefaultFolder()}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string file = entry.path().string();
      // Only JSON files below a Prefabs folder are templates; atlas files and tables are passed
      // over.
      if (entry.path().extension() != ".json" || file.find("/Prefabs/") == std::string::npos) {
        continue;
      }
      ++templates;
      walk.Object(ReadJson(entry.path()), fs::relative(entry.path(), root).string());
    }
  }
  // If no template were found, the problem list would be empty and the test would pass without
  // checking anything.
  EXPECT_GT(templates, 0);
  std::string text;
  for (const std::string& problem : walk.problems) text += "\n  " + problem;
  EXPECT_TRUE(walk.problems.empty()) << text;
}

}  // namespace
