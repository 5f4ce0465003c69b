/*
 * Plays two ad services: a mediation that keys its ads by format, and a network that hands out one
 * object per ad. Loading, display and payment are answered through SandboxContext::Later, so
 * callers hear of them from a later Pump and not from inside their own call. Full-screen ads
 * become sheets, which raise the closing event and, for a rewarded one, the reward. The banner and
 * the rectangle are only flags in the shared context, worked out from what the game wants and what
 * can be shown.
 */
#include "platform/sandbox/sandbox_ads.h"

#include <array>
#include <stdexcept>

#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {
namespace {

constexpr float kSecondsToReward = 3;
constexpr const char* kNetworkName = "sandbox";

struct FormatTraits {
  const char* name;
  const char* caption;
  std::int64_t micros;
};

// The value of the format is the index, so the rows must stand in the order of AdFormat and each
// format needs one.
FormatTraits TraitsOf(AdFormat format) {
  constexpr std::array<FormatTraits, 5> kTraits{{{"interstitial", "Full-screen ad", 4000},
                                                 {"rewarded", "Rewarded video", 8000},
                                                 {"banner", "Banner", 200},
                                                 {"rectangle", "Rectangle", 500},
                                                 {"app_open", "App-open ad", 3000}}};
  return kTraits[static_cast<int>(format)];
}

void RecordCall(SandboxContext& context, const char* service, const char* call, AdFormat format) {
  context.Record(service, call, {{"format", TraitsOf(format).name}});
}

// Thrown straight from the call, unlike the other failures, which arrive as events.
void ThrowIfBroken(const SandboxContext& context) {
  if (context.conditions.adsThrow) throw std::runtime_error("the ad service is broken");
}

// The caller owns the ad through a shared pointer, while queued answers find it through a weak
// one, so dropping the ad silences them. Without a shared owner weak_from_this is empty and no
// answer would arrive.
class SandboxNetworkAd : public NetworkAd, public std::enable_shared_from_this<SandboxNetworkAd> {
 public:
  SandboxNetworkAd(SandboxContext& context, AdFormat format) : context_(context), format_(format) {}
  ~SandboxNetworkAd() override { SetWanted(false); }

  void Load(const AdRequest&) override {
    RecordCall(context_, "ad_network", "load", format_);
    context_.Later(WhileAlive([this] {
      loaded_ = HasAdToShow(context_);
      Raise(loaded_ ? AdEvent::Loaded : AdEvent::LoadFailed, loaded_ ? "" : "no fill");
      // Show may have come before the load was done; the rectangle then appears now.
      SetWanted(wanted_);
    }));
  }

  bool CanShow() const override { return loaded_ && context_.conditions.adsFill; }

  void Show() override {
    ThrowIfBroken(context_);
    RecordCall(context_, "ad_network", "show", format_);
    // A rectangle stays loaded and opens no sheet, so it can be hidden and shown again without a
    // new load.
    if (format_ == AdFormat::Rectangle) return SetWanted(true);

    // A full-screen ad is used up by one showing, even by one that fails.
    loaded_ = false;
    if (context_.conditions.adsFailToDisplay) {
      return context_.Later(WhileAlive([this] { Raise(AdEvent::DisplayFailed, "display failed"); }));
    }
    context_.Present(TestAdSheet(format_, WhileAlive([this] { Raise(AdEvent::Closed); })));
    context_.Later(WhileAlive([this] { Raise(AdEvent::Displayed); }));
    Pay();
  }

  void Hide() override {
    RecordCall(context_, "ad_network", "hide", format_);
    SetWanted(false);
  }

  std::string ResponseInfo() const override { return "test ad"; }
  std::string AdSourceName() const override { return kNetworkName; }

 private:
  // A handler may drop the ad, so the ad is held for the length of the call.
  std::function<void()> WhileAlive(std::function<void()> answer) {
    return [weak = weak_from_this(), answer = std::move(answer)] {
      if (const auto held = weak.lock()) answer();
    };
  }

  void Raise(AdEvent event, const std::string& error = "") {
    if (onEvent) onEvent(event, error);
  }

  void Pay() {
    context_.Later(WhileAlive([this] {
      Raise(AdEvent::Impression);
      if (onPaid) onPaid(AdValue{TraitsOf(format_).micros, "USD", "Estimated"});
    }));
  }

  // Keeps the wish and works out the shared flag from it. Payment comes only when the flag goes
  // from false to true, so a second Show of a visible rectangle earns nothing.
  void SetWanted(bool wanted) {
    if (format_ != AdFormat::Rectangle) return;
    wanted_ = wanted;
    const bool visible = wanted && CanShow();
    if (visible && !context_.rectangleVisible) Pay();
    context_.rectangleVisible = visible;
  }

  SandboxContext& context_;
  AdFormat format_;
  bool loaded_ = false;
  bool wanted_ = false;
};

}  // namespace

SandboxSheet TestAdSheet(AdFormat format, std::function<void()> onClose, std::function<void()> onReward) {
  // The fields are filled in order, so onReward is tested for the countdown before the last line
  // moves it away.
  return {.kind = SheetKind::Ad,
          .adFormat = format,
          .title = "Test ad",
          .text = TraitsOf(format).caption,
          .note = "This build shows only test ads.",
          .onClose = std::move(onClose),
          .secondsToReward = onReward ? kSecondsToReward : 0,
          .rewardLength = onReward ? kSecondsToReward : 0,
          .onReward = std::move(onReward)};
}

bool HasAdToShow(const SandboxContext& context) {
  return context.conditions.adsFill && CurrentPlatform().device->IsNetworkReachable();
}

void SandboxMediation::Initialize(const std::string&, std::function<void()> onDone) {
  context_.Record("mediation", "initialize");
  context_.Later(std::move(onDone));
}

void SandboxMediation::Load(AdFormat format, const std::string&) {
  RecordCall(context_, "mediation", "load", format);
  context_.Later([this, format] {
    const bool filled = HasAdToShow(context_);
    // A failed load leaves an earlier ad of the same format in place.
    if (filled) loaded_.insert(format);
    Raise(format, filled ? AdEvent::Loaded : AdEvent::LoadFailed);
  });
}

bool SandboxMediation::IsReady(AdFormat format) const {
  // The fill is asked again here, so turning it off makes even a loaded ad unready.
  return loaded_.contains(format) && context_.conditions.adsFill;
}

void SandboxMediation::Show(AdFormat format, const std::string& adUnitId) {
  ThrowIfBroken(context_);
  RecordCall(context_, "mediation", "show", format);
  loaded_.erase(format);
  if (context_.conditions.adsFailToDisplay) {
    return context_.Later([this, format] { Raise(format, AdEvent::DisplayFailed); });
  }

  std::function<void()> onReward;
  // For the other formats the function stays empty, which gives a sheet without a countdown.
  if (format == AdFormat::Rewarded) onReward = [this, format] { Raise(format, AdEvent::RewardEarned); };
  context_.Present(TestAdSheet(
      format, [this, format] { Raise(format, AdEvent::Closed); }, onReward));
  // Answers run in the order they were queued, so Displayed arrives before the revenue that Pay
  // adds next.
  context_.Later([this, format] { Raise(format, AdEvent::Displayed); });
  Pay(format, adUnitId);
}

void SandboxMediation::CreateBanner(const std::string& adUnitId,
                                    const std::map<std::string, std::string>& extras) {
  EventParameters params;
  for (const auto& [name, value] : extras) params.push_back({name, value});
  context_.Record("mediation", "create_banner", params);
  bannerUnit_ = adUnitId;
  RefreshBanner();
}

void SandboxMediation::SetBannerVisible(bool visible) {
  RecordCall(context_, "mediation", visible ? "show" : "hide", AdFormat::Banner);
  bannerWanted_ = visible;
  RefreshBanner();
}

void SandboxMediation::Raise(AdFormat format, AdEvent event) {
  if (onEvent) onEvent(format, event);
}

void SandboxMediation::Pay(AdFormat format, const std::string& adUnitId) {
  // Revenue goes out in whole units of the currency: the 8000 micros of a rewarded ad become
  // 0.008. The answer holds a copy, as it runs after this call has returned.
  const AdInfo info{.revenue = static_cast<double>(TraitsOf(format).micros) / 1e6,
                    .adFormat = TraitsOf(format).name,
                    .adUnitId = adUnitId,
                    .networkName = kNetworkName,
                    .placement = "default",
                    .networkPlacement = "test_ad",
                    .revenuePrecision = "estimated",
                    .creativeIdentifier = "test_card",
                    .waterfallName = "default"};
  context_.Later([this, info] {
    if (onRevenuePaid) onRevenuePaid(info.adUnitId, info);
  });
}

// Runs only when the banner is created or its visibility is set, so a change of fill or network
// shows at the next such call. Each appearance is paid once.
void SandboxMediation::RefreshBanner() {
  const bool visible = bannerWanted_ && !bannerUnit_.empty() && HasAdToShow(context_);
  if (visible && !context_.bannerVisible) Pay(AdFormat::Banner, bannerUnit_);
  context_.bannerVisible = visible;
}

void SandboxAdNetwork::Initialize(std::function<void()> onDone) {
  context_.Record("ad_network", "initialize");
  context_.Later(std::move(onDone));
}

void SandboxAdNetwork::SetTestDevice(const std::string& id) {
  context_.Record("ad_network", "set_test_device", {{"id", id}});
}

std::shared_ptr<NetworkAd> SandboxAdNetwork::CreateAd(AdFormat format, const std::string&) {
  ThrowIfBroken(context_);
  return std::make_shared<SandboxNetworkAd>(context_, format);
}

}  // namespace tavik
