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
  const int request = ++request_;
  onFailure_ = std::move(onFailure);
  const bool online = ServiceUtility::InternetAvailable();
  AdvertisementManager::Instance().ShowRewardedVideo(Guard([this, request, success = std::move(onSuccess)] {
                                                       if (!pending_ || request != request_) return;
                                                       pending_ = false;
                                                       if (success) success();
                                                     }),
                                                     Guard([this, request] {
                                                       if (pending_ && request == request_) Fail();
                                                     }),
                                                     placement);
  // Offline the gateway only says so, and answers nothing.
  if (!online && pending_) Fail();
}

void VideoRequest::OnVideoClosed() {
  if (!pending_) return;
  const int request = request_;
  Invoke(kRewardGrace, [this, request] {
    if (pending_ && request == request_) Fail();
  });
}

void VideoRequest::Fail() {
  pending_ = false;
  if (Action failure = std::exchange(onFailure_, {})) failure();
}

}  // namespace tavik
