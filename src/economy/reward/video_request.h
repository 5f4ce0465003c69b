#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tavik {

/// One rewarded video at a time for a button. While one is under way, further presses start nothing. A video
/// that is left early, that cannot be shown or that was asked for offline ends the wait as a failure, so the
/// button works again.
class VideoRequest : public Component {
 public:
  /// Time after a video closes for its reward to arrive, which comes a moment after the close.
  static constexpr float kRewardGrace = 0.5f;

  bool IsPending() const { return pending_; }

  /// Asks for a video unless one is under way. Each request ends once, as a success or as a failure:
  /// `onFailure` runs only while this component lives, `onSuccess` whenever the video pays first, even when
  /// the button's popup has gone meanwhile.
  void Ask(const std::string& placement, Action onSuccess, Action onFailure);

  void OnCreate() override;

 private:
  void Fail();
  void OnVideoClosed();

  bool pending_ = false;
  /// Whether the request under way has ended; its callbacks hold it too, so that it outlives the component.
  std::shared_ptr<bool> settled_;
  Action onFailure_;
};

}  // namespace tavik
