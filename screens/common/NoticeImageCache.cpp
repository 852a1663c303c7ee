/*
 * Keeps each notice picture as two files named from one digest: a re-encoded PNG and a JSON side
 * file with its size. The side file alone decides whether an entry counts as cached. Read then
 * trusts nothing but a decoded picture whose size matches that record, and Store hands back the
 * picture it has just decoded.
 */
#include "screens/common/NoticeImageCache.h"

#include "engine/bundle/BundleHash.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"

namespace {

bool IsUsableSize(const engine::Picture& picture) {
  // The limit is inclusive and holds for each side alone: 4096 by 4096 passes, 4097 by 10 does
  // not.
  return !picture.Empty() && picture.Width() <= NoticeImageCache::kMAX_SIDE &&
         picture.Height() <= NoticeImageCache::kMAX_SIDE;
}

std::string PicturePath(std::string_view imageAddress) {
  // Built from the side file's path, so the address alone is enough to find both files.
  return NoticeImageCache::GetNoticeLocalPath(imageAddress) + "_IMAGE";
}

}  // namespace

std::string NoticeImageCache::GetNoticeLocalPath(std::string_view imageAddress) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(imageAddress.data());
  return std::string(kFOLDER) + "/" +
         engine::BundleHash::Of({bytes, imageAddress.size()}).ToString();
}

bool NoticeImageCache::IsCached(std::string_view imageAddress) {
  return engine::Files::Exists(GetNoticeLocalPath(imageAddress));
}

std::optional<engine::Picture> NoticeImageCache::Read(std::string_view imageAddress) {
  if (!IsCached(imageAddress)) return std::nullopt;
  const std::optional<std::string> side = engine::Files::ReadText(GetNoticeLocalPath(imageAddress));
  if (!side) return std::nullopt;
  const engine::Json json = engine::Json::parse(*side, nullptr, false);
  // Text that does not parse is no object and gives the default record; its 0 by 0 size matches no
  // usable picture, so the check below drops the entry.
  const NoticeFileData data = json.is_object() ? NoticeFileData::FromJson(json) : NoticeFileData{};
  const std::optional<std::vector<uint8_t>> bytes =
      engine::Files::ReadBytes(PicturePath(imageAddress));
  std::optional<engine::Picture> picture =
      bytes ? engine::Picture::DecodePng(*bytes) : std::nullopt;
  // A missing picture file, a failed decode, a side over the limit and a size that differs from
  // the record all end here.
  if (!picture || !IsUsableSize(*picture) || picture->Width() != data.WIDTH ||
      picture->Height() != data.HEIGHT) {
    engine::Log::Warning("notice picture cache: an unreadable entry is removed");
    Remove(imageAddress);
    return std::nullopt;
  }
  return picture;
}

std::optional<engine::Picture> NoticeImageCache::Store(std::string_view imageAddress,
                                                       const std::vector<uint8_t>& bytes) {
  std::optional<engine::Picture> picture = engine::Picture::DecodePng(bytes);
  if (!picture || !IsUsableSize(*picture)) return std::nullopt;
  engine::Files::CreateFolder(kFOLDER);
  NoticeFileData data;
  data.WIDTH = picture->Width();
  data.HEIGHT = picture->Height();
  data.IMAGE_PATH = PicturePath(imageAddress);
  // The picture first: a side file only ever stands beside a whole picture.
  if (!engine::Files::WriteBytes(data.IMAGE_PATH, picture->EncodePng()) ||
      !engine::Files::WriteText(GetNoticeLocalPath(imageAddress), engine::DumpJson(data.ToJson())))
    engine::Log::Warning("notice picture cache: the picture could not be stored");
  // Returned even when writing failed: the caller can still show the picture, and only the later
  // reuse is lost.
  return picture;
}

void NoticeImageCache::Remove(std::string_view imageAddress) {
  // The side file goes first, so once it is deleted the entry no longer counts as cached, even if
  // the picture file stays behind.
  engine::Files::Delete(GetNoticeLocalPath(imageAddress));
  engine::Files::Delete(PicturePath(imageAddress));
}
