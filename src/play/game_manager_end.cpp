// The checks after every judged tap, and the end of a level: the win with its collection, the loss.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "core/audio/audio_manager.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/popups/popup_noti.h"
#include "core/popups/popup_system.h"
#include "engine/tween/tweens.h"
#include "play/game_manager.h"
#include "play/play_events.h"
#include "play/rules/board_layout.h"
#include "play/rules/score_rule.h"
#include "play/rules/verdict.h"
#include "services/ads/rectangle_banner.h"
#include "services/analytics/step_reports.h"

namespace tavik {
namespace {

// Judges the board after a tap and carries out the verdict. OnPickComplete gathers the counters
// into a TapState, and the answer from JudgeTap leads to Pass, Fail or AddMove, or lets play go
// on. A win first collects the cards left on the table, then the boss and hand piles side by side,
// adding points on the way, and opens its popup last. Pass and Fail raise isGameOver before their
// first wait, which keeps out taps and a later Fail, while AddMove leaves it down.
constexpr float kBeforeCollection = 0.25f;
constexpr float kCollectRise = 2;
constexpr float kTableCollect = 0.5f;
constexpr float kTableFade = 0.25f;
constexpr float kTableGap = 0.15f;
constexpr float kBossCollect = 1;
constexpr float kBossFade = 0.5f;
constexpr float kBossCounted = 0.3f;
constexpr float kBossGap = 0.7f;
constexpr float kScorePopAbove = 1;
constexpr float kScorePopRise = 3;
constexpr float kScorePopTime = 0.3f;
constexpr float kManyHandGap = 0.06f;
constexpr float kManyHandFlight = 2.5f;
constexpr float kManyHandAfter = 2.85f;
constexpr float kFewHandGap = 0.12f;
constexpr float kFewHandFlight = 0.55f;
constexpr float kFewHandAfter = 0.9f;
constexpr float kHandScoreAbove = 4.5f;
constexpr float kHandScoreRise = 1.5f;
constexpr float kHandScoreTime = 0.25f;
constexpr float kAfterCollection = 0.6f;
constexpr float kBeforeMorePopup = 0.5f;
constexpr float kBeforeLostPopup = 0.75f;

// Both callers pass equal times for the delay and the fade, which together last as long as the
// rise: a table card stays visible for 0.25 s, then fades for 0.25 s and is gone as its 0.5 s move
// ends.
void FadeOut(Card& card, float duration, float delay) {
  for (SpriteRenderer* layer : card.node().GetAllInChildren<SpriteRenderer>()) {
    TweenFade(*layer, 0, duration).Delay(delay);
  }
}

}  // namespace

// A win and a purple loss return early, so neither opens the undo. The combo notice is tested
// apart from the verdict, so it does not stop the branches below it from running.
void GameManager::OnPickComplete() {
  bool isFail = true;
  const CardList takeable = HaveCardToPick(isFail);
  const TapState state{
      .targetCombo = targetCombo,
      .bestCombo = currentTargetCombo,
      .combo = currentCombo,
      .goldTarget = targetCard,
      .goldCollected = currentTargetCard,
      .blueTarget = blueCardCount,
      .blueCollected = currentBlueCard,
      .tableCards = static_cast<int>(tableCardList.size()),
      .pilesEmpty = handCardList.empty() && bossCardList.empty(),
      .anyTakeable = !takeable.empty(),
  };
  const EndOfTap result = JudgeTap(state);

  if (result.verdict == Verdict::Win) {
    StartRoutine(Pass());
    return;
  }
  if (result.verdict == Verdict::LostPurple) {
    StartRoutine(Fail(fmt::format("Target purple card: {}/{}", currentBlueCard, blueCardCount)));
    return;
  }
  if (result.comboNotice) {
    const Ref<PopupBase> shown = PopupSystem::Instance().ShowPopup(
        PopupType::PopupNoti, CurrentPopupBehaviour::Close, Action{}, true, 0);
    // No popup, or one of another kind, gives null here, and then no text or buttons are set.
    const Ref<PopupNoti> notice = dynamic_cast<PopupNoti*>(shown.Get());
    if (notice) {
      // The first callback gives the level up through Fail. The second only closes the notice,
      // after testing that it still exists.
      notice->SetUp(
          this, "Opps!", fmt::format("Card left is not enought to make combo {}", targetCombo), "Continue",
          "Back To Game",
          [this] { StartRoutine(Fail(fmt::format("Max combo: {}/{}", currentTargetCombo, targetCombo))); },
          [notice] {
            if (notice) notice->Close();
          });
    }
  }
  if (result.verdict == Verdict::LostCombo) {
    StartRoutine(Fail(fmt::format("Target combo: {}/{}", currentTargetCombo, targetCombo)));
  } else if (result.verdict == Verdict::OutOfMoves) {
    StartRoutine(AddMove());
  } else if (TestTip && !state.pilesEmpty) {
    MarkTakeableCards(takeable);
  }
  if (!unDoEventList.empty()) PlayEvents::openUnDo.Emit();
}

void GameManager::MarkTakeableCards(const CardList& takeable) {
  if (!tipLight) return;
  for (const Ref<Node>& old : testTipList) {
    if (old) old->Destroy();
  }
  testTipList.clear();
  CardList marked;
  for (const Ref<Card>& card : takeable) {
    if (card->cardType != CardType::Joker) marked.push_back(card);
  }
  // Tests takeable and not marked: when table jokers are the only cards to take, nothing is
  // marked, not even the hand pile.
  if (takeable.empty() && !handCardList.empty()) marked.push_back(handCardList.back());
  for (const Ref<Card>& card : marked) {
    Node& mark = Instantiate(tipLight, &PlayRoot());
    mark.SetPosition(card->node().Position());
    mark.SetRotation(card->node().Rotation());
    // The mark hangs under PlayRoot and not under the scaled board, so it takes the card's world
    // scale.
    mark.SetLocalScale(card->node().WorldScale());
    testTipList.emplace_back(mark);
  }
}

// Raising the flag before the first wait also makes an AddMove that is still waiting give up. UI
// input returns only after the whole collection, when the score has stopped growing.
Routine GameManager::Pass() {
  isGameOver = true;
  AudioManager::Play_SFX(AudioClipId::Confetti);
  SetUiInput(false);
  co_await Seconds(kBeforeCollection);

  co_await StartRoutine(OnPass());

  SetUiInput(true);
  AppBannerRectangleAdManager::Instance().ShowBannerRectangle();
  const Ref<PopupBase> popup = PopupSystem::Instance().ShowPopup(
      PopupType::PopupGameWin, CurrentPopupBehaviour::Close, false, true, 0);
  if (!popup) spdlog::warn("The win popup is not there to open");
  ReportStep(LevelStep::Pass);
}

Routine GameManager::OnPass() {
  // Walks a reversed copy, so the end of the list goes first and the loop stays valid across its
  // waits whatever happens to tableCardList. Cards leave 0.15 s apart and rise for 0.5 s, so up to
  // four move at once.
  for (const Ref<Card>& card : CardList(tableCardList.rbegin(), tableCardList.rend())) {
    TavikSolitaire::AudioManager::Play(SoundName::PickTableCard);
    Node& cardNode = card->node();
    TweenMove(cardNode, cardNode.Position() + Vec3(0, kCollectRise, 0), kTableCollect);
    FadeOut(*card, kTableFade, kTableFade);
    // Not awaited, so the next card can start while this one is still rising.
    StartRoutine(RecycleCard(card, kTableCollect));
    const int points = card->cardType == CardType::Joker ? kTableJokerLeftPoints : kTableCardLeftPoints;
    AddScore(points);
    PlayEvents::showPickCardScoreEffect.Emit(points, cardNode.Position() + Vec3(0, kScorePopAbove, 0),
                                             kScorePopRise, kScorePopTime);
    co_await Seconds(kTableGap);
  }
  tableCardList.clear();

  // The win popup waits for the boss pile too, so that the score it stores is the whole one.
  const RoutineHandle bosses = StartRoutine(CollectBossOnEnd());
  co_await StartRoutine(CollectHandOnEnd());
  co_await bosses;
  co_await Seconds(kAfterCollection);
}

// Each joker takes 0.3 + 0.7 = 1 s, as long as its rise, so three jokers keep the routine busy for
// 3 s.
Routine GameManager::CollectBossOnEnd() {
  while (!bossCardList.empty()) {
    const Ref<Card> joker = bossCardList.back();
    bossCardList.pop_back();
    Node& jokerNode = joker->node();
    // Copied before the move starts, so the score text and the effect appear at the pile instead
    // of following the card.
    const Vec3 at = jokerNode.Position();
    TweenMove(jokerNode, at + Vec3(0, kCollectRise, 0), kBossCollect);
    FadeOut(*joker, kBossFade, kBossFade);
    StartRoutine(RecycleCard(joker, kBossCollect));
    ShowBossCount();
    co_await Seconds(kBossCounted);

    AddScore(kBossJokerLeftPoints);
    PlayEvents::showPickCardScoreEffect.Emit(kBossJokerLeftPoints, at + Vec3(0, kScorePopAbove, 0),
                                             kScorePopRise, kScorePopTime);
    TavikSolitaire::AudioManager::Play(SoundName::UseTool);
    PlayEvents::passGameBossEffect.Emit(at);
    co_await Seconds(kBossGap);
  }
}

// Three or more cards fly along flyPath to the score in close order; one or two just rise above
// the pile, each with its own score text. Points are added on arrival in both cases.
Routine GameManager::CollectHandOnEnd() {
  const int count = static_cast<int>(handCardList.size());
  const bool many = count >= 3;
  // Shared with the arrivals, which lay each score text by the cards that have left the pile by then.
  const auto left = std::make_shared<int>(0);
  while (!handCardList.empty()) {
    const Ref<Card> card = handCardList.back();
    handCardList.pop_back();
    ++*left;
    TavikSolitaire::AudioManager::Play(SoundName::PickTableCard);
    ShowHandCount();
    Node& cardNode = card->node();
    cardNode.SetPosition({handPos().x, handPos().y, -2});
    const auto arrive = Guard([this, card, left, many] {
      AddScore(kHandCardLeftPoints);
      if (many) {
        const Vec3 at = currentScorePos ? currentScorePos->Position() : handPos();
        // Ten cards have all left after about 0.6 s, long before the first one lands at 2.5 s, so
        // each of their texts gets the offset 0.02 * 10 = 0.2.
        PlayEvents::showScore.Emit({at.x + 1.5f, at.y + 0.2f, 0.02f * *left});
      } else {
        PlayEvents::showHandCardScoreEffect.Emit(kHandCardLeftPoints, handPos() + Vec3(0, kHandScoreAbove, 0),
                                                 kHandScoreRise, kHandScoreTime);
      }
      if (card) card->node().Destroy();
    });
    if (many) {
      std::vector<Vec3> path;
      // Points that are gone are skipped. With none left the cards head for the score itself, or
      // for a fixed spot if that is not set either.
      for (const Ref<Node>& point : flyPath) {
        if (point) path.push_back(point->Position());
      }
      if (path.empty()) path.push_back(currentScorePos ? currentScorePos->Position() : Vec3(0, 14, -2));
      TweenPath(cardNode, path, kManyHandFlight, PathType::CatmullRom)
          .Ease(Ease::InOutQuad)
          .OnComplete(arrive);
      TweenScale(cardNode, cardNode.LocalScale() / 4.0f, kManyHandFlight).Ease(Ease::InQuad);
      co_await Seconds(kManyHandGap);
    } else {
      TweenMove(cardNode, {handPos().x, handPos().y + 2.5f, -1.5f}, kFewHandFlight).OnComplete(arrive);
      co_await Seconds(kFewHandGap);
    }
  }
  // Has to outlast the last flight, since the points come with the arrival: 2.85 s against 2.5 s
  // for many cards, 0.9 s against 0.55 s for few. An empty pile needs no wait.
  if (count > 0) co_await Seconds(many ? kManyHandAfter : kFewHandAfter);

  co_await NextFrame();
  // Goes over a copy, so the loop does not depend on the list staying as it is while cards are
  // recycled.
  for (const Ref<Card>& card : CardList(usedCardList)) {
    if (card) RecycleCard(*card);
  }
  usedCardList.clear();
  if (savedCard) RecycleCard(*savedCard);
}

// waitingForMoves_ turns away further calls in the 0.5 s before the popup, so quick taps do not
// open it twice. isGameOver is tested after the wait, because a win or a loss may have come in the
// meantime.
Routine GameManager::AddMove() {
  if (waitingForMoves_) co_return;
  waitingForMoves_ = true;
  co_await Seconds(kBeforeMorePopup);
  // Lowered before the test below, so that returning there does not block later calls.
  waitingForMoves_ = false;
  if (isGameOver) co_return;
  const Ref<PopupBase> popup = PopupSystem::GetOpenBuilder().SetType(PopupType::PopupGameLose).Open();
  if (!popup) spdlog::warn("The out-of-moves popup is not there to open");
  ReportStep(LevelStep::Fail);
}

// Takes the text by value, so the routine owns it across its waits; the callers pass temporaries.
// The first loss wins, and a second call returns without replacing failText.
Routine GameManager::Fail(std::string text) {
  if (isGameOver) co_return;
  isGameOver = true;
  failText = text;
  co_await Seconds(kBeforeLostPopup);
  const Ref<PopupBase> popup =
      PopupSystem::GetOpenBuilder().SetType(PopupType::PopupGameLoseForceQuit).Open();
  if (!popup) spdlog::warn("The level-lost popup is not there to open: {}", failText);
}

}  // namespace tavik
