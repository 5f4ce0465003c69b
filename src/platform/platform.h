#pragma once

namespace tavik {

class Clock;
class Device;
class FileSystem;
class HttpClient;
class SoundDevice;
class Window;

/// What the game needs from a device and from outside services. The application owns the back ends and
/// fills this in before the first scene is loaded.
struct Platform {
  Clock* clock = nullptr;
  Device* device = nullptr;
  FileSystem* files = nullptr;
  HttpClient* http = nullptr;
  SoundDevice* sound = nullptr;

  Window* window = nullptr;
};

inline Platform& CurrentPlatform() {
  static Platform platform;
  return platform;
}

}  // namespace tavik
