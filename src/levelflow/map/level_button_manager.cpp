/*
 * Scrolls a long map with three slices that are moved and relabelled as the player goes. ShowMap
 * places them around the current level, SettleFirstScroll centres that level after the first
 * frame, and OnMove then recycles a slice when the content has travelled far enough. Throughout,
 * downMap, midMap and topMap name the slices by position, and posY is the content height from
 * which travel is measured. Next picks the panel to open over the map.
 */
#include "levelflow/map/level_button_manager.h"

#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/routine/routine.h"
#include "levelflow/map/map_offers.h"
#include "services/promotion/panel_download.h"

namespace tavik {
namespace {

// The map is laid out for a screen of this height.
constexpr float kReferenceHeight = 1280;

// A slice is recycled once the content has moved more than this share of the middle slice away.
constexpr float kRecycleShare = 0.52f;

// One button step of the first scroll.
constexpr float kButtonStep = 100;

// The slice whose first level is the block's r-th: 0 to 17, 18 to 32, and above.
constexpr int kMiddleFrom = 18;
constexpr int kTopFrom = 33;

float SliceY(const Ref<MapSliced>& slice) {
  return slice->node().LocalPosition().y;
}

void MoveSliceY(const Ref<MapSliced>& slice, float by) {
  Vec3 at = slice->node().LocalPosition();
  at.y += by;
  slice->node().SetLocalPosition(at);
}

float SliceHeight(const Ref<MapSliced>& slice) {
  return slice->node().Size().y;
}

}  // namespace

void LevelButtonManager::OnCreate() {
  instance = this;
  GetNowLevel();
  ShowMap(nowLevel);
}

void LevelButtonManager::OnEnable() {
  ++enterLevelSceneCount;
  GetNowLevel();
}

// Searches downward, so the first open level found is the highest. An exact multiple of
// buttonCount is moved on by one, and if no level is open nowLevel keeps its value.
void LevelButtonManager::GetNowLevel() {
  for (int level = levelCount; level >= 1; --level) {
    if (DataManager::GetStageStatus(level)) continue;
    nowLevel = level % buttonCount == 0 ? level + 1 : level;
    return;
  }
}

void LevelButtonManager::SetContentY(float y) {
  Vec3 at = node().LocalPosition();
  at.y = y;
  node().SetLocalPosition(at);
}

void LevelButtonManager::ShowMap(int level) {
  const int block = level / buttonCount;
  const int r = level % buttonCount;
  const float lift = height * static_cast<float>(block);

  // The content goes down by as much as the slices go up, so the block's slices appear where those
  // of block 0 would.
  SetContentY(ContentY() - lift);
  for (int i = 0; i < 3; ++i) {
    Vec3 at = mapPos[i];
    at.y += lift;
    mapSliced[i]->node().SetLocalPosition(at);
    mapSliced[i]->index = block;
    mapSliced[i]->SetLevelButton();
  }
  downMap = mapSliced[0];
  midMap = mapSliced[1];
  topMap = mapSliced[2];

  // Whichever slice holds the level ends up as midMap with a neighbour on both sides: on the
  // bottom slice the top one is moved below it, and on the top slice the bottom one is moved above
  // it.
  if (r < kMiddleFrom) {
    RecycleTowardLowerLevels();
  } else if (r < kTopFrom) {
    SetContentY(ContentY() + mapPos[0].y - mapPos[1].y);
  } else {
    SetContentY(ContentY() + mapPos[0].y - mapPos[2].y);
    RecycleTowardHigherLevels();
  }
  OrderSlices();
  StartRoutine(SettleFirstScroll());
}

Routine LevelButtonManager::SettleFirstScroll() {
  // Sizes and button positions are read after this wait, once the frame's layout has been done.
  co_await EndOfFrame();
  // Half of what the slice exceeds the screen by: a slice 2000 high gives (2000 - 1280) / 2 = 360
  // below the current content height.
  posY = ContentY() - (SliceHeight(midMap) - kReferenceHeight) / 2;
  distance = StepsToCentre(nowLevel);
  SetContentY(ContentY() + distance * kButtonStep);
  // Applies the recycling and the end limits to the jump just made.
  OnMove();
}

// The slices' buttons are laid out by their art, so the first scroll is measured on the level's own button:
// it comes to the middle of the view, as far as the map's ends allow.
float LevelButtonManager::StepsToCentre(int level) const {
  const Node* view = node().Parent();
  if (!view) return 0;
  const Rect shown = view->LocalRect();
  const float middle = (shown.min.y + shown.max.y) / 2;
  for (const Ref<MapSliced>& slice : mapSliced) {
    for (const Ref<LevelButton>& button : slice->levelButton) {
      if (button->index != level || !button->node().IsActive()) continue;
      // Divided here and multiplied again by the caller: a button 250 below the middle gives 2.5
      // steps, and the content rises by 250. A level without an active button gives 0, so the
      // scroll stays put.
      return (middle - view->ToLocal(button->node().Position()).y) / kButtonStep;
    }
  }
  return 0;
}

// Later siblings are drawn over earlier ones, so a lower slice overlaps the one above it. This has
// to be repeated whenever the slices change roles.
void LevelButtonManager::OrderSlices() {
  topMap->node().SetSiblingIndex(0);
  downMap->node().SetAsLastSibling();
}

// Moves the slice by one whole block, the distance ShowMap uses per block, and shifts its levels
// to match. The names then rotate: slices 1, 2, 3 from the bottom become 3, 1, 2.
void LevelButtonManager::RecycleTowardLowerLevels() {
  MoveSliceY(topMap, -height);
  topMap->ChangeButton(-1);
  const Ref<MapSliced> lowered = topMap;
  topMap = midMap;
  midMap = downMap;
  downMap = lowered;
}

// The mirror of the step above: slices 1, 2, 3 from the bottom become 2, 3, 1.
void LevelButtonManager::RecycleTowardHigherLevels() {
  MoveSliceY(downMap, height);
  downMap->ChangeButton(1);
  const Ref<MapSliced> raised = downMap;
  downMap = midMap;
  midMap = topMap;
  topMap = raised;
}

void LevelButtonManager::OnMove() {
  if (!midMap) return;
  const float a = SliceHeight(midMap);
  const float d = ContentY() - posY;
  if (d > kRecycleShare * a) {
    index = 1;
    // Must come before the recycling, which gives the names to other slices. With slices 2000 high
    // and 2000 apart, the limit is 1040; just past it, the travel becomes about -960, inside the
    // opposite limit, so the slice does not flip straight back.
    posY += SliceY(midMap) - SliceY(downMap);
    RecycleTowardLowerLevels();
  } else if (d < -kRecycleShare * a) {
    index = -1;
    posY -= SliceY(topMap) - SliceY(midMap);
    RecycleTowardHigherLevels();
  }
  // Here index is just a mark that a slice moved in this call; it returns to 0 once the order is
  // restored.
  if (index != 0) {
    OrderSlices();
    index = 0;
  }

  const float y = ContentY();
  if (y > topPos || y < bottomPos) {
    // std::clamp needs bottomPos to be no greater than topPos. The scroll is stopped too, so that
    // its momentum does not push on against the end.
    SetContentY(std::clamp(y, bottomPos, topPos));
    if (scrollView) scrollView->StopMovement();
  }
}

// Doesn't stop at the first box that can open, because ShowBox also refreshes the picture of each
// one.
bool LevelButtonManager::IsOpenBox() {
  bool canOpen = false;
  for (const Ref<LevelBox>& box : levelBox) {
    if (box && box->ShowBox()) canOpen = true;
  }
  return canOpen;
}

// Opens at most one panel per call, in this order: box, piggy bank tip, download, sale, retry.
void LevelButtonManager::Next() {
  levelBox.clear();
  for (LevelBox* box : node().GetAllInChildren<LevelBox>(false)) levelBox.emplace_back(box);

  const Ref<PanelManager>& panels = PanelManager::instance;
  if (IsOpenBox()) {
    if (panels) panels->EnterPanel(PanelType::BoxBonus);
  } else if (Prefs::GetInt("PiggyBankOpen") == 1 && Prefs::GetInt("PiggyBankTip") == 0) {
    // Stored as the tip is shown, so this branch is not taken again.
    Prefs::SetInt("PiggyBankTip", 1);
    MapOffers::piggyBankShowText = {true, false, false};
    if (panels) panels->EnterPanel(PanelType::PiggyBank);
  } else if (enterLevelSceneCount == DataManager::showDownloadAdRate && PanelDownload::isLoaded &&
             !DataManager::GetStageStatus(DataManager::showDownloadAdLevel) && DataManager::CanShowAD()) {
    enterLevelSceneCount = 0;
    if (panels) panels->EnterPanel(PanelType::Download);
  } else if (isSale) {
    if (panels) panels->EnterPanel(PanelType::SaleOff);
  } else if (isRetry) {
    if (panels) {
      panels->EnterPanel(DataManager::isHardLevel(DataManager::stage) ? PanelType::HardLevel
                                                                      : PanelType::Level);
    }
  }
  // Both requests are dropped even when an earlier branch won, so they don't carry over to the
  // next call.
  isRetry = false;
  isSale = false;
}

}  // namespace tavik
