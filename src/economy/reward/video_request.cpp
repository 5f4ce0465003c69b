/*
 * Turns the several answers a rewarded video can give into one outcome per request. Payment,
 * failure, closing and being offline all check one shared flag, and the first to set it wins.
 */
#include "economy/reward/video_request.h"

#include "core/utility/service_utility.h"
#include "services/ads/advertisement_manager.h"

namespace tavik {

void VideoRequest::OnCreate() {
  AdvertisementManager::Instance().RewardedVideoClosedEvent.Connect(this, [this] { OnVideoClosed(); });
}

void VideoRequest::Ask(const std::string& placement, Action onSuccess, Action onFailure) {
  if (pending_) return;
  pending_ = true;
  // A new flag for each request, so a late answer to an earlier one cannot end this one.
  const auto settled = std::make_shared<bool>(false);
  settled_ = settled;
  onFailure_ = std::move(onFailure);
  const bool online = ServiceUtility::InternetAvailable();

  // The reward is the player's once the video has paid, whatever has become of this component.
  const Ref<VideoRequest> self = this;
  auto paid = [self, settled, success = std::move(onSuccess)] {
    if (*settled) return;
    *settled = true;
    if (self) self->pending_ = false;
    if (success) success();
  };
  auto failed = Guard([this, settled] {
    if (!*settled) Fail();
  });
  AdvertisementManager::Instance().ShowRewardedVideo(std::move(paid), std::move(failed), placement);
  // Offline the gateway only says so, and answers nothing.
  if (!online && !*settled) Fail();
}

void VideoRequest::OnVideoClosed() {
  if (!pending_) return;
  // The timer keeps this request's flag, even if another request starts within the grace time.
  const std::shared_ptr<bool> settled = settled_;
  Invoke(kRewardGrace, [this, settled] {
    if (!*settled) Fail();
  });
}

void VideoRequest::Fail() {
  if (settled_) *settled_ = true;
  pending_ = false;
  // Emptied before the call and after pending_ is cleared, so the callback may Ask again.
  if (Action failure = std::exchange(onFailure_, {})) failure();
}

}  // namespace tavik
