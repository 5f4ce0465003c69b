/*
 * Drives the program one frame at a time. `Step` handles the waiting window events first; unless
 * paused, it then polls HTTP, announces the frame, prepares input and steps the world. Preferences
 * are flushed before a scene loads, on changes of pause or focus, and on quitting.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/assets/prefs.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/platform.h"
#include "platform/sound_device.h"

namespace tavik {

Engine::Engine() {
  Prefs::Load();
  world_.beforeSceneLoad.Connect([] {
    Prefs::Flush();
    AudioClip::HoldLoaded();
  });
}

void Engine::Step(float realSeconds) {
  if (quit_) return;

  const Platform& platform = CurrentPlatform();
  while (const std::optional<WindowEvent> event = platform.window->PollEvent()) Handle(*event);

  if (!paused_) {
    platform.http->Poll();
    frameStarted.Emit();
    Input::BeginFrame();
    world_.Step(realSeconds);
    // Comes after the world's step, so sounds held by `beforeSceneLoad` outlast a scene load made
    // within it.
    AudioClip::ReleaseHeld();
  }
  // Checked while paused too, so a minimized window can still be closed.
  if (platform.device->IsQuitRequested()) Quit();
}

void Engine::Quit() {
  // Later calls return here, so the world is told only once.
  if (std::exchange(quit_, true)) return;
  world_.NotifyQuit();
  Prefs::Flush();
}

void Engine::Handle(const WindowEvent& event) {
  switch (event.type) {
    case WindowEvent::Type::FocusGained:
      return SetFocused(true);
    case WindowEvent::Type::FocusLost:
      return SetFocused(false);
    case WindowEvent::Type::Minimized:
      return SetPaused(true);
    case WindowEvent::Type::Restored:
      return SetPaused(false);
    case WindowEvent::Type::Close:
      return CurrentPlatform().device->Quit();
    default:
      if (!paused_) Input::Feed(event, CurrentPlatform().window->Size());
  }
}

void Engine::SetPaused(bool paused) {
  // A repeated event changes nothing and notifies nobody.
  if (std::exchange(paused_, paused) == paused) return;
  CurrentPlatform().sound->SetPaused(paused);
  if (paused) Input::Cancel();
  world_.NotifyPause(paused);
  Prefs::Flush();
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) Input::Cancel();
  world_.NotifyFocus(focused);
  Prefs::Flush();
}

}  // namespace tavik
