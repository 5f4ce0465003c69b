// Starts the real programs, as a shell does.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/desktop/desktop_file_system.h"
#include "support/temporary_folder.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Runs each command line through a real shell and judges it by its exit code and the lines it
// wrote. Every call of Shell overwrites the files out and errors, so an Outcome keeps its own copy
// of their lines.
class Programs : public testing::Test, protected TemporaryFolder {
 protected:
  using Lines = std::vector<std::string>;

  struct Outcome {
    int exitCode;
    Lines out;
    Lines errors;
  };

  // Runs in the temporary folder, with the programs on the path and no display.
  Outcome Shell(const std::string& command) {
    // The parentheses send the output of a whole list of commands to the two files. XDG_DATA_HOME
    // puts the default data folder inside the temporary one. The paths stand in single quotes and
    // so must contain none.
    const std::string script = fmt::format(
        "cd '{}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; PATH='{}':$PATH; export XDG_DATA_HOME=$PWD "
        "XDG_RUNTIME_DIR=$PWD; ({}) >out 2>errors",
        Folder().string(), (build / "bin").string(), command);
    const int status = std::system(script.c_str());
    // std::system returns a wait status, not the exit code: an exit with 1 comes back as 256.
    return {WEXITSTATUS(status), LinesOf("out"), LinesOf("errors")};
  }

  // ElementsAre with one matcher demands exactly one line of errors, so a refusal that prints
  // anything more fails.
  void ExpectRefusal(const std::string& command, const std::string& words) {
    const Outcome outcome = Shell(command);
    EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2)) << command;
    EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr(words))) << command;
  }

  // The folder that holds both bin and assets.
  const fs::path build = DesktopFileSystem::DefaultAssetFolder().parent_path();

 private:
  Lines LinesOf(const char* name) const {
    Lines lines;
    std::ifstream in(Folder() / name);
    // A last line without a line end still counts, and an empty file gives no lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(Programs, AnswerHelpAndVersion) {
  for (const std::string program : {"tavik-solitaire", "tavik-driver"}) {
    const Outcome help = Shell(program + " --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, Contains(HasSubstr("--settings")));
    EXPECT_THAT(Shell(program + " --version").out, ElementsAre(testing::StartsWith(program + " 1.")));
  }
}

TEST_F(Programs, RefuseToStartInOneClearLine) {
  // The text goes between single quotes in the shell, so it must contain none itself.
  const auto withSettings = [](const std::string& text) {
    return "echo '" + text + "' >s.json; tavik-solitaire --settings s.json";
  };
  // The first case fails for want of a display, which Shell unsets. Nothing can be created below
  // /dev/null, as it is no folder. The copy in a/bin has no assets beside it.
  const std::pair<std::string, std::string> cases[] = {
      {"tavik-solitaire", "display"},
      {"tavik-solitaire --fast", "--fast"},
      {"tavik-solitaire --data /dev/null/data", "data folder"},
      {"tavik-solitaire --settings none.json", "none.json"},
      {withSettings("{"), "not JSON"},
      {withSettings("[]"), "object"},
      {withSettings(R"({"levelKey": 5})"), "levelKey"},
      {withSettings(R"({"remoteConfig": {"adress": ""}})"), "remoteConfig.adress"},
      {"mkdir -p a/bin; cp \"$(command -v tavik-solitaire)\" a/bin; a/bin/tavik-solitaire", "missing asset"},
      {"tavik-driver", "--data"},
      {"tavik-driver --data d --now tomorrow", "--now"},
      {"tavik-driver --data d --size 0x9", "--size"},
  };
  for (const auto& [command, words] : cases) ExpectRefusal(command, words);
}

TEST_F(Programs, ASecondCopyLeavesTheDataFolderToTheFirst) {
  // Holds the folder from this process until the test ends; it is the one that XDG_DATA_HOME leads
  // the program to. There is no display either, so the expected words also show that the folder is
  // checked first.
  const DesktopFileSystem first(build / "assets", Folder() / "tavik-solitaire");
  ExpectRefusal("tavik-solitaire", "already running");
}

TEST_F(Programs, TheGameRunsWithoutASoundDeviceSaysSoOnceAndQuitsOnASignal) {
  // No sound driver at all, and ALSA without the device, as on a machine that has no sound card: the sound
  // library's own complaints stay off the terminal.
  for (const char* sound : {"SDL_AUDIODRIVER=none", "SDL_AUDIODRIVER=alsa AUDIODEV=tavik-no-such-device"}) {
    // Waits until the message appears or the game has died, then sends the signal. The final wait
    // makes the game's exit code that of the whole command.
    const Outcome outcome = Shell(fmt::format(
        "SDL_VIDEODRIVER=offscreen {} tavik-solitaire & "
        "while kill -0 $! && ! grep -q silent errors; do sleep 0.05; done; kill -TERM $!; wait $!",
        sound));
    EXPECT_EQ(outcome.exitCode, 0) << sound;
    // EndsWith leaves room for what the logger puts before the message.
    EXPECT_THAT(outcome.errors, Contains(EndsWith("No sound device, so the game is silent")).Times(1))
        << sound;
    EXPECT_THAT(outcome.errors, Each(Not(HasSubstr("ALSA")))) << sound;
  }
}

TEST_F(Programs, TheDriverGoesOnAfterMalformedCommandsAndSavesAtTheEnd) {
  const Lines malformed = {"",          "dance",      "wait",       "wait -1",    "wait nan",
                           "wait 1e99", "wait 1 2",   "tap 1",      "tap x y",    "network maybe",
                           "quit now",  "pref a 1.5", "popup Nope", "panel \xff", "shot /dev/null/a.png",
                           "wheel 1 2", "key tab",    "type",       "type hello"};
  {
    // The block closes the file, so the script is fully written before the driver reads it.
    std::ofstream script(Folder() / "script");
    for (const std::string& line : malformed) script << line << '\n';
    // One command ends in a carriage return and the last has no line end; both must still work.
    script << "clock -60\r\npref answer 42";
  }

  const Outcome outcome = Shell("tavik-driver --data d --now 2030-05-01T00:00:00 <script");
  EXPECT_EQ(outcome.exitCode, 0);
  // Each line gets one answer, even the empty one: 19 malformed and 2 good make 21. It is an
  // ASSERT because the loop below indexes the answers.
  ASSERT_EQ(outcome.out.size(), malformed.size() + 2);
  for (std::size_t i = 0; i < malformed.size(); ++i) {
    EXPECT_TRUE(json::parse(outcome.out[i]).contains("error")) << malformed[i];
  }
  // Sixty seconds back from midnight on 1 May is 23:59:00 on 30 April.
  EXPECT_EQ(json::parse(outcome.out[malformed.size()])["now"], "2030-04-30T23:59:00");

  // The first run ended with its input, without a quit, and yet 42 is there. Three commands give
  // two answers, as nothing after quit is read.
  EXPECT_THAT(Shell("printf 'pref answer\\nquit\\nstate\\n' | tavik-driver --data d").out,
              ElementsAre(HasSubstr(R"("value":42)"), R"({"ok":true})"));
}

TEST_F(Programs, TheDriverRepeatsItself) {
  // The raw string leaves \n for printf to expand, and the data folder's name is appended to the
  // end.
  const std::string script = R"(printf 'wait 6\nstate\nreports\nsounds\n' | tavik-driver --data )";
  const Outcome first = Shell(script + "first");
  EXPECT_THAT(first.out, testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr(R"({"ok":true)"))));
  // A folder of its own keeps the second run from starting with what the first one saved.
  EXPECT_EQ(Shell(script + "second").out, first.out);
}

}  // namespace
}  // namespace tavik
