#pragma once

// The two ad services and the consent service. Every answer comes in a later frame, on the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tavik {

enum class AdFormat { Interstitial, Rewarded, Banner, Rectangle, AppOpen };

enum class AdEvent {
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Impression,
  Clicked,
  RewardEarned,
  Closed
};

/// A paid impression of the mediation service.
struct AdInfo {
  double revenue = 0;  ///< US dollars.
  std::string adFormat;
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  std::string networkPlacement;
  std::string revenuePrecision;
  std::string creativeIdentifier;
  std::string dspName;
  std::optional<std::string> waterfallName;
};

/// Serves interstitials, rewarded videos and the bottom banner, by ad unit.
class AdMediation {
 public:
  std::function<void(AdFormat, AdEvent)> onEvent;
  std::function<void(const std::string& adUnitId, const std::optional<AdInfo>&)> onRevenuePaid;

  virtual ~AdMediation() = default;
  virtual void Initialize(const std::string& sdkKey, std::function<void()> onDone) = 0;
  virtual std::string CountryCode() const = 0;

  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

  /// At the bottom centre, on a clear background, hidden at first.
  virtual void CreateBanner(const std::string& adUnitId,
                            const std::map<std::string, std::string>& extras) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
};

/// A paid event of the second ad service.
struct AdValue {
  std::int64_t micros = 0;
  std::string currencyCode;
  std::string precision;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// One ad of the second ad service. Dropping it destroys it.
class NetworkAd {
 public:
  std::function<void(AdEvent, const std::string& error)> onEvent;
  std::function<void(const std::optional<AdValue>&)> onPaid;

  virtual ~NetworkAd() = default;

  /// Answers with `Loaded` or `LoadFailed`.
  virtual void Load(const AdRequest& request) = 0;
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual std::string ResponseInfo() const = 0;
  virtual std::string AdSourceName() const = 0;
};

/// The second ad service: app-open ads, the rectangle banner and interstitials.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual void SetTestDevice(const std::string& id) = 0;
  virtual std::shared_ptr<NetworkAd> CreateAd(AdFormat format, const std::string& adUnitId) = 0;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void Show(std::function<void(const std::string& error)> onDismissed) = 0;
};

/// An empty error text means success.
class Consent {
 public:
  struct Request {
    bool underAgeOfConsent = false;
    std::string debugGeography;
    std::string testDeviceId;
  };

  virtual ~Consent() = default;
  virtual void Update(const Request& request, std::function<void(const std::string& error)> onDone) = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual bool IsRequired() const = 0;
  virtual void LoadForm(
      std::function<void(std::shared_ptr<ConsentForm>, const std::string& error)> onDone) = 0;
};

}  // namespace tavik
