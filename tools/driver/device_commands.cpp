/*
 * Turns the words of a command line into calls on the simulated device. Each function takes its
 * words from call.arguments, works on call.driver, the Sandbox or Prefs, and adds any results to
 * call.answer, which already holds the ok field. The end of the line is checked before anything is
 * changed, so a word too many leaves the device as it was. A wrong word throws invalid_argument,
 * to which the driver adds the usage text; a state that rules the command out throws
 * runtime_error, which is answered without it.
 */
#include "driver/commands.h"
#include "engine/assets/prefs.h"

namespace tavik {
namespace {

constexpr double kLongestWait = 24 * 3600;
// The 365.0 makes the product a double; 31,536,000,000 seconds would overflow a 32-bit int.
constexpr double kLongestShift = 1000 * 365.0 * 24 * 3600;

void RunWait(Call& call) {
  const double seconds = call.arguments.Number(0, kLongestWait);
  call.arguments.End();
  call.driver.Wait(seconds);
}

void RunTap(Call& call) {
  const Vec2 point = call.arguments.Point();
  call.arguments.End();
  call.driver.Tap(point);
}

void RunDrag(Call& call) {
  const Vec2 from = call.arguments.Point();
  const Vec2 to = call.arguments.Point();
  const double seconds = call.arguments.Number(0, kLongestWait);
  call.arguments.End();
  call.driver.Drag(from, to, seconds);
}

void RunWheel(Call& call) {
  const Vec2 point = call.arguments.Point();
  const double notches = call.arguments.Number(-100, 100);
  call.arguments.End();
  call.driver.Wheel(point, static_cast<float>(notches));
}

void RunType(Call& call) {
  const std::string text = call.arguments.Rest();
  if (!call.driver.platform.window.TakesText()) throw std::runtime_error("no text field has the focus");
  call.driver.Type(text);
}

Key KeyNamed(const std::string& name) {
  if (name == "backspace") return Key::Backspace;
  if (name == "return") return Key::Return;
  if (name == "space") return Key::Space;
  throw std::invalid_argument("expected backspace, return or space, not \"" + name + "\"");
}

void RunKey(Call& call) {
  const Key key = KeyNamed(call.arguments.Word());
  call.arguments.End();
  call.driver.PressKey(key);
}

void ShiftClock(Call& call) {
  const double seconds = call.arguments.Number(-kLongestShift, kLongestShift);
  call.arguments.End();
  // Rounded to whole milliseconds: 1.5 becomes 1500, and 0.0004 becomes 0.
  call.driver.platform.clock.Shift(std::chrono::milliseconds(std::llround(seconds * 1000)));
  call.answer["now"] = DateTime::Now().ToString();
}

void SwitchNetwork(Call& call) {
  const bool on = call.arguments.Choice("on", "off");
  call.arguments.End();
  call.driver.platform.device.networkReachable = on;
}

void SwitchAds(Call& call) {
  const bool fill = call.arguments.Choice("fill", "empty");
  call.arguments.End();
  Sandbox::Get().conditions.adsFill = fill;
}

void AccessPref(Call& call) {
  const std::string key = call.arguments.Word();
  // Without a second word this only reads. With one, the number is parsed and the end checked
  // before the write, and the answer shows the value read back.
  if (!call.arguments.IsEmpty()) {
    const int value = call.arguments.Integer();
    call.arguments.End();
    Prefs::SetInt(key, value);
  }
  call.answer["value"] = Prefs::GetInt(key);
  call.answer["exists"] = Prefs::HasKey(key);
}

void SaveShot(Call& call) {
  const std::string file = call.arguments.Rest();
  SavePng(call.driver.Capture(), file);
  call.answer["drawCalls"] = call.driver.DrawCalls();
}

void ListReports(Call& call) {
  // Set to an array first, so that having no reports gives [] and not null.
  Answer& reports = call.answer["reports"] = Answer::array();
  for (const ServiceReport& report : Sandbox::Get().TakeReports()) {
    // Parsed, so the report is nested JSON in the answer and not a quoted string.
    reports.push_back(Answer::parse(report.ToJson()));
  }
}

void ListSounds(Call& call) {
  Answer& sounds = call.answer["sounds"] = Answer::array();
  for (const SilentSound::Playing& sound : call.driver.platform.sound.TakePlayed()) {
    sounds.push_back({{"name", sound.name}, {"gain", sound.gain}, {"loop", sound.loop}});
  }
}

// `record start`, then `record FILE` writes what was heard since, as a WAV file.
void RunRecord(Call& call) {
  const std::string what = call.arguments.Rest();
  RecordingSound& sound = call.driver.platform.sound;
  // The word start is taken before any file name, so a recording cannot be saved under the bare
  // name start; ./start works.
  if (what == "start") return sound.StartRecording();
  if (!sound.IsRecording()) throw std::runtime_error("not recording");

  const Recording recording = sound.StopRecording();
  if (!recording.Save(what)) throw std::runtime_error("can't write " + what);
  call.answer["seconds"] = recording.Seconds();
}

// An empty usage makes the driver check for surplus words itself, so the lambdas here need no End.
// A command with usage text has to check in its own function.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", RunWait},
    {"tap", "X Y", RunTap},
    {"drag", "X1 Y1 X2 Y2 SECONDS", RunDrag},
    {"back", "", [](Call& call) { call.driver.Back(); }},
    {"wheel", "X Y NOTCHES", RunWheel},
    {"type", "TEXT", RunType},
    {"key", "backspace|return|space", RunKey},
    {"pause", "", [](Call& call) { call.driver.Pause(); }},
    {"resume", "", [](Call& call) { call.driver.Resume(); }},
    {"quit", "", [](Call& call) { call.driver.engine().Quit(); }},
    {"clock", "SECONDS", ShiftClock},
    {"network", "on|off", SwitchNetwork},
    {"ads", "fill|empty", SwitchAds},
    {"pref", "KEY [INTEGER]", AccessPref},
    {"shot", "FILE", SaveShot},
    {"reports", "", ListReports},
    {"sounds", "", ListSounds},
    {"record", "start|FILE", RunRecord},
};

}  // namespace

std::span<const Command> DeviceCommands() {
  return kCommands;
}

}  // namespace tavik
