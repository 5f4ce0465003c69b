#pragma once

namespace tavik {

/// The frame clock, in seconds. The calendar is `DateTime`.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  /// Game time never moves further than this in one frame, however slow the frame was.
  static constexpr float kLongestStep = 0.05f;

  /// How fast game time runs against real time.
  static inline float scale = 1;

  static float Delta() { return delta_; }
  static float RealDelta() { return realDelta_; }
  static double Now() { return now_; }
  static double RealNow() { return realNow_; }
  static double SinceSceneLoad() { return now_ - sceneLoadedAt_; }
  static long long Frame() { return frame_; }

 private:
  friend class World;

  static inline float delta_ = 0;
  static inline float realDelta_ = 0;
  static inline double now_ = 0;
  static inline double realNow_ = 0;
  static inline double sceneLoadedAt_ = 0;
  static inline long long frame_ = 0;
};

}  // namespace tavik
