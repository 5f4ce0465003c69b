/*
 * Runs the booster panels: fills them for the tool their opener chose, sells or grants units of
 * it, and closes them. Both shops send their click through BuyUnits and hide their first picture
 * when it reports a purchase; OnEnter shows that picture again. The shops connect their buttons in
 * OnEnter and disconnect them in OnExit, so the two have to stay paired. The use tip has no button
 * of its own here and leaves by a timer.
 */
#include "levelflow/boosters/booster_panels.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "play/display/game_ui_manager.h"
#include "play/display/ui_tool_in_play.h"
#include "services/ads/rectangle_banner.h"

namespace tavik {
namespace {

constexpr float kLightTurnTime = 4;
constexpr float kUseTipTime = 1;

// Null when there is no play screen UI; both callers below then skip the animation.
Ref<UI_ToolInPlay> ToolBar() {
  return GameUIManager::instance ? GameUIManager::instance->toolInPlay : nullptr;
}

void ShowBoughtOnToolBar(int tool) {
  if (const Ref<UI_ToolInPlay> bar = ToolBar()) bar->StartRoutine(bar->ShowBuyToolAni(tool));
}

void ShowUnlockedOnToolBar(int tool) {
  if (const Ref<UI_ToolInPlay> bar = ToolBar()) bar->StartRoutine(bar->ShowUnLockAni(tool));
}

// Without a scene manager this is false, so a purchase then animates the tool bar if there is one.
bool OnLevelMap() {
  return SolitaireSceneManager::instance && SolitaireSceneManager::instance->nowScene == SceneType::Level;
}

/// The steps of a purchase that both shops share. False when nothing was bought.
bool BuyUnits(int tool, int units, int price, const std::string& where) {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  // A full stock ends the purchase before the gold is looked at, so the gold shop does not open
  // either.
  if (DataManager::GetToolCount(tool) == DataManager::toolMax) return false;
  // A balance equal to the price is enough. With 2199 gold, the 3 units of tool 0 at 2200 lead to
  // the gold shop; with 2200 they are bought.
  if (DataManager::GetGoldCount() < price) {
    PanelManager::instance->EnterPanel(PanelType::GoldShop);
    AppBannerRectangleAdManager::Instance().HideBannerRectangle();
    return false;
  }
  PanelManager::instance->ExitPanel();
  DataManager::ChangeToolCount(tool, units, where);
  DataManager::ChangeGoldCount(-price, where, "free", false);
  if (!OnLevelMap()) ShowBoughtOnToolBar(tool);
  return true;
}

}  // namespace

void ExitBoosterPanel() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

void BoosterPanel::GetData() {
  PanelBase::GetData();
  // Linear easing keeps the speed even where one turn of 4 seconds meets the next.
  if (toolLight) TweenTurn(*toolLight, {0, 0, -360}, kLightTurnTime).Ease(Ease::Linear).Loops(kForever);
}

// The tool indexes the sprites unchecked, so it must be 0 to 5. The sprite is set before
// SetNativeSize, which takes its size from it.
void BoosterPanel::ShowPicture(int tool) {
  for (const Ref<Image>& image : toolImage) {
    image->sprite = toolSprite[tool];
    image->SetNativeSize();
  }
}

void BoosterPanel::ShowName(int tool) {
  for (int each = 0; each < 6; ++each) textGo[each]->SetActive(each == tool);
}

// The booster shop.

void PanelToolShop2::OnEnter() {
  // Copied first, as ShowTool and Buy read `toolPrice`, which starts out all zero.
  toolPrice = toolPriceNew;
  // The pack is captured by value, so each handler keeps its own index.
  for (int pack = 0; pack < 3; ++pack) buyButton[pack]->onClick.Connect(this, [this, pack] { Buy(pack); });
  ShowTool();
  PanelBase::OnEnter();
  toolImage.front()->node().SetActive(true);
}

void PanelToolShop2::OnExit() {
  for (const Ref<Button>& button : buyButton) button->onClick.Disconnect(this);
  PanelBase::OnExit();
}

void PanelToolShop2::ShowTool() {
  ShowPicture(toolIndex);
  for (int pack = 0; pack < 3; ++pack) priceText[pack]->SetText(std::to_string(toolPrice[toolIndex][pack]));
  ShowName(toolIndex);
}

// The index picks both units and price: 2 for tool 5 buys 10 units for 47000.
void PanelToolShop2::Buy(int index) {
  if (BuyUnits(toolIndex, toolCount[index], toolPrice[toolIndex][index], nameforTracking)) {
    toolImage.front()->node().SetActive(false);
  }
}

// The older one-unit shop.

void PanelToolShop::OnEnter() {
  // The comparison is strict, so a stored version of exactly 1.27 still gets the old prices: tool
  // 5 costs 20 there and 59 in the new table.
  toolPrice = Prefs::GetFloat("Version") > kNewerToolPricesAfterVersion ? toolPriceNew : toolPriceOld;
  buyButton->onClick.Connect(this, [this] { Buy(); });
  ShowTool();
  PanelBase::OnEnter();
  toolImage.front()->node().SetActive(true);
}

void PanelToolShop::OnExit() {
  buyButton->onClick.Disconnect(this);
  PanelBase::OnExit();
}

void PanelToolShop::ShowTool() {
  ShowPicture(toolIndex);
  ShowName(toolIndex);
  priceText->SetText(std::to_string(toolPrice[toolIndex][0]));
}

void PanelToolShop::Buy() {
  if (BuyUnits(toolIndex, 1, toolPrice[toolIndex][0], nameforTracking))
    toolImage.front()->node().SetActive(false);
}

// The unlock.

void PanelToolUnLock::GetData() {
  BoosterPanel::GetData();
  toolImage.front()->node().SetActive(true);
}

void PanelToolUnLock::OnEnter() {
  ShowUnLock();
  PanelBase::OnEnter();
  toolImage.front()->node().SetActive(true);
}

// Runs on each entry, so entering twice grants two units. Cliam writes the status again but adds
// no unit.
void PanelToolUnLock::ShowUnLock() {
  DataManager::SetToolStatus(toolIndex, false);
  DataManager::ChangeToolCount(toolIndex, 1, nameforTracking);
  ShowPicture(toolIndex);
  ShowName(toolIndex);
}

void PanelToolUnLock::Cliam() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  DataManager::SetToolStatus(toolIndex, false);
  ShowUnlockedOnToolBar(toolIndex);
  toolImage.front()->node().SetActive(false);
  ExitBoosterPanel();
}

// The flash of a pre-level booster.

void PanelToolUseTip::OnEnter() {
  TavikSolitaire::AudioManager::Play(SoundName::UseTool);
  ShowPicture(toolIndex);
  PanelBase::OnEnter();
  Invoke(kUseTipTime, [] { ExitBoosterPanel(); });
}

// A panel entered above the toast, such as a host's answer, hides it and so ends its timer: back on top, it
// stays its time again.
void PanelToolUseTip::OnResume() {
  PanelBase::OnResume();
  Invoke(kUseTipTime, [] { ExitBoosterPanel(); });
}

// Without the click and the bottom banner of the base exit.
void PanelToolUseTip::OnExit() {
  Shrink();
  CompleteButtons();
}

}  // namespace tavik
