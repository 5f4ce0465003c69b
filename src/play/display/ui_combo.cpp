/*
 * Shows the combo as digits on a sliding panel, with fires and a praise picture. `ShowCombo` is
 * the entry that hands one value to each part; `canBonus` decides about the praise picture only.
 * Sound and picture share `PraiseIndex`, so their two arrays must keep the same order.
 */
#include "play/display/ui_combo.h"

#include <algorithm>

#include "core/audio/solitaire_audio_manager.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr float kSlideTime = 0.5f;

constexpr int kFirstPraise = 10;
constexpr int kLastPraise = 45;
constexpr int kPraiseStep = 5;
constexpr float kPraiseStartScale = 0.5f;
constexpr float kPraiseEndScale = 1.8f;
constexpr float kPraiseGrowTime = 1.4f;
constexpr float kPraiseFadeInTime = 0.6f;
constexpr float kPraiseHoldTime = 0.5f;
constexpr float kPraiseFadeOutTime = 0.3f;

constexpr std::array kPraiseSounds = {SoundName::good1, SoundName::good2, SoundName::good3, SoundName::good4,
                                      SoundName::good5, SoundName::good6, SoundName::good7, SoundName::good8};

}  // namespace

int UI_Combo::PraiseIndex(int comboValue) {
  // The values 10 to 45 in steps of 5 map to 0 to 7: 10 / 5 - 2 = 0 and 45 / 5 - 2 = 7. Both 12
  // and 50 give -1.
  const bool praised =
      comboValue >= kFirstPraise && comboValue <= kLastPraise && comboValue % kPraiseStep == 0;
  return praised ? comboValue / kPraiseStep - 2 : -1;
}

void UI_Combo::ShowCombo(int comboValue, bool canBonus) {
  ShowComboValue(comboValue);
  SlidePanel(comboValue);
  if (canBonus) ShowCongratulate(comboValue);
  for (const Ref<Node>& fire : fireGo) fire->SetActive(comboValue >= kFireFrom);
}

void UI_Combo::ShowComboValue(int comboValue) {
  // The clamp keeps the digits inside the ten sprites; a combo of 120 shows as 99.
  const int shown = std::clamp(comboValue, 0, kMostShown);
  if (shown < 10) {
    numImage[0]->sprite = numSprite[shown];
    numImage[1]->node().SetActive(false);
  } else {
    // The first image takes the tens, so 27 shows sprites 2 and 7; below ten it holds the only
    // digit.
    numImage[0]->sprite = numSprite[shown / 10];
    numImage[1]->sprite = numSprite[shown % 10];
    numImage[1]->node().SetActive(true);
  }
  if (const int praise = PraiseIndex(comboValue); praise >= 0) {
    TavikSolitaire::AudioManager::Play(kPraiseSounds[praise]);
  }
}

void UI_Combo::SlidePanel(int comboValue) {
  Node& panel = *comboGo;
  // A combo can rise and break within one slide, and the older move must not go on against the new
  // one.
  KillTweens(panel);
  if (comboValue >= kShownFrom) {
    TweenLocalMove(panel, showPos, kSlideTime).Ease(Ease::InOutQuad);
    panel.SetActive(true);
  } else {
    // Hidden at once, the panel goes back unseen, ready to slide in from the side again.
    panel.SetActive(false);
    TweenLocalMove(panel, hidePos, kSlideTime);
  }
}

void UI_Combo::ShowCongratulate(int comboValue) {
  const int praise = PraiseIndex(comboValue);
  if (praise < 0) return;
  Image& picture = *congratulateImage;
  Image& glow = *congratulateLightImage;
  picture.color = {1, 1, 1, 0};
  glow.color = {1, 1, 1, 0};

  picture.sprite = congratulateSprite[praise];
  // Follows the sprite change, because the native size is that of the current sprite.
  picture.SetNativeSize();
  picture.node().SetLocalScale(kPraiseStartScale);
  picture.node().SetActive(true);
  glow.node().SetActive(true);

  // The growth runs on the node and the fades on the images, so each needs its own kill. A fade
  // left from the last praise could hide this one early.
  KillTweens(picture.node());
  KillTweens(picture);
  KillTweens(glow);
  TweenScale(picture.node(), kPraiseEndScale, kPraiseGrowTime);
  // Fade in, hold and fade out take 0.6 + 0.5 + 0.3 = 1.4 seconds, the same as the growth, so the
  // picture never stands still while visible.
  TweenFade(picture, 1, kPraiseFadeInTime).OnComplete([&picture] {
    TweenFade(picture, 0, kPraiseFadeOutTime).Delay(kPraiseHoldTime).OnComplete([&picture] {
      picture.node().SetActive(false);
    });
  });
  TweenFade(glow, 1, kPraiseFadeInTime).OnComplete([&glow] {
    TweenFade(glow, 0, kPraiseFadeOutTime).Delay(kPraiseHoldTime);
  });
}

}  // namespace tavik
