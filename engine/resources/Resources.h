#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/resources/AssetSource.h"

namespace engine {

// Typed loads over a list of sources, searched in order, with a cache. Decoders of
// other asset types (textures, audio clips) register a loader for their type; every
// typed result is cached as a shared_ptr until UnloadUnused finds nothing else holds it.
// Main thread only.
class Resources {
 public:
  template <typename T>
  using Loader =
      std::function<std::shared_ptr<T>(std::span<const uint8_t> bytes, std::string_view entry)>;
  // A decoder that also reads other entries of the source its entry came from.
  template <typename T>
  using SourceLoader = std::function<std::shared_ptr<T>(
      std::span<const uint8_t> bytes, std::string_view entry, const AssetSource& source)>;

  explicit Resources(std::vector<std::shared_ptr<AssetSource>> sources = {});

  // The game's resources: the resource folder at its default root until replaced.
  static Resources& Shared();
  static void SetShared(std::unique_ptr<Resources> resources);

  void AddSource(std::shared_ptr<AssetSource> source);
  void RemoveSource(const AssetSource* source);

  std::optional<std::string> LoadText(std::string_view path);
  std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
  // A text asset parsed as JSON; none when missing or not JSON (logged).
  std::optional<Json> LoadJson(std::string_view path);
  // The JSON of a template (a .json entry).
  std::optional<Json> LoadTemplate(std::string_view path);
  template <Record T>
  std::optional<T> LoadSettings(std::string_view path) {
    std::optional<Json> json = LoadJson(path);
    if (!json) return std::nullopt;
    return T::FromJson(*json);
  }

  // Registers (or replaces) the decoder of T and the kind of entry it reads.
  template <typename T>
  void RegisterLoader(AssetKind kind, Loader<T> loader) {
    RegisterSourceLoader<T>(
        kind, [loader = std::move(loader)](std::span<const uint8_t> bytes, std::string_view entry,
                                           const AssetSource&) { return loader(bytes, entry); });
  }
  template <typename T>
  void RegisterSourceLoader(AssetKind kind, SourceLoader<T> loader) {
    m_Loaders[typeid(T)] = {
        kind, [loader = std::move(loader)](std::span<const uint8_t> bytes, std::string_view entry,
                                           const AssetSource& source) {
          return std::shared_ptr<void>(loader(bytes, entry, source));
        }};
  }
  // The decoded asset (shared with every other caller), or none when missing, when
  // no loader of T is registered, or when the loader fails.
  template <typename T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
  }
  // The same from one source outside the list (a loaded bundle), decoded afresh on
  // every call: such sources come and go, so nothing of theirs is cached.
  template <typename T>
  std::shared_ptr<T> LoadFrom(const AssetSource& source, std::string_view path) {
    return std::static_pointer_cast<T>(LoadErasedFrom(typeid(T), source, path));
  }

  // Drops cached assets that nothing outside the cache holds.
  void UnloadUnused();
  void ClearCache() { m_Cache.clear(); }
  size_t CachedCount() const { return m_Cache.size(); }

 private:
  struct ErasedLoader {
    AssetKind kind;
    std::function<std::shared_ptr<void>(std::span<const uint8_t>, std::string_view,
                                        const AssetSource&)>
        decode;
  };
  struct Located {
    const AssetSource* source;
    std::string entry;
  };
  using CacheKey = std::tuple<std::type_index, const AssetSource*, std::string>;

  std::optional<Located> Locate(std::string_view path, AssetKind kind) const;
  std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
  std::shared_ptr<void> LoadErasedFrom(std::type_index type, const AssetSource& source,
                                       std::string_view path);
  std::shared_ptr<void> LoadCached(std::type_index type, std::string_view path,
                                   const ErasedLoader& loader);
  void RegisterBuiltInLoaders();

  std::vector<std::shared_ptr<AssetSource>> m_Sources;
  std::map<std::type_index, ErasedLoader> m_Loaders;
  std::map<CacheKey, std::shared_ptr<void>> m_Cache;
  // (source described, path) of entries already reported missing from a source.
  std::set<std::pair<std::string, std::string>> m_MissingFromSources;
};

}  // namespace engine
