/*
 * Opens the ffmpeg libraries at run time and fills a table of function pointers from them. Load
 * runs OpenAll, then LookUp, once, and its result, good or bad, serves every later call.
 */
#include "engine/media/VideoLibraries.h"

#include <dlfcn.h>

#include <optional>

extern "C" {
#include <libavutil/macros.h>
#include <libavutil/version.h>
}

namespace engine {
namespace {

// The sonames the headers belong to: a library of another major version lays its
// structures out differently.
#define QM_SONAME(library, MAJOR) "lib" #library ".so." AV_STRINGIFY(MAJOR)
constexpr const char* kAvutil = QM_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR);
constexpr const char* kAvcodec = QM_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kAvformat = QM_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kSwscale = QM_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR);
#undef QM_SONAME

struct Handles {
  void* avutil = nullptr;
  void* avcodec = nullptr;
  void* avformat = nullptr;
  void* swscale = nullptr;
};

// The libraries are never closed: decoders and the frames they hand out point into them.
std::string OpenAll(Handles& handles) {
  // RTLD_NOW makes a library with unresolved functions fail here rather than at a call during
  // playback. The first failure ends the loop, leaving the later handles null.
  for (auto [handle, soname] : {std::pair{&handles.avutil, kAvutil},
                                {&handles.avcodec, kAvcodec},
                                {&handles.avformat, kAvformat},
                                {&handles.swscale, kSwscale}}) {
    *handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!*handle) return dlerror();
  }
  return {};
}

std::string LookUp(const Handles& handles, VideoLibraries& libraries) {
// Expands to one lookup per entry of the function list. decltype only takes the type from the
// headers, so this needs no link to the libraries, and a missing symbol returns from LookUp at
// once.
#define QM_LOOK_UP(library, function)                                                              \
  libraries.function = reinterpret_cast<decltype(&::function)>(dlsym(handles.library, #function)); \
  if (!libraries.function) return "no " #function " in lib" #library;
  QM_VIDEO_FUNCTIONS(QM_LOOK_UP)
#undef QM_LOOK_UP
  return {};
}

}  // namespace

const VideoLibraries* VideoLibraries::Load(std::string* error) {
  // A static's initializer runs once even when several threads call. A failure is kept too: later
  // calls get the same error without trying dlopen again.
  static const std::pair<std::optional<VideoLibraries>, std::string> loaded =
      []() -> std::pair<std::optional<VideoLibraries>, std::string> {
    Handles handles;
    VideoLibraries libraries;
    std::string failure = OpenAll(handles);
    if (failure.empty()) failure = LookUp(handles, libraries);
    if (!failure.empty()) return {std::nullopt, "video libraries: " + failure};
    return {libraries, {}};
  }();
  if (!loaded.first && error) *error = loaded.second;
  return loaded.first ? &*loaded.first : nullptr;
}

}  // namespace engine
