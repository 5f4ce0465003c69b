/*
 * Draws one level's button from its stored status and opens the level's panel on a click.
 * ShowStatus sets canClick and isHardLevel, which EnterLevel relies on, so it must run first and
 * again after index changes.
 */
#include "levelflow/map/level_button.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "levelflow/map/my_tool.h"

namespace tavik {
namespace {

constexpr float kHundredsScale = 0.75f;
constexpr float kTensScale = 0.9f;

// Shrinks longer numbers: 9 keeps full size, 10 to 99 get 0.9, and 100 upward 0.75.
float NumberScale(int level) {
  if (level >= 100) return kHundredsScale;
  if (level >= 10) return kTensScale;
  return 1;
}

}  // namespace

void LevelButton::OnCreate() {
  if (!buttonImage) buttonImage = node().Get<Image>();
  if (!button) button = node().Get<Button>();
}

void LevelButton::ShowStatus() {
  // Fills the references in case they are still empty; set ones are left alone.
  OnCreate();
  isHardLevel = DataManager::isHardLevel(index);
  if (!numImage.empty()) numImage.front()->node().Parent()->SetLocalScale(NumberScale(index));

  const bool locked = DataManager::GetStageStatus(index);
  // The first sprite of the pair, with the open one right after it: an open hard level uses 2 + 1
  // = 3.
  const int look = isHardLevel ? 2 : 0;
  const std::array<const Sprite*, 10>* digits = &numSpriteUnLock;
  if (locked) {
    buttonImage->sprite = buttonSprite[look];
    canClick = false;
    digits = &numSprite;
    // Test mode makes a locked level clickable with the open picture, but keeps the locked digits.
    if (DataManager::isTest) {
      buttonImage->sprite = buttonSprite[look + 1];
      canClick = true;
    }
  } else {
    canClick = true;
    buttonImage->sprite = buttonSprite[look + 1];
  }
  MyTool::ShowNumValue(MyTool::ImageStatus::Mid, numImage, *digits, width, 0, index);

  const int stars = DataManager::GetStageStars(index);
  for (int j = 0; j < 3; ++j) {
    if (star[j]) star[j]->SetActive(j < stars);
  }

  if (button) {
    // Without this, a second ShowStatus would connect again and one click would enter the level
    // twice.
    button->onClick.Clear();
    button->onClick.Connect(this, [this] { EnterLevel(); });
  }
}

void LevelButton::EnterLevel() {
  if (!canClick) return;
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  DataManager::stage = index;
  if (PanelManager::instance) {
    PanelManager::instance->EnterPanel(isHardLevel ? PanelType::HardLevel : PanelType::Level);
  }
}

void LevelButton::EnterLevelWithoutSound() {
  DataManager::stage = index;
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::Level);
}

}  // namespace tavik
