/*
 * Turns a path and a C++ type into a decoded asset. LoadErased picks the loader registered for the
 * type, and LoadCached finds an entry of that loader's kind through Locate, then reads, decodes
 * and keeps the result. LoadErasedFrom does the same for one given source, without the cache. A
 * type's loader must be registered before its first load. The convenience loads at the end return
 * copies, so their callers cannot alter a cached object.
 */
#include "engine/resources/Resources.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/ResourceFolder.h"

namespace engine {
namespace {

std::unique_ptr<Resources>& SharedStorage() {
  // A local static exists from the first call on, whatever the order in which other statics are
  // initialised.
  static std::unique_ptr<Resources> shared;
  return shared;
}

// Text and template JSON are cached apart, since they are looked up by different kinds.
struct TemplateJson {
  Json json;
};

std::shared_ptr<Json> ParseOrLog(std::span<const uint8_t> bytes, std::string_view entry) {
  std::optional<Json> json =
      ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!json) {
    Log::Error("resources: " + std::string(entry) + " is not valid JSON");
    return nullptr;
  }
  return std::make_shared<Json>(std::move(*json));
}

}  // namespace

Resources::Resources(std::vector<std::shared_ptr<AssetSource>> sources)
    : m_Sources(std::move(sources)) {
  RegisterBuiltInLoaders();
}

void Resources::RegisterBuiltInLoaders() {
  RegisterLoader<std::string>(AssetKind::Text,
                              [](std::span<const uint8_t> bytes, std::string_view) {
                                return std::make_shared<std::string>(bytes.begin(), bytes.end());
                              });
  RegisterLoader<std::vector<uint8_t>>(
      AssetKind::Any, [](std::span<const uint8_t> bytes, std::string_view) {
        return std::make_shared<std::vector<uint8_t>>(bytes.begin(), bytes.end());
      });
  // The Text kind also admits .txt and .bytes, so for "config" an entry "config.bytes" is picked
  // before "config.json" by name order.
  RegisterLoader<Json>(AssetKind::Text, ParseOrLog);
  RegisterLoader<TemplateJson>(
      AssetKind::Template, [](std::span<const uint8_t> bytes, std::string_view entry) {
        auto json = ParseOrLog(bytes, entry);
        return json ? std::make_shared<TemplateJson>(TemplateJson{std::move(*json)}) : nullptr;
      });
}

Resources& Resources::Shared() {
  auto& shared = SharedStorage();
  // Also true after SetShared was given null: the next call then builds a default set again.
  if (!shared) {
    shared = std::make_unique<Resources>(
        std::vector<std::shared_ptr<AssetSource>>{std::make_shared<ResourceFolder>()});
  }
  return *shared;
}

void Resources::SetShared(std::unique_ptr<Resources> resources) {
  // The previous set is destroyed here, so references taken from Shared earlier become invalid.
  // Assets already handed out live on through their own shared_ptr.
  SharedStorage() = std::move(resources);
}

void Resources::AddSource(std::shared_ptr<AssetSource> source) {
  // Locate dereferences each source, so null must not get into the list. A new source goes last
  // and is used only for paths that the earlier ones do not have.
  if (source) m_Sources.push_back(std::move(source));
}

void Resources::RemoveSource(const AssetSource* source) {
  // This may destroy the source, and from here on the pointer is only compared. Its cached assets
  // must go as well, since a later source could be allocated at the same address and would match
  // their keys.
  std::erase_if(m_Sources, [source](const auto& s) { return s.get() == source; });
  std::erase_if(m_Cache, [source](const auto& item) { return std::get<1>(item.first) == source; });
}

std::optional<Resources::Located> Resources::Locate(std::string_view path, AssetKind kind) const {
  for (const auto& source : m_Sources) {
    // Located borrows the source pointer, so it must not be kept beyond the source's time in the
    // list.
    if (auto entry = source->Find(path, kind)) return Located{source.get(), std::move(*entry)};
  }
  return std::nullopt;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
  auto loader = m_Loaders.find(type);
  if (loader == m_Loaders.end()) {
    Log::Error("resources: no loader for the type asked for " + std::string(path));
    return nullptr;
  }
  return LoadCached(type, path, loader->second);
}

std::shared_ptr<void> Resources::LoadErasedFrom(std::type_index type, const AssetSource& source,
                                                std::string_view path) {
  auto loader = m_Loaders.find(type);
  if (loader == m_Loaders.end()) {
    Log::Error("resources: no loader for the type asked for " + std::string(path));
    return nullptr;
  }
  std::optional<std::string> entry = source.Find(path, loader->second.kind);
  if (!entry) {
    // Once per bundle and path: a screen may ask for the same missing picture every frame.
    const std::string where = source.Describe();
    if (m_MissingFromSources.emplace(where, path).second)
      Log::Warning("resources: nothing found at " + std::string(path) + " in " + where);
    return nullptr;
  }
  std::optional<std::vector<uint8_t>> bytes = source.Read(*entry);
  if (!bytes) return nullptr;
  std::shared_ptr<void> asset = loader->second.decode(*bytes, *entry, source);
  if (!asset) Log::Error("resources: cannot decode " + *entry + " from " + source.Describe());
  return asset;
}

std::shared_ptr<void> Resources::LoadCached(std::type_index type, std::string_view path,
                                            const ErasedLoader& loader) {
  // The path is resolved before the cache is asked, because the key holds the entry found and not
  // the path given. With an entry "ui/icon.png", the paths "ui/Icon" and "ui/icon.png" share one
  // cached texture, and a change to the source list takes effect on the next load.
  std::optional<Located> located = Locate(path, loader.kind);
  if (!located) {
    Log::Warning("resources: nothing found at " + std::string(path));
    return nullptr;
  }
  CacheKey key{type, located->source, located->entry};
  if (auto cached = m_Cache.find(key); cached != m_Cache.end()) return cached->second;
  std::optional<std::vector<uint8_t>> bytes = located->source->Read(located->entry);
  if (!bytes) return nullptr;
  std::shared_ptr<void> asset = loader.decode(*bytes, located->entry, *located->source);
  // Failures are not cached, so the next call reads and decodes again.
  if (!asset) {
    Log::Error("resources: cannot decode " + located->entry + " from " +
               located->source->Describe());
    return nullptr;
  }
  m_Cache.emplace(std::move(key), asset);
  return asset;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto text = Load<std::string>(path);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
  auto bytes = Load<std::vector<uint8_t>>(path);
  return bytes ? std::optional<std::vector<uint8_t>>(*bytes) : std::nullopt;
}

std::optional<Json> Resources::LoadJson(std::string_view path) {
  auto json = Load<Json>(path);
  return json ? std::optional<Json>(*json) : std::nullopt;
}

std::optional<Json> Resources::LoadTemplate(std::string_view path) {
  auto found = Load<TemplateJson>(path);
  return found ? std::optional<Json>(found->json) : std::nullopt;
}

void Resources::UnloadUnused() {
  // A count of 1 means that only the cache holds the asset. One held by another cached asset may
  // need a second call, as its count drops only when the holder goes.
  std::erase_if(m_Cache, [](const auto& item) { return item.second.use_count() == 1; });
}

}  // namespace engine
