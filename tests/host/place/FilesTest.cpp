// The cache folder, paths, file streams, URIs and the file object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/harness/TestSupport.h"
#include "host/model/ModelImpls.h"
#include "host/objects/Application.h"
#include "host/place/FileUtils.h"
#include "host/place/IFileObject.h"
#include "host/place/StreamUtil.h"
#include "host/place/URI.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that comparisons see the exact bytes. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { host::EnsureModel(); }
  harness::FreshFolders folders_;
};

TEST_F(FilesTest, CacheFolderComesFromTheEnvironmentAndIsMade) {
  fs::path cache = folders_.path() / "cache";
  // Removed first, so that the call below has to create the folder itself.
  fs::remove_all(cache);
  IDFile folder;
  EXPECT_EQ(FileUtils::GetAppLocalCachedDataFolder(&folder, PMString()), kTrue);
  EXPECT_EQ(folder, cache);
  EXPECT_TRUE(fs::is_directory(cache));

  EXPECT_EQ(FileUtils::GetAppLocalCachedDataFolder(&folder, PMString("previews")), kTrue);
  EXPECT_EQ(folder, cache / "previews");
  EXPECT_TRUE(fs::is_directory(folder));

  // A sub-folder may not leave the cache folder.
  for (const char* bad : {"../outside", "/tmp", "a/../../b"}) {
    // A refusal still sets the result, to the cache folder itself. The last path starts inside but
    // climbs out: a/.. is the cache folder, the next .. its parent.
    EXPECT_EQ(FileUtils::GetAppLocalCachedDataFolder(&folder, PMString(bad)), kFalse) << bad;
    EXPECT_EQ(folder, cache) << bad;
  }
  EXPECT_FALSE(fs::exists(folders_.path() / "outside"));

  // Without TESSALY_CACHE_DIR: the XDG cache folder.
  unsetenv("TESSALY_CACHE_DIR");
  setenv("XDG_CACHE_HOME", (folders_.path() / "xdg").c_str(), 1);
  EXPECT_EQ(FileUtils::GetAppLocalCachedDataFolder(&folder, PMString()), kTrue);
  // Under the XDG folder a "tessaly" sub-folder is used, whereas TESSALY_CACHE_DIR names the cache
  // folder directly.
  EXPECT_EQ(folder, folders_.path() / "xdg" / "tessaly");
  unsetenv("XDG_CACHE_HOME");
  // The environment belongs to the whole process, so the variable is put back for the cases that
  // follow.
  setenv("TESSALY_CACHE_DIR", cache.c_str(), 1);
}

// Where a write to a path lands: links followed from their own folder, the
// path itself otherwise, a loop refused.
TEST_F(FilesTest, AWriteLandsOnALinksTarget) {
  fs::path dir = folders_.path();
  fs::create_directories(dir / "sub");
  fs::create_symlink("sub/b", dir / "a");       // relative: from the link's folder
  fs::create_symlink("c", dir / "sub" / "b");   // a link to a link, to a file not there yet
  fs::create_symlink(dir / "sub", dir / "dirlink");
  fs::create_symlink("loop2", dir / "loop1");
  fs::create_symlink("loop1", dir / "loop2");
  // For a, the first link gives sub/b from dir, and the second gives c from dir/sub, so the write
  // lands on dir/sub/c, which need not exist.
  const std::pair<fs::path, fs::path> cases[] = {
      {dir / "plain", dir / "plain"},
      {dir / "a", dir / "sub" / "c"},
      {dir / "dirlink" / "x", dir / "dirlink" / "x"},  // a link among the folders is left to the system
  };
  for (const auto& [given, lands] : cases) {
    IDFile target;
    ASSERT_TRUE(FileUtils::WriteTarget(given, &target)) << given;
    // Normalising works on the text of the paths alone, so the comparison follows no links and
    // does not mind missing files.
    EXPECT_EQ(target.lexically_normal(), lands.lexically_normal()) << given;
  }
  IDFile target;
  HostResult loop = FileUtils::WriteTarget(dir / "loop1", &target);
  EXPECT_FALSE(loop);
  EXPECT_NE(loop.Text().find("cannot be followed"), std::string::npos) << loop.Text();
}

TEST_F(FilesTest, PathsAndTheirTexts) {
  fs::path dir = folders_.path();
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // checked.
  std::ofstream(dir / "file.eps") << "x";
  EXPECT_TRUE(FileUtils::DoesFileExist(dir / "file.eps"));
  EXPECT_FALSE(FileUtils::IsDirectory(dir / "file.eps"));
  // A folder counts as existing too; IsDirectory is needed to tell it from a file.
  EXPECT_TRUE(FileUtils::DoesFileExist(dir));
  EXPECT_TRUE(FileUtils::IsDirectory(dir));
  EXPECT_FALSE(FileUtils::DoesFileExist(dir / "missing"));
  EXPECT_FALSE(FileUtils::DoesFileExist(IDFile()));

  IDFile odd = dir / "Caf\xC3\xA9 50% (1).eps";
  PMString text = FileUtils::SysFileToPMString(odd);
  // The text is the path's UTF-8 as it stands. Unlike in a URI, the space and the percent sign are
  // not escaped.
  EXPECT_EQ(text.GetUTF8String(), odd.string());
  EXPECT_EQ(FileUtils::PMStringToSysFile(text), odd);
}

TEST_F(FilesTest, URIsOfFilesAndBack) {
  IDFile odd = "/tmp/a b/Caf\xC3\xA9 100%#?.eps";
  URI uri = host::FileToURI(odd);
  // Slashes stay, while each byte outside plain ASCII and each character with a meaning in URIs is
  // escaped: the two bytes of the accented letter become %C3%A9 and the percent sign %25.
  EXPECT_EQ(uri.GetURI(), "file:///tmp/a%20b/Caf%C3%A9%20100%25%23%3F.eps");
  IDFile back;
  ASSERT_TRUE(host::URIToFile(uri, &back));
  EXPECT_EQ(back, odd);
  EXPECT_TRUE(host::URIToFile(URI("file://localhost/tmp/x.eps"), &back));
  EXPECT_EQ(back, "/tmp/x.eps");
  // In turn: another scheme, another host, an escaped NUL, an escape cut short, and no scheme at
  // all.
  for (const char* bad : {"http://example.com/x.eps", "file://server/x.eps", "file:///tmp/a%00b", "file:///tmp/%4", "x"})
    EXPECT_FALSE(host::URIToFile(URI(bad), &back)) << bad;

  Utils<IURIUtils> utils;
  ASSERT_TRUE(utils);
  URI viaUtils;
  EXPECT_EQ(utils->IDFileToURI(odd, viaUtils), kTrue);
  EXPECT_EQ(viaUtils, uri);
}

TEST_F(FilesTest, WriteStreamWritesExactlyItsBytes) {
  fs::path file = folders_ / "out.eps";
  // Longer than the new content, so any bytes left behind by a missing truncation would show in
  // the comparison.
  std::ofstream(file) << "old content that is longer";
  IPMFileStream* s = StreamUtil::CreateFileStreamWrite(file, kOpenTrunc, 0x3F3F3F3F, 0x3F3F3F3F);
  ASSERT_NE(s, nullptr);
  s->Open();
  ASSERT_EQ(s->GetStreamState(), kStreamStateGood);
  std::string text = "%!PS\n\0\xFF end";
  text.push_back('\0');
  s->XferBytes(reinterpret_cast<uchar*>(text.data()), int32(text.size()));
  s->Close();
  // Checked after Close, so an error while closing would count as well, and before Release gives
  // up the stream.
  EXPECT_FALSE(s->IsBad());
  s->Release();
  EXPECT_EQ(ReadAll(file), text);

  // A file in a missing folder cannot be opened; a folder gives no stream.
  IPMFileStream* bad = StreamUtil::CreateFileStreamWrite(folders_ / "missing/out.eps", kOpenTrunc);
  // The two failures look different to a caller: a missing folder gives a stream that goes bad on
  // Open, a folder as the target gives a null pointer.
  ASSERT_NE(bad, nullptr);
  bad->Open();
  EXPECT_NE(bad->GetStreamState(), kStreamStateGood);
  bad->Release();
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(folders_.path(), kOpenTrunc), nullptr);
}

TEST_F(FilesTest, FileObjectDeletesFilesButNeverFolders) {
  fs::path file = folders_ / "tempPatternFile";
  std::ofstream(file) << "x";
  InterfacePtr<IFileObject> obj(CreateObject2<IFileObject>(kFileObjectBoss, IID_IFILEOBJECT));
  ASSERT_TRUE(obj);
  ASSERT_EQ(obj->SetSysFile(file), kSuccess);
  EXPECT_EQ(obj->Exists(), kTrue);
  EXPECT_EQ(obj->Delete(), kSuccess);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(obj->Delete(), kSuccess);  // nothing left to delete is no error

  InterfacePtr<IFileObject> other(CreateObject2<IFileObject>(kFileObjectBoss, IID_IFILEOBJECT));
  // The folder is refused when it is set, so the object never holds a path it could delete.
  EXPECT_EQ(other->SetSysFile(folders_.path()), kFailure);
  EXPECT_EQ(other->SetSysFile(IDFile()), kFailure);
  // An object that was never given a file fails here, whereas one whose file has already gone
  // reports success.
  EXPECT_EQ(other->Delete(), kFailure);
  EXPECT_TRUE(fs::is_directory(folders_.path()));
}

}  // namespace
