/*
 * Shows the goals of a level as one row and marks those that are reached. `Initialize` picks the
 * needed elements from three parallel arrays and lists them in display order: the combo if there
 * is one, then blue, then gold. `ShowBlue` and `ShowMark` turn a count of collected cards into a
 * position in these lists, so their arithmetic has to match that order. Lists and layout are ready
 * before the coroutine waits; the faces and the combo text follow.
 */
#include "play/display/ui_card_target.h"

#include <algorithm>
#include <string>

#include "engine/ui/image.h"
#include "play/display/display_tweens.h"
#include "play/game_manager.h"

namespace tavik {
namespace {

constexpr float kFacesDelay = 1;
constexpr float kFaceSpinTime = 0.5f;
constexpr int kGoldFace = 0;
constexpr int kBlueFace = 1;

void Hide(const std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->SetActive(false);
  }
}

}  // namespace

bool UI_CardTarget::LevelHasComboTarget() {
  return GameManager::instance->targetCombo > 0;
}

void UI_CardTarget::ListElement(int element) {
  // `at` throws for an element that the arrays lack, so a level with too many targets fails here
  // instead of reading past the end.
  targetSlotList.push_back(targetSlot.at(element));
  targetCardList.push_back(targetCard.at(element));
  targetMarkList.push_back(targetMark.at(element));
}

Routine UI_CardTarget::Initialize(int targetCombo, int targetLength) {
  const int blue = GameManager::instance->blueCardCount;
  const int length = targetLength + blue;

  Hide(targetCard);
  Hide(targetMark);
  Hide(targetSlot);
  targetSlotList.clear();
  targetCardList.clear();
  targetMarkList.clear();

  const bool withCombo = targetCombo > 0;
  targetSlot.at(withCombo ? 0 : 1)->SetActive(true);
  if (withCombo) {
    ListElement(0);
    // Element 1 is skipped beside a combo. With three cards the row is 0, 2, 3, 4; without a combo
    // it is 1, 2, 3.
    for (int element = 2; element <= length + 1; ++element) ListElement(element);
  } else {
    for (int element = 1; element <= length; ++element) ListElement(element);
  }
  for (const Ref<Node>& slot : targetSlotList) slot->SetActive(true);
  LayOutRow();

  // An earlier level may have left blue faces, so all card faces turn gold before this level's
  // blue ones are set.
  for (std::size_t element = 1; element < targetCard.size(); ++element) {
    targetCard[element]->Get<Image>()->sprite = cardSprite[kGoldFace];
  }
  const int firstCard = withCombo ? 2 : 1;
  for (int element = firstCard; element < firstCard + blue; ++element) {
    targetCard.at(element)->Get<Image>()->sprite = cardSprite[kBlueFace];
  }

  co_await Seconds(kFacesDelay);
  SpinInFaces();
  ShowTargetCombo();
}

// The row keeps its middle whatever its length; an empty row shows its one empty slot there.
void UI_CardTarget::LayOutRow() {
  const std::vector<Ref<Node>> shown =
      targetSlotList.empty() ? std::vector<Ref<Node>>{targetSlot.at(1)} : targetSlotList;
  const float gaps = static_cast<float>(shown.size() - 1);
  // With a pitch of 60 and a width of 240, five elements stand 60 apart, while seven have six gaps
  // and close up to 40. A single element has no gap, and the test avoids a division by zero.
  const float pitch = gaps > 0 ? std::min(slotPitch, rowWidth / gaps) : 0;
  for (std::size_t j = 0; j < shown.size(); ++j) {
    const float x = rowCentre.x + pitch * (static_cast<float>(j) - gaps / 2);
    shown[j]->SetLocalPosition(x, rowCentre.y);
  }
}

void UI_CardTarget::SpinInFaces() {
  for (const Ref<Node>& face : targetCardList) {
    // The scale is read before it is set to zero, since it is the size that the face grows back
    // to.
    const Vec3 scale = face->LocalScale();
    face->SetActive(true);
    face->SetLocalScale(Vec3(0));
    TweenTurn(*face, {0, 0, 360}, kFaceSpinTime).Ease(Ease::InOutQuad);
    TweenScale(*face, scale, kFaceSpinTime);
  }
}

void UI_CardTarget::ShowMarkAt(int position, bool isShow) {
  // A gold card collected beyond the goal gives a position past the list and is ignored.
  if (position < 0 || position >= static_cast<int>(targetMarkList.size())) return;
  Node& mark = *targetMarkList[position];
  if (!isShow) {
    KillTweens(mark);
    mark.SetActive(false);
    return;
  }
  mark.SetActive(true);
  DisplayTweens::Pop(mark);
}

void UI_CardTarget::ShowBlue(int index, bool isShow) {
  // Without this check a surplus blue card would get the position of the first gold mark.
  if (index > GameManager::instance->blueCardCount) return;
  const int comboShift = LevelHasComboTarget() ? 1 : 0;
  ShowMarkAt(index - 1 + comboShift, isShow);
}

void UI_CardTarget::ShowMark(int index, bool isShow) {
  const int comboShift = LevelHasComboTarget() ? 1 : 0;
  // With a combo and two blue cards, the first gold card gets 2 + 1 - 1 + 1 = 3, behind the combo
  // at 0 and blue at 1 and 2.
  ShowMarkAt(GameManager::instance->blueCardCount + index - 1 + comboShift, isShow);
}

void UI_CardTarget::ShowTargetCombo() {
  const GameManager& game = *GameManager::instance;
  if (game.targetCombo <= 0) return;
  Node& comboMark = *targetMark.at(0);
  const std::string goal = "/" + std::to_string(game.targetCombo);
  // The test looks at `currentTargetCombo`, but the text shows the running combo until the goal is
  // met. With a goal of 5, values of 3 and 1 give "1/5".
  if (game.currentTargetCombo < game.targetCombo) {
    targetComboText->SetText(std::to_string(game.currentCombo) + goal);
    if (comboMark.IsActive()) comboMark.SetActive(false);
    return;
  }
  targetComboText->SetText(std::to_string(game.currentTargetCombo) + goal);
  // Later calls find the mark active and do not pop it again.
  if (!comboMark.IsActive()) {
    comboMark.SetActive(true);
    DisplayTweens::Pop(comboMark);
  }
}

void UI_CardTarget::ResetData() {
  targetSlotList.clear();
  targetCardList.clear();
  targetMarkList.clear();
  Hide(targetCard);
  Hide(targetMark);
  if (targetComboText) targetComboText->SetText("0/0");
}

}  // namespace tavik
