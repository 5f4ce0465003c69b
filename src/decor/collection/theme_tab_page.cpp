/*
 * Builds a cell for each configured theme, works out whether it is locked, and handles paying for
 * it and putting it in use. Progress lives in the player's saved records; cells hold pointers into
 * that list, and CheckUnlocked compares the progress with the theme's target. Buying with coins or
 * watching enough videos ends in SelectThisTheme, which stores the choice, has the page move its
 * marker and announce the change, then saves. OnInitialize must complete the record list before it
 * makes the cells.
 */
#include "decor/collection/theme_tab_page.h"

#include <fmt/format.h>

#include "core/events/event_dispatcher.h"
#include "core/player/model.h"
#include "core/player/player_data.h"
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_system.h"
#include "economy/reward/video_request.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr const char* kAdsPlacement = "reward_ads_unlock_theme";

CollectionData& Collection() {
  return PlayerData::current.collectionData;
}

// Null when the theme has no record. The pointer holds only until the record list grows.
ThemeCollectionData* SavedRecord(int themeId) {
  for (ThemeCollectionData& record : Collection().themeCollectionData) {
    if (record.themeId == themeId) return &record;
  }
  return nullptr;
}

/// Counts a watched video towards a theme, and answers its progress: none without a saved record.
int CountVideo(int themeId) {
  // Looked up by id rather than through a cell, since the cell may be gone when the video ends.
  ThemeCollectionData* record = SavedRecord(themeId);
  if (record) ++record->currentProgress;
  // Saved after each video, so a theme that needs several keeps its count.
  Model::Instance().Save();
  LogAnalyticsEvent(kAdsPlacement, {{"status", "success"}});
  return record ? record->currentProgress : 0;
}

/// Puts the theme in use, for the screens' background to show it.
void UseTheme(int themeIndex) {
  Collection().currentThemeSelected = themeIndex;
  GlobalEvents().NotifyEvent(GlobalEventId::themeChange);
  Model::Instance().Save();  // a choice outlasts a restart
}

}  // namespace

void CollectionPageElement::SetImage(const Sprite* sprite) {
  if (themeImgage) themeImgage->sprite = sprite;
}

void CollectionPageElement::SetText(const std::string& text) {
  if (themeDes) themeDes->SetText(text);
}

void CollectionPageElement::SetComingSoon(bool active) {
  if (comingSoon) comingSoon->SetActive(active);
  if (themeDes) themeDes->node().SetActive(!active);
}

void CollectionPageElement::ShowLayer(Node* layer, Text* text, const std::string& caption, bool active) {
  // Switching a layer off hides just that layer; the lock around it comes down in SetUnlock.
  if (!active) {
    if (layer) layer->SetActive(false);
    return;
  }
  lockObject->SetActive(true);
  if (themeDes) themeDes->node().SetActive(false);
  // One lock layer shows at a time: turning on the coin layer turns off the level and ads layers.
  for (Node* other : {completedLv.Get(), buyWithCoin.Get(), watchAds.Get()}) {
    if (other) other->SetActive(other == layer);
  }
  if (text) text->SetText(caption);
}

void CollectionPageElement::SetLockLevelLayer(bool active) {
  const int target = themeDataConfig.unlockCondition.targetCondition;
  ShowLayer(completedLv.Get(), completeLvText.Get(),
            fmt::format("Completed \n <size=13> LEVEL {} </size> ", target), active);
}

void CollectionPageElement::SetLockCoinLayer(bool active) {
  const int target = themeDataConfig.unlockCondition.targetCondition;
  ShowLayer(buyWithCoin.Get(), buyWithCoinText.Get(),
            fmt::format("Buy with \n <size=13> {} COINS</size> ", target), active);
}

void CollectionPageElement::SetLockAdsLayer(bool active) {
  const int target = themeDataConfig.unlockCondition.targetCondition;
  ShowLayer(watchAds.Get(), watchAdsText.Get(),
            fmt::format("Watch {} {} \n <size=13>TO UNLOCK </size> ", target, target == 1 ? "ad" : "ads"),
            active);
}

void CollectionPageElement::SetUnlock() {
  if (lockObject) lockObject->SetActive(false);
  if (themeDes) themeDes->node().SetActive(true);
}

// Each locked case shows its own layer, and an unlocked one goes on to SetUnlock. A theme of type
// none returns at once, whatever its target.
bool CollectionPageElement::CheckUnlocked() {
  const auto [type, target] = themeDataConfig.unlockCondition;
  bool locked = false;
  switch (type) {
    case CollectionUnlockType::level:
      // A target of 10 stays locked at level 9 and opens at 10.
      locked = PlayerData::current.solitaireData.lastLevelPlay < target;
      SetLockLevelLayer(locked);
      break;
    case CollectionUnlockType::coin:
      locked = Progress() < target;
      SetLockCoinLayer(locked);
      break;
    case CollectionUnlockType::ads:
      locked = Progress() < target;
      SetLockAdsLayer(locked);
      break;
    case CollectionUnlockType::none:
      SetUnlock();
      return true;
  }
  if (!locked) SetUnlock();
  return !locked;
}

void CollectionPageElement::SelectThisTheme() {
  // Stored before SetSelected raises themeChange, so listeners that read the index find the new
  // theme.
  Collection().currentThemeSelected = themeIndex;
  if (themePage) themePage->SetSelected(*this);
  Model::Instance().Save();  // a choice outlasts a restart
}

void CollectionPageElement::SellectTheme() {
  // A locked or coming-soon cell has no action, so a tap on it does nothing.
  if (clickAction) clickAction();
}

void CollectionPageElement::ClickPlay() {
  ShowToast(fmt::format("Play level {} to unlock", themeDataConfig.unlockCondition.targetCondition));
}

void CollectionPageElement::ClickBuyWithCoin() {
  const int target = themeDataConfig.unlockCondition.targetCondition;
  PlayerData& player = PlayerData::current;
  if (player.cointCount < target) {
    // Nothing has been taken yet: the store opens and the theme stays locked.
    PopupSystem::GetOpenBuilder()
        .SetType(PopupType::PopupCoinStore)
        .SetCurrentPopupBehaviour(CurrentPopupBehaviour::KeepShowing)
        .Open();
    return;
  }
  player.AddCoin(-target, "CollectionPage", "free", true);
  // Raised by the full price so that CheckUnlocked passes next time: at a price of 200, progress
  // goes from 0 to 200 and is no longer below the target. SelectThisTheme below saves it.
  if (themeCollectionData) themeCollectionData->currentProgress += target;
  SetUnlock();
  GlobalEvents().NotifyEvent(GlobalEventId::CoinAnimChange, CountUp{player.cointCount, 1000});
  SelectThisTheme();
  clickAction = [this] { SelectThisTheme(); };
}

void CollectionPageElement::ClickWatchAds() {
  if (!video) return;
  const Ref<CollectionPageElement> self = this;
  // The callback works on copies of the id, index and target, since the cell may be destroyed
  // while the video runs.
  video->Ask(
      kAdsPlacement,
      [self, themeId = themeDataConfig.themeId, index = themeIndex,
       target = themeDataConfig.unlockCondition.targetCondition] {
        // With a target of 3 and no progress yet, the first two videos end here; the third brings
        // the count to 3 and goes on to unlock.
        if (CountVideo(themeId) < target) return;
        if (!self) return UseTheme(index);  // the collection has closed meanwhile
        self->SetUnlock();
        self->SelectThisTheme();
        self->clickAction = [cell = self.Get()] { cell->SelectThisTheme(); };
      },
      [] {
        LogAnalyticsEvent(kAdsPlacement, {{"status", "failue"}});
      });
}

void ThemeTabPage::OnInitialize() {
  // A second call would fill the list with the same cells again.
  if (initialized) return;
  initialized = true;

  const std::vector<ThemeDataConfig>& themes = CollectionConfig::Instance().themeConfig;
  // Taken while the pattern is still the first child; it is hidden once the cells are made.
  Node* templateCell = cellList->ChildCount() > 0 ? &cellList->Child(0) : nullptr;
  // The saved records first: the cells keep pointers into the list, which must not grow after them.
  for (const ThemeDataConfig& theme : themes) {
    if (std::ssize(Collection().themeCollectionData) < std::ssize(themes) && !SavedRecord(theme.themeId))
      Collection().AddThemeData(theme.themeId);
  }
  for (int i = 0; i < std::ssize(themes); ++i) {
    const ThemeDataConfig& theme = themes[i];

    Node& node = Instantiate(collectionElementPage, cellList.Get());
    node.name = "Theme" + std::to_string(i);
    auto& cell = *node.Get<CollectionPageElement>();
    cell.themePage = this;
    // Without a background the cell keeps index -1 and gets no action, so a tap cannot select it.
    if (!theme.themeBg) {
      cell.SetImage(theme.themeDemo);
      cell.SetComingSoon(true);
      if (cell.lockObject) cell.lockObject->SetActive(false);
      continue;
    }
    cell.themeIndex = i;
    cell.SetImage(theme.themeDemo);
    cell.SetText(theme.description);
    // Comes before CheckUnlocked, which hides the description again when the theme is locked and
    // also reads the config and record set below.
    cell.SetComingSoon(false);
    cell.themeDataConfig = theme;
    cell.themeCollectionData = SavedRecord(theme.themeId);
    if (cell.CheckUnlocked()) cell.clickAction = [&cell] { cell.SelectThisTheme(); };
    if (i == Collection().currentThemeSelected) MarkCell(cell);  // the marker starts on the theme in use
  }
  if (templateCell) templateCell->SetActive(false);
}

void ThemeTabPage::SetSelected(CollectionPageElement& cell) {
  // MarkCell moves the marker without raising an event, which suits OnInitialize; a selection
  // announces the change as well.
  MarkCell(cell);
  GlobalEvents().NotifyEvent(GlobalEventId::themeChange);
}

void ThemeTabPage::MarkCell(CollectionPageElement& cell) {
  markedCell_ = cell;
  if (selected) selected->SetActive(true);
  // Called directly so that the marker is in place at once, not just from the next late update.
  LateUpdate();
}

void ThemeTabPage::LateUpdate() {
  // The marker stays above the cells, at its place in the marked one, wherever the grid puts it.
  if (!selected || !markedCell_) return;
  selected->SetPosition(markedCell_->node().ToWorld({kMarkerPlace, 0}));
}

void ThemeTabPage::OnSelected() {
  if (themeButton && activeSprite) themeButton->sprite = activeSprite;
}

void ThemeTabPage::OnDeselected() {
  if (themeButton && deActiveSprite) themeButton->sprite = deActiveSprite;
}

}  // namespace tavik
