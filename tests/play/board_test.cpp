#include <gmock/gmock.h>

#include <random>
#include <tuple>

#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "engine/assets/settings.h"
#include "engine/input/picker.h"
#include "engine/render/screen.h"
#include "play/display/game_ui_manager.h"
#include "play/game_manager.h"
#include "play/pre_level_choice.h"
#include "play/rules/match_rule.h"
#include "services/host/system_notify.h"
#include "support/card_play_test.h"

namespace tavik {
namespace {

using testing::HasSubstr;

/// What one card looks like to the rules, and where it lies.
struct CardState {
  const Card* card;
  CardType type;
  int value, special, direction;
  bool used, pressed, back, gold, blue;
  std::array<bool, 10> marks;
  Vec3 at;
  bool face;

  bool operator==(const CardState& other) const {
    const bool near = glm::length(at - other.at) < 1e-3f;
    return card == other.card && type == other.type && value == other.value && special == other.special &&
           direction == other.direction && used == other.used && pressed == other.pressed &&
           gold == other.gold && blue == other.blue && marks == other.marks && near;
  }
};

std::ostream& operator<<(std::ostream& out, const CardState& state) {
  return out << NameOf(state.type) << " " << state.value << " at " << state.at.x << "," << state.at.y << ","
             << state.at.z << (state.pressed ? " covered" : "") << (state.used ? " used" : "");
}

/// The whole state of a level that a move changes.
struct BoardState {
  std::vector<int> counts;
  std::vector<std::vector<CardState>> piles;
  std::vector<int> cells;

  bool operator==(const BoardState&) const = default;
};

void PrintTo(const BoardState& state, std::ostream* out) {
  for (int count : state.counts) *out << count << " ";
  for (const auto& pile : state.piles) {
    *out << "\n  pile:";
    for (const CardState& card : pile) *out << "\n    " << card;
  }
}

CardState Describe(const Card& card) {
  return {&card,
          card.cardType,
          card.cardValue,
          card.specialValue,
          card.upDownValue,
          card.isUsed,
          card.isPressed,
          card.isBack,
          card.isGold,
          card.isBlue,
          {card.isbandage, card.isKey, card.isLock, card.isMoss, card.isVine, card.isChain, card.isKelp,
           card.isLeaf, card.isMossUpDown, card.isVineUpDown},
          card.node().Position(),
          card.ShowsFace()};
}

BoardState Snapshot(const GameManager& game) {
  BoardState state;
  state.counts = {
      game.currentValue,    game.currentCombo,       game.currentKelp,
      game.currentScore,    game.currentTargetCombo, game.currentTargetCard,
      game.currentBlueCard, game.currentStarCount,   game.savedCard ? game.savedCard->cardValue : -1};
  for (const auto* pile : {&game.tableCardList, &game.handCardList, &game.bossCardList, &game.usedCardList}) {
    auto& described = state.piles.emplace_back();
    for (const Ref<Card>& card : *pile) described.push_back(Describe(*card));
  }
  // An undone table card comes back at the end of the list: the table is compared by cells.
  std::ranges::sort(state.piles.front(), {}, [](const CardState& each) {
    return std::tuple(each.card->x, each.card->y, each.card->z);
  });
  if (game.savedCard) state.piles.push_back({Describe(*game.savedCard)});
  const Grid<int>& map = GameManager::map;
  for (int l = 0; l < map.Layers(); ++l) {
    for (int r = 0; r < map.Rows(); ++r) {
      for (int c = 0; c < map.Columns(); ++c) state.cells.push_back(map.At(l, r, c) > 0);
    }
  }
  return state;
}

class Board : public CardPlayTest {
 protected:
  void StartLevel(int level) {
    BootToHome();
    CloseAnyTestAd();
    EnterLevel(level);
  }

  /// The home scene that follows a level may open with an app-open ad, which would lie over the board.
  void CloseAnyTestAd() {
    if (const std::optional<Vec2> close = TargetAt("TestAd/Close")) {
      Tap(*close);
      Wait(0.5);
    }
  }

  /// The board's moves are short.
  void Settle(double seconds = 0.45) { CardPlayTest::Settle(seconds); }

  bool Draw() {
    CloseTestAd();
    return !Game().handCardList.empty() && TapOn(Game().handCardList.back()->node());
  }

  /// The up-down cards on the table, each with the value that it has now.
  std::vector<std::pair<Ref<Card>, int>> UpDownCards() {
    std::vector<std::pair<Ref<Card>, int>> found;
    for (const Ref<Card>& card : Game().tableCardList) {
      if (card->cardType == CardType::UpDown) found.emplace_back(card, card->cardValue);
    }
    return found;
  }

  /// The value that an up-down card comes to after some draws.
  static int Moved(const Card& card, int value, int draws) {
    for (int draw = 0; draw < draws; ++draw) value = NextUpDownValue(value, card.upDownValue);
    return value;
  }
};

// A move followed by its undo leaves every count, pile, mark and cell as it was, and every card where
// it lay. A card that turned up stays face up, as it should.
TEST_F(Board, EveryMoveIsUndoneWhole) {
  std::mt19937 chance(11);
  int undone = 0;
  for (int level : {3, 8, 11, 17, 21, 27, 41, 52, 65, 82, 97, 113, 140}) {
    StartLevel(level);
    for (int move = 0; move < 40 && !Game().isGameOver; ++move) {
      std::vector<const Node*> choices;
      for (const Ref<Card>& card : Game().tableCardList) {
        if (!card->isPressed && MatchRule(card->cardValue, Game().currentValue))
          choices.push_back(&card->node());
      }
      if (!Game().bossCardList.empty()) choices.push_back(&Game().bossCardList.back()->node());
      if (Game().isUseSave) choices.push_back(Game().saveTransform.Get());
      if (choices.empty() || chance() % 4 == 0) {
        if (Game().handCardList.empty()) break;
        choices = {&Game().handCardList.back()->node()};
      }
      const BoardState before = Snapshot(Game());
      const std::size_t record = Game().unDoEventList.size();
      TapOn(*choices[chance() % choices.size()]);
      Settle(2);
      if (Game().isGameOver || Game().unDoEventList.size() != record + 1 || chance() % 3 == 0) continue;

      ASSERT_TRUE(Game().UnDo());
      Settle(2);
      const BoardState after = Snapshot(Game());
      ASSERT_EQ(after, before) << "level " << level << ", move " << move;
      ++undone;
    }
  }
  EXPECT_GT(undone, 50);
}

// A draw moves every up-down card one value, but only once its face has faded out: until then the old
// value counts. Fast draws and undos each move them one value, and land together at the end of the fade.
TEST_F(Board, UpDownCardsTakeTheirNewValuesAsTheirFacesHaveFaded) {
  StartLevel(21);
  const auto arrows = UpDownCards();
  ASSERT_FALSE(arrows.empty());
  const auto expect = [&arrows](int draws, const char* when) {
    for (const auto& [card, value] : arrows) EXPECT_EQ(card->cardValue, Moved(*card, value, draws)) << when;
  };

  ASSERT_TRUE(Draw());
  Wait(0.2);
  expect(0, "while the face fades out");
  for (const auto& [card, value] : arrows) EXPECT_LT(card->top->color.a, 0.5f);
  Wait(0.1);
  expect(1, "once it has");

  ASSERT_TRUE(Draw());
  RunFrames(2);
  ASSERT_TRUE(Draw());
  RunFrames(2);
  expect(1, "right after two fast draws");
  Wait(0.3);
  expect(3, "after their fade");

  Game().UnDo();
  Game().UnDo();
  RunFrames(2);
  expect(3, "right after two undos");
  Wait(0.6);
  expect(1, "after their fade");
  for (const auto& [card, value] : arrows) EXPECT_FLOAT_EQ(card->top->color.a, 1);
}

// With the last hand card drawn, the checks that follow still see the up-down cards' old values: when only
// a new value would fit, the level is out of moves.
TEST_F(Board, TheChecksRightAfterADrawSeeTheOldUpDownValues) {
  StartLevel(21);
  GameManager& game = Game();
  const auto arrows = UpDownCards();
  ASSERT_FALSE(arrows.empty());
  const Ref<Card> arrow = arrows.front().first;
  for (const Ref<Card>& card : game.tableCardList) card->isPressed = card != arrow;
  for (GameManager::CardList* pile : {&game.handCardList, &game.bossCardList}) {
    while (pile->size() > (pile == &game.handCardList ? 1u : 0u)) {
      game.RecycleCard(*pile->front());
      pile->erase(pile->begin());
    }
  }
  const int drawn = game.handCardList.back()->cardValue;
  arrow->SetValue(drawn);  // its next value fits the card drawn

  ASSERT_TRUE(Draw());
  Wait(1);
  EXPECT_TRUE(MatchRule(arrow->cardValue, game.currentValue));
  EXPECT_THAT(OpenPopups(), testing::Contains("PopupGameLose"));
}

// An up-down card taken while its face fades goes with its old value and keeps it on the waste. Brought back
// by an undo it takes the move that it missed, and the draw's undo takes that back.
TEST_F(Board, AnUpDownCardTakenAsItFadesKeepsItsOldValue) {
  StartLevel(21);
  const auto arrows = UpDownCards();
  ASSERT_FALSE(arrows.empty());
  const Ref<Card> arrow = arrows.front().first;
  Uncover(arrow);
  const int old = NextUpDownValue(Game().handCardList.back()->cardValue, 0);
  arrow->SetValue(old);  // it fits the card drawn, and its next value does not

  ASSERT_TRUE(Draw());
  RunFrames(2);
  ASSERT_TRUE(TapOn(arrow->node()));
  Settle();
  ASSERT_TRUE(arrow->isUsed);
  EXPECT_EQ(arrow->cardValue, old);
  EXPECT_EQ(Game().currentValue, old);
  EXPECT_FLOAT_EQ(arrow->top->color.a, 1);

  ASSERT_TRUE(Game().UnDo());
  Wait(0.6);
  EXPECT_FALSE(arrow->isUsed);
  EXPECT_EQ(arrow->cardValue, Moved(*arrow, old, 1));
  ASSERT_TRUE(Game().UnDo());
  Wait(0.6);
  EXPECT_EQ(arrow->cardValue, old);
}

// An undone table card comes back at the end of the table's list, so the extra cards' first card fits it.
TEST_F(Board, AnUndoneCardComesBackLastAndTheExtraCardsFitIt) {
  StartLevel(7);
  Ref<Card> taken;
  for (int draws = 0; draws < 20 && !taken; ++draws) {
    for (const Ref<Card>& card : Game().tableCardList) {
      const bool last = card == Game().tableCardList.back();
      if (!last && !card->isPressed && card->cardType == CardType::Normal &&
          MatchRule(card->cardValue, Game().currentValue))
        taken = card;
    }
    if (!taken) {
      ASSERT_TRUE(Draw());
      Settle(0.5);
    }
  }
  ASSERT_TRUE(taken);
  ASSERT_TRUE(TapOn(taken->node()));
  Settle();
  ASSERT_TRUE(taken->isUsed);
  ASSERT_TRUE(Game().UnDo());
  Settle(1);
  EXPECT_EQ(Game().tableCardList.back(), taken);

  Game().UseTool(2);
  Settle(2);
  const int brought = Game().handCardList.back()->cardValue;
  EXPECT_EQ(brought, taken->cardValue == 0 ? 1 : taken->cardValue - 1);
}

TEST_F(Board, ATapOnAPopupNeverPlaysTheCardBeneath) {
  StartLevel(7);
  const Ref<Card> free = [this] {
    for (const Ref<Card>& card : Game().tableCardList) {
      if (!card->isPressed) return card;
    }
    return Ref<Card>();
  }();
  ASSERT_TRUE(free);
  const auto point = Picker().PointThatHits(free->node());
  ASSERT_TRUE(point);
  PopupSystem::GetOpenBuilder().SetType(PopupType::PopupNoti).Open();
  Wait(0.6);
  const int value = Game().currentValue;
  Game().currentValue = free->cardValue + 1;  // It would fit.
  Tap(Screen::ToWindow(*point, platform.window.Size()));
  Settle();
  EXPECT_FALSE(free->isUsed);
  Game().currentValue = value;
}

TEST_F(Board, ATapOnTheHandPileDrawsAJokerToo) {
  StartLevel(7);
  Game().handCardList.back()->SetValue(1000);
  ASSERT_TRUE(Draw());
  Settle();
  EXPECT_EQ(Game().currentValue, kJokerValue);
  EXPECT_EQ(Game().usedCardList.back()->cardType, CardType::Joker);
}

// The developer's switch marks what may be taken after a tap while a pile still holds a card, and the top
// hand card when no table card can be taken.
TEST_F(Board, TheDeveloperMarksShowWhatMayBeTaken) {
  StartLevel(7);
  Game().TestTip = true;
  Game().tipLight = [](Node&) {};
  for (Ref<Card>& card : Game().tableCardList) {
    if (!card->isPressed) card->SetValue((Game().currentValue + 6) % 13);
  }
  Game().OnPickComplete();
  ASSERT_EQ(Game().testTipList.size(), 1u) << "the top hand card";
  EXPECT_EQ(Game().testTipList[0]->Position(), Game().handCardList.back()->node().Position());

  const Ref<Card> free = *std::ranges::find_if(Game().tableCardList, [](const Ref<Card>& card) {
    return !card->isPressed && card->cardType == CardType::Normal;
  });
  free->SetValue((Game().currentValue + 1) % 13);
  Game().OnPickComplete();
  ASSERT_EQ(Game().testTipList.size(), 1u) << "the one card that fits";
  EXPECT_EQ(Game().testTipList[0]->Position(), free->node().Position());
}

// The combo target shows the run as of the last table pick: a draw leaves the text, the next pick renews it.
TEST_F(Board, TheComboTargetTextFollowsThePicksNotTheDraws) {
  StartLevel(35);
  ASSERT_GT(Game().targetCombo, 2);
  const std::string goal = "/" + std::to_string(Game().targetCombo);
  const Text& text = *GameUIManager::instance->cardTarget->targetComboText;
  const auto takeOne = [this] {
    const auto free = std::ranges::find_if(Game().tableCardList, [](const Ref<Card>& card) {
      return !card->isPressed && card->cardType == CardType::Normal;
    });
    ASSERT_NE(free, Game().tableCardList.end());
    (*free)->SetValue((Game().currentValue + 1) % 13);
    ASSERT_TRUE(TapOn((*free)->node()));
    Settle();
  };
  takeOne();
  takeOne();
  ASSERT_EQ(Game().currentCombo, 2);
  EXPECT_EQ(text.GetText(), "2" + goal);
  Wait(0.3);  // The draw lock after a pick.
  ASSERT_TRUE(Draw());
  Settle();
  ASSERT_EQ(Game().currentCombo, 0);
  EXPECT_EQ(text.GetText(), "2" + goal) << "a draw leaves the text";
  takeOne();
  EXPECT_EQ(text.GetText(), "1" + goal);
}

TEST_F(Board, TheToolsChangeTheBoardAndEndTheUndoRecord) {
  StartLevel(11);
  ASSERT_TRUE(Draw());
  Settle();
  ASSERT_FALSE(Game().unDoEventList.empty());

  const std::size_t jokers = Game().bossCardList.size();
  Game().UseTool(0);
  Settle(1);
  EXPECT_EQ(Game().bossCardList.size(), jokers + 1);
  EXPECT_TRUE(Game().unDoEventList.empty());

  // Seven extra cards, the first two drawn fitting the last two table cards.
  const std::size_t hand = Game().handCardList.size();
  const auto& table = Game().tableCardList;
  const int last = table.back()->cardValue;
  const int beforeLast = table[table.size() - 2]->cardValue;
  Game().UseTool(2);
  Settle(2);
  ASSERT_EQ(Game().handCardList.size(), hand + 7);
  EXPECT_TRUE(MatchRule(Game().handCardList.back()->cardValue, last) ||
              table.back()->cardType == CardType::Joker);
  EXPECT_TRUE(MatchRule(Game().handCardList[Game().handCardList.size() - 2]->cardValue, beforeLast));

  // The wand takes a free locked card by a tap.
  Ref<Card> locked;
  for (const Ref<Card>& card : Game().tableCardList) {
    if (!card->isPressed && (card->isLock || card->cardType == CardType::Normal)) locked = card;
    if (locked && locked->isLock) break;
  }
  ASSERT_TRUE(locked);
  const int score = Game().currentScore;
  Game().UseTool(1);
  EXPECT_TRUE(Game().isUseTool2);
  RunFrames(2);
  ASSERT_TRUE(TapOn(locked->node()));
  Settle(3);
  EXPECT_TRUE(locked->isUsed);
  EXPECT_FALSE(Game().isUseTool2);
  EXPECT_GT(Game().currentScore, score);
  EXPECT_TRUE(Game().canTouch);
}

TEST_F(Board, AWandWithNothingToTakeIsNotSpent) {
  StartLevel(7);
  for (const Ref<Card>& card : Game().tableCardList) card->isPressed = true;
  DataManager::ChangeToolCount(1, 1, "test");
  DataManager::ChangeToolCount(1, -1, "test");  // What the tool bar charges.
  const int wands = DataManager::GetToolCount(1);
  Game().UseTool(1);
  EXPECT_EQ(DataManager::GetToolCount(1), wands + 1);
  EXPECT_FALSE(Game().isUseTool2);
  EXPECT_TRUE(Game().canTouch);
}

TEST_F(Board, TheBoostersFlipShowTheNextCardAndClearSpecials) {
  constexpr double kThreeBoosters = 10;
  PreLevelChoice::isUseLevelTool = {true, true, true};
  StartLevel(65);
  Wait(kThreeBoosters);  // Each toast's panel gives the taps back as it leaves, before its booster is done.
  PreLevelChoice::isUseLevelTool = {};
  EXPECT_TRUE(Game().canSeeNext);
  EXPECT_TRUE(Game().handCardList.back()->ShowsFace());
  for (const Ref<Card>& card : Game().tableCardList) {
    EXPECT_FALSE(card->isBack);
    EXPECT_EQ(card->cardType, CardType::Normal);
    EXPECT_FALSE(card->isChain);
  }
  ASSERT_TRUE(Draw());
  Settle();
  EXPECT_TRUE(Game().handCardList.back()->ShowsFace()) << "the next card stays shown";
}

// A host's answer may come while a booster's toast shows, and its window then opens above the toast. The
// toast leaves once it is on top again, and the next booster's toast after it: the board takes taps.
TEST_F(Board, ABoosterToastUnderAHostsWindowLeavesOnceTheWindowCloses) {
  BootToHome();
  CloseAnyTestAd();
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
  PreLevelChoice::isUseLevelTool = {true, true, false};
  Do("level 65");
  ASSERT_TRUE(WaitUntil([this] { return Panels() == Names{"ToolUseTip"}; }, 30));
  Wait(0.6);
  World::Get().Find("/SystemNotify")->Get<SystemNotify>()->notifyItemBought("6");  // the sale offer
  Wait(0.6);
  ASSERT_EQ(Panels(), (Names{"ToolUseTip", "SaleOffBonus"}));
  JourneyTest::TapOn("SaleOffBonus/Body/Window/Close");
  EXPECT_TRUE(WaitUntil([] { return GameManager::instance->canTouch; }, 10)) << Do("state").at("panels");
  PreLevelChoice::isUseLevelTool = {};
  EXPECT_TRUE(Panels().empty());
  EXPECT_TRUE(Game().canSeeNext) << "both boosters played";
}

// 2 table cards (one a joker), 3 boss jokers and 4 hand cards bring 9500, all counted before the win
// is reported and the popup opens.
TEST_F(Board, TheWinCountsEveryPileBeforeItOpens) {
  StartLevel(7);
  GameManager& game = Game();
  while (game.tableCardList.size() > 2) {
    game.RecycleCard(*game.tableCardList.front());
    game.tableCardList.erase(game.tableCardList.begin());
  }
  game.tableCardList.front()->SetValue(1000);
  while (game.handCardList.size() > 4) {
    game.RecycleCard(*game.handCardList.front());
    game.handCardList.erase(game.handCardList.begin());
  }
  while (game.bossCardList.size() < 3) {
    game.UseTool(0);
    Settle(1);
  }
  const int score = game.currentScore;
  Reports();
  game.StartRoutine(game.Pass());
  bool reported = false;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (const std::string& line : Reports()) reported = reported || line.find("{\\\"Pass") != line.npos;
        return reported;
      },
      30));
  EXPECT_EQ(game.currentScore, score + 9500);
}

TEST_F(Board, TheEndChecksLoseForPurpleCardsAndWarnOfAComboOutOfReach) {
  StartLevel(7);
  GameManager& game = Game();
  game.targetCombo = 10;
  game.currentCombo = 3;
  while (game.tableCardList.size() > 5) {
    game.RecycleCard(*game.tableCardList.front());
    game.tableCardList.erase(game.tableCardList.begin());
  }
  game.OnPickComplete();
  Wait(0.6);
  EXPECT_TRUE(Shows("Card left is not enought to make combo 10"));
  EXPECT_FALSE(game.isGameOver);
  JourneyTest::TapOn("Back");
  EXPECT_THAT(OpenPopups(), testing::IsEmpty());
  EXPECT_FALSE(game.isGameOver);

  game.targetCombo = 0;
  game.currentTargetCard = game.targetCard;
  game.blueCardCount = 2;
  game.currentBlueCard = 1;
  game.OnPickComplete();
  EXPECT_TRUE(game.isGameOver);
  EXPECT_EQ(game.failText, "Target purple card: 1/2");
}

TEST_F(Board, ALevelFileThatCannotBeReadSendsThePlayerHome) {
  Settings::Overlay({{"levelKey", "WrongKey"}});
  BootToHome();
  Do("level 5");
  Wait(1.5);
  EXPECT_TRUE(Shows("cannot be opened"));
  Wait(2);
  const Json state = Do("state");
  EXPECT_EQ(state.at("scene"), "HomeDesignScene");
  EXPECT_EQ(state.at("player").at("stamina").at("count"), 5);
}

}  // namespace
}  // namespace tavik
