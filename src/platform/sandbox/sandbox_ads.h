/*
 * Offers two test ad services on one shared context, which they refer to without owning, so it
 * must outlive them. The mediation itself remembers which formats are loaded and what was asked of
 * the banner. The network keeps no such state, since each ad it creates carries its own.
 */
#pragma once

#include <set>

#include "platform/sandbox/sandbox_context.h"
#include "platform/services/ads.h"

namespace tavik {

/// The card of a full-screen test ad. Only a rewarded one has an `onReward`.
SandboxSheet TestAdSheet(AdFormat format, std::function<void()> onClose, std::function<void()> onReward = {});

/// Whether an ad service would have something to show now.
bool HasAdToShow(const SandboxContext& context);

class SandboxMediation : public AdMediation {
 public:
  explicit SandboxMediation(SandboxContext& context) : context_(context) {}

  void Initialize(const std::string& sdkKey, std::function<void()> onDone) override;
  std::string CountryCode() const override { return "ZZ"; }
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, const std::map<std::string, std::string>& extras) override;
  void SetBannerVisible(bool visible) override;

 private:
  void Raise(AdFormat format, AdEvent event);
  void Pay(AdFormat format, const std::string& adUnitId);
  void RefreshBanner();

  SandboxContext& context_;
  // Formats with an ad in hand. A second load of the same format adds nothing, and Show takes the
  // entry out.
  std::set<AdFormat> loaded_;
  std::string bannerUnit_;
  // The banner needs both this wish and a unit, and the two may come in either order.
  bool bannerWanted_ = false;
};

class SandboxAdNetwork : public AdNetwork {
 public:
  explicit SandboxAdNetwork(SandboxContext& context) : context_(context) {}

  void Initialize(std::function<void()> onDone) override;
  void SetTestDevice(const std::string& id) override;
  std::shared_ptr<NetworkAd> CreateAd(AdFormat format, const std::string& adUnitId) override;

 private:
  SandboxContext& context_;
};

}  // namespace tavik
