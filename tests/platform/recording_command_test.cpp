/*
 * Records the sound of the home scene through the driver's commands and checks the length reported
 * and the wave file written.
 */
#include <filesystem>
#include <fstream>

#include "support/journey_test.h"

namespace tavik {
namespace {

class RecordingCommand : public JourneyTest {};

TEST_F(RecordingCommand, WritesWhatTheHomeSoundedLikeAsAWaveFile) {
  BootToHome();
  // Execute is used because this answer is meant to be a refusal.
  EXPECT_FALSE(Execute("record " + (Folder() / "early.wav").string()).at("ok"));  // nothing recorded yet

  Do("record start");
  Wait(1.5);
  const std::filesystem::path file = Folder() / "home.wav";
  const Json answer = Do("record " + file.string());
  EXPECT_NEAR(answer.at("seconds").get<double>(), 1.5, 0.05);

  std::ifstream wave(file, std::ios::binary);
  char header[12] = {};
  ASSERT_TRUE(wave.read(header, sizeof header));
  EXPECT_EQ(std::string(header, 4), "RIFF");
  // Bytes 4 to 7 hold a size, so the second tag starts at 8.
  EXPECT_EQ(std::string(header + 8, 4), "WAVE");
  // A plain wave header takes 44 bytes, so a larger file holds more than the header.
  EXPECT_GT(std::filesystem::file_size(file), 44u);
}

}  // namespace
}  // namespace tavik
