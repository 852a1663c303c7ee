/*
 * Posts and saves one small picture through the Facebook, Instagram and gallery managers, and
 * checks the files, results and permission requests that follow. Each test has its own data
 * folder, where the managers put their temporary file or the gallery entry. A post answers at once
 * when the app or the permission is missing; otherwise the reply comes later, so the tests step
 * frames until it is there. The Android runtime, share plugins and media store are shared
 * singletons, reset before and after each test.
 */
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/share/MediaStore.h"
#include "platform/share/SharePlugins.h"
#include "services/share/ManagedPictureShare.h"
#include "services/share/SaveImageManager.h"
#include "services/share/ShareFacebook.h"
#include "services/share/ShareInstagram.h"
#include "services/share/StoragePermission.h"
#include "tests/services/ServiceFixture.h"

namespace {

using platform::AndroidRuntime;
using platform::PermissionAnswer;
using platform::SharePlugins;
using Quillmark::SaveImageManager;
using Quillmark::ShareFacebook;
using Quillmark::ShareInstagram;
using Quillmark::StoragePermission;

class SharePictureTest : public test::ServiceTest {
 protected:
  SharePictureTest() {
    // The name holds the test's name, so tests do not share a folder. A run that was cut short can
    // leave the same folder behind, so it is removed before use.
    folder = std::filesystem::temp_directory_path() /
             ("share_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    // Set before anything is written, since the managers' files are expected below this folder.
    engine::Files::SetDataFolder(folder);
    ResetClients();
    engine::Picture picture(5, 3, engine::Color::Black());
    // One white pixel in the far corner of a black 5 by 3 picture: a flipped, mirrored or turned
    // copy would have it elsewhere.
    picture.SetPixel(4, 2, engine::Color::White());
    texture = engine::Texture::Create("illustration", picture);
  }
  ~SharePictureTest() override {
    ResetClients();
    std::filesystem::remove_all(folder);
  }
  static void ResetClients() {
    AndroidRuntime::Shared().ResetForTests();
    SharePlugins::Shared().ResetForTests();
    platform::MediaStore::Shared().ResetForTests();
  }
  // The picture a PNG holds is the texture's.
  void ExpectSamePicture(const std::vector<uint8_t>& png) const {
    // Compares the decoded pixels, not the PNG bytes, so the encoding itself may differ.
    const std::optional<engine::Picture> decoded = engine::Picture::DecodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixels(), texture->GetPicture().Pixels());
  }

  std::filesystem::path folder;
  std::shared_ptr<engine::Texture> texture;
};

TEST_F(SharePictureTest, AFacebookPostHandsThePngToTheAppAndItsReplyRemovesTheFile) {
  AndroidRuntime::Shared().SetInstalled(ShareFacebook::kPACKAGE_NAME, true);
  std::vector<ShareFacebook::kPOST_RESULT> results;
  ShareFacebook* facebook = ShareFacebook::Instance();
  facebook->Post(*texture, [&](ShareFacebook::kPOST_RESULT r) { results.push_back(r); });
  // Read before any frame is stepped, because the reply removes the file and empties this path.
  const std::string path = facebook->TmpImagePath();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::path(path).parent_path(), folder);
  StepUntil([&] { return !results.empty(); });
  EXPECT_EQ(results, std::vector{ShareFacebook::kPOST_RESULT::Success});
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(facebook->TmpImagePath().empty());
  const std::vector<platform::SharePost> posts = SharePlugins::Shared().Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].app, "Facebook");
  // The plugin's record holds the bytes itself, so the picture can be compared after its file is
  // gone.
  ExpectSamePicture(posts[0].png);
}

TEST_F(SharePictureTest, ANewPostRemovesTheFileOfAnEarlierPostWhoseReplyNeverCame) {
  AndroidRuntime::Shared().SetInstalled(ShareFacebook::kPACKAGE_NAME, true);
  // With the call failing no reply arrives, so the first file is still there when the second post
  // starts.
  SharePlugins::Shared().SetCallFails(true);
  ShareFacebook* facebook = ShareFacebook::Instance();
  // A post without a callback is allowed.
  facebook->Post(*texture, nullptr);
  const std::string first = facebook->TmpImagePath();
  ASSERT_TRUE(std::filesystem::exists(first));
  facebook->Post(*texture, nullptr);
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_NE(facebook->TmpImagePath(), first) << "every post has a new name";
  EXPECT_TRUE(std::filesystem::exists(facebook->TmpImagePath()));
}

TEST_F(SharePictureTest, RepliesMapToResultsAndOtherTextsAreIgnored) {
  std::vector<ShareInstagram::kPOST_RESULT> results;
  AndroidRuntime::Shared().SetInstalled(ShareInstagram::kPACKAGE_NAME, true);
  ShareInstagram* instagram = ShareInstagram::Instance();
  instagram->Post(*texture, [&](ShareInstagram::kPOST_RESULT r) { results.push_back(r); });
  // The post's own reply is waited for and dropped, so the results below come from the texts
  // alone.
  SharePlugins::Shared().WaitForPending();
  results.clear();
  // Four texts give two results: "Cancel" and "Error" are known, while "Done" and the lower-case
  // "success" are passed over.
  for (const char* text : {"Cancel", "Done", "Error", "success"}) instagram->OnPostResult(text);
  EXPECT_EQ(results, (std::vector{ShareInstagram::kPOST_RESULT::Cancel,
                                  ShareInstagram::kPOST_RESULT::Error}));
}

TEST_F(SharePictureTest, AMissingAppOrPermissionIsAnsweredAtOnce) {
  std::vector<ShareInstagram::kPOST_RESULT> results;
  auto record = [&](ShareInstagram::kPOST_RESULT r) { results.push_back(r); };
  // No app is installed after the reset, so this post ends at NotFoundApp before any permission is
  // asked for.
  ShareInstagram::Instance()->Post(*texture, record);
  AndroidRuntime& android = AndroidRuntime::Shared();
  android.SetInstalled(ShareInstagram::kPACKAGE_NAME, true);
  // Level 28 still needs the storage permission, so the second post gets as far as the dialog and
  // is denied.
  android.SetApiLevel(28);
  android.SetPermissionAnswer(StoragePermission::kWRITE_EXTERNAL_STORAGE, PermissionAnswer::Denied);
  ShareInstagram::Instance()->Post(*texture, record);
  // No frame has been stepped since the posts: both results have to be there when Post returns.
  EXPECT_EQ(results, (std::vector{ShareInstagram::kPOST_RESULT::NotFoundApp,
                                  ShareInstagram::kPOST_RESULT::NoPermission}));
  EXPECT_EQ(android.Calls(), std::vector<std::string>{std::string("RequestPermission ") +
                                                      StoragePermission::kWRITE_EXTERNAL_STORAGE});
  EXPECT_TRUE(SharePlugins::Shared().Posts().empty());
}

TEST_F(SharePictureTest, SavingWritesThePngIntoTheGalleryAskingOnlyWhereTheLevelNeedsIt) {
  struct Case {
    const char* name;
    int apiLevel;
    bool asked;
  };
  // 28 and 29 are the two sides of the limit at which the write permission is no longer needed.
  const Case cases[] = {{"Android 9 asks for the write permission", 28, true},
                        {"Android 10 and later need none", 29, false},
                        {"Android 14", 34, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetClients();
    AndroidRuntime::Shared().SetApiLevel(c.apiLevel);
    SaveImageManager* save = SaveImageManager::Instance();
    save->SaveImageToGallery(*texture, nullptr);
    // The flag is up right after the call even at the levels that need no dialog, and is down once
    // the picture is in the store.
    EXPECT_TRUE(save->IsCheckingPermission());
    // No callback was passed, so the new entry in the media store is the sign that the save is
    // done.
    StepUntil([&] { return !platform::MediaStore::Shared().Entries().empty(); });
    EXPECT_FALSE(save->IsCheckingPermission());
    const std::vector<platform::MediaStoreEntry> entries = platform::MediaStore::Shared().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].title, "VelvetLighthouse");
    EXPECT_EQ(entries[0].file.parent_path(), folder / "gallery");
    const std::optional<std::vector<uint8_t>> png =
        engine::Files::ReadBytes("gallery/" + entries[0].file.filename().string());
    ASSERT_TRUE(png);
    ExpectSamePicture(*png);
    EXPECT_EQ(!AndroidRuntime::Shared().Calls().empty(), c.asked);
  }
}

TEST_F(SharePictureTest, ARefusedPermissionSavesNothingAndASecondTapWhileAskingIsIgnored) {
  AndroidRuntime& android = AndroidRuntime::Shared();
  android.SetApiLevel(28);
  android.SetPermissionAnswer(StoragePermission::kWRITE_EXTERNAL_STORAGE,
                              PermissionAnswer::DeniedAndDontAskAgain);
  SaveImageManager* save = SaveImageManager::Instance();
  save->SaveImageToGallery(*texture, nullptr);
  // Comes while the first request is still open and is dropped, which is why a single permission
  // call is recorded below.
  save->SaveImageToGallery(*texture, nullptr);
  // No entry will appear after a refusal, so the end of the permission check is what to wait for.
  StepUntil([&] { return !save->IsCheckingPermission(); });
  EXPECT_EQ(android.Calls().size(), 1u);
  EXPECT_TRUE(platform::MediaStore::Shared().Entries().empty());
  // The folder is not even created, so the refusal takes effect before any writing begins.
  EXPECT_FALSE(std::filesystem::exists(folder / "gallery"));
}

// The gallery's calls reach the managers: the PNG arrives as the same picture, each result
// (Instagram's NoPermission too) comes back in the gallery's numbering, and bytes that are
// no PNG post nothing.
TEST_F(SharePictureTest, TheGallerysAdapterPostsAndSavesThroughTheManagers) {
  using kPOST_RESULT = platform::PictureShare::kPOST_RESULT;
  Quillmark::ManagedPictureShare share;
  std::vector<kPOST_RESULT> results;
  auto record = [&](kPOST_RESULT r) { results.push_back(r); };
  const std::vector<uint8_t> png = texture->GetPicture().EncodePng();
  AndroidRuntime& android = AndroidRuntime::Shared();
  android.SetApiLevel(28);
  android.SetPermissionAnswer(StoragePermission::kWRITE_EXTERNAL_STORAGE, PermissionAnswer::Denied);

  // Three calls, three reasons: the app is missing, then it is installed but the permission is
  // denied, then Facebook gets bytes that are no PNG.
  share.ShareInstagram(png, record);
  android.SetInstalled(ShareInstagram::kPACKAGE_NAME, true);
  share.ShareInstagram(png, record);
  // Installed before the bad bytes are sent, so that the Error comes from the bytes and not from a
  // missing app.
  android.SetInstalled(ShareFacebook::kPACKAGE_NAME, true);
  share.ShareFacebook({1, 2, 3}, record);
  EXPECT_EQ(results, (std::vector{kPOST_RESULT::NotFoundApp, kPOST_RESULT::NoPermission,
                                  kPOST_RESULT::Error}));
  EXPECT_TRUE(SharePlugins::Shared().Posts().empty());

  results.clear();
  // Succeeds at level 28 with the storage permission denied: unlike the Instagram post, the
  // Facebook one does not depend on it.
  share.ShareFacebook(png, record);
  StepUntil([&] { return !results.empty(); });
  EXPECT_EQ(results, std::vector{kPOST_RESULT::Success});
  const std::vector<platform::SharePost> posts = SharePlugins::Shared().Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].app, "Facebook");
  ExpectSamePicture(posts[0].png);

  // From level 29 on saving needs no permission, so the denial set above no longer stands in the
  // way.
  android.SetApiLevel(29);
  share.SaveImageManager(png);
  // The adapter's save takes no callback, so the store is watched for the entry.
  StepUntil([&] { return !platform::MediaStore::Shared().Entries().empty(); });
  const std::optional<std::vector<uint8_t>> saved = engine::Files::ReadBytes(
      "gallery/" + platform::MediaStore::Shared().Entries()[0].file.filename().string());
  ASSERT_TRUE(saved);
  ExpectSamePicture(*saved);
}

}  // namespace
