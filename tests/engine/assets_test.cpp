/*
 * Exercises resource lookup, data files and stored preferences on a shared engine fixture. The
 * first tests look assets up by name and write files by relative path, and expect a wrong name or
 * path to be refused. The preference tests set values, have them written by Pause or Flush, and
 * call Load before they read, so that the assertions are about what reached the file.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/files.h"
#include "engine/assets/prefs.h"
#include "engine/assets/resources.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Assets = EngineTest;
using Preferences = EngineTest;

TEST_F(Assets, AreFoundInAnyCaseAndNamedWhenMissing) {
  EXPECT_EQ(Resources::Locate("SOUND/pickhandcard"), Resources::Locate("sound/PickHandCard.wav"));
  EXPECT_THAT([] { Resources::LoadText("sound/Nothing"); }, ThrowsMessage<AssetError>(HasSubstr("Nothing")));
  EXPECT_THAT([] { Resources::LoadJson("sound/Knife"); }, ThrowsMessage<AssetError>(HasSubstr("damaged")));
  EXPECT_FALSE(Resources::TryLoadText("../CMakeCache.txt"));
  EXPECT_FALSE(AssetBundle::Load("rooms/nowhere"));
}

TEST_F(Assets, DataFilesStayInsideTheirFolder) {
  EXPECT_TRUE(Files::Write("Music/a.mp3", "tune"));
  EXPECT_EQ(Files::Read("Music/a.mp3"), "tune");
  EXPECT_EQ(Files::List("Music"), std::vector<std::string>{"Music/a.mp3"});

  std::string song(300'000, '\0');
  // The bytes run through 0 to 250 and start over. As 251 is prime, a block that is lost or moved
  // by a power of two does not match, and the zeros would show up a write that ends at the first
  // one.
  for (std::size_t i = 0; i < song.size(); ++i) song[i] = static_cast<char>(i * 7 % 251);
  EXPECT_TRUE(Files::Write("Music/b.mp3", song));
  EXPECT_EQ(Files::Read("Music/b.mp3"), song);
  EXPECT_EQ(Files::Read("Music/none.mp3"), std::nullopt);

  for (const char* name : {"", "../out", "Music/../../out", "/tmp/out"}) {
    EXPECT_FALSE(Files::Write(name, "x")) << name;
  }
}

TEST_F(Preferences, KeepTheirTypesAndAreWrittenOnPause) {
  Prefs::SetInt("int", -3);
  // The same key is set again as a float below. The later type wins, so GetInt must answer its
  // fallback of 9 and not 2.
  Prefs::SetInt("float", 2);
  Prefs::SetFloat("float", 2);
  Prefs::SetString("text", "żółw");
  // A lone 0xff byte is not valid UTF-8, yet the other keys must survive being written beside it.
  Prefs::SetString("not UTF-8", "\xff");
  Pause();
  Prefs::Load();

  EXPECT_EQ(Prefs::GetInt("int"), -3);
  EXPECT_EQ(Prefs::GetFloat("float"), 2);
  EXPECT_EQ(Prefs::GetString("text"), "żółw");
  EXPECT_EQ(Prefs::GetInt("float", 9), 9);
  EXPECT_FALSE(Prefs::HasKey("other"));
}

TEST_F(Preferences, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
  Prefs::SetInt("level", 1);
  ASSERT_TRUE(Prefs::Flush());
  const auto old = Files::Read(Prefs::kFileName);

  // Writes to /dev/full fail for lack of space, so this link makes the write under the temporary
  // name fail. Nothing here removes the link, so the second Flush has to get past it.
  fs::create_symlink("/dev/full", Folder() / "preferences.json.tmp");
  Prefs::SetInt("level", 2);
  EXPECT_FALSE(Prefs::Flush());
  EXPECT_EQ(Files::Read(Prefs::kFileName), old);

  EXPECT_TRUE(Prefs::Flush());
  Prefs::Load();
  EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(Preferences, EachDamagedFileIsKeptAside) {
  int number = 0;
  // Empty, cut short, not an object, and an object whose value has an unusable type. The counter
  // is raised before use, so the first copy is damaged-1 and the last damaged-4.
  for (const char* damaged : {"", R"({"level": 4)", "[1]", R"({"level": [4]})"}) {
    Files::Write(Prefs::kFileName, damaged);
    Prefs::Load();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(Files::Read("preferences.json.damaged-" + std::to_string(++number)), damaged);
  }
}

}  // namespace
}  // namespace tavik
