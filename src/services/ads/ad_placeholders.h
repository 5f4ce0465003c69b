#pragma once

#include "core/utility/singleton.h"

namespace tavik {

class Image;
class Text;

/// Places up to three ad placeholders under its node. Removing one removes the copy placed last.
class ADManager : public Component {
 public:
  static inline Ref<ADManager> instance;

  Template ADLeftTemplate;
  Template ADMidTemplate;
  Template ADSmallTemplate;
  Ref<Node> ADLeft;
  Ref<Node> ADMid;
  Ref<Node> ADSmall;

  void OnCreate() override { instance = this; }
  void OpenLeft(bool open) { Open(open, ADLeft, ADLeftTemplate, {-108, -399, 0}); }
  void OpenMid(bool open) { Open(open, ADMid, ADMidTemplate, {0, -521, 0}); }
  void OpenSmall(bool open) { Open(open, ADSmall, ADSmallTemplate, {0, -567, 0}); }

 private:
  void Open(bool open, Ref<Node>& placed, const Template& build, Vec3 position);
};

/// The place of a native ad. Nothing loads one.
class AppNativeAdManager : public Component {
 public:
  Ref<Node> adNativePanel;
  Ref<Node> adNativePanelLoadFailed;
  Ref<Image> adIcon;
  Ref<Image> adChoices;
  Ref<Text> adHeadline;
  Ref<Text> adCallToAction;
  Ref<Text> adAdvertiser;
  bool nativeAdLoaded = false;
  std::string adUnitId;

  /// Makes a bare one when there is none.
  static AppNativeAdManager& Instance();

  void OnCreate() override;

  /// Opens the store page of another of our games.
  void OpenFakeAds();

 private:
  static inline Ref<AppNativeAdManager> instance;
};

class AppBannerCollapseAdManager : public PersistentSingleton<AppBannerCollapseAdManager> {};

}  // namespace tavik
