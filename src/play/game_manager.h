#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/collider.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "play/card.h"
#include "play/rules/grid.h"

namespace tavik {

/// The level controller of the card game: it loads a level, builds and deals the board, judges every tap,
/// keeps the undo record, runs the tools and the combo bonuses, and ends the level. Its work is spread over
/// files by topic: the level file, the deal, the picks, the special cards, the undo, the end, the tools.
///
/// What the screens around the board are told goes out through `PlayEvents` (play/play_events.h).
class GameManager : public Component {
 public:
  using CardList = std::vector<Ref<Card>>;  ///< For the piles, the top is the back.

  // The level and its file.
  static inline bool sessionStart = true;  ///< Until the first Play of a launch.
  bool TestTip = false;                    ///< Marks the cards that could be taken after every tap.
  Template tipLight;
  static inline Ref<GameManager> instance;
  int stage = 0;  ///< Above 0, replaces the level to play (for developers).
  int handCardCount = 0;
  int bossCardCount = 0;
  int tableCardCount = 0;
  bool isUseSave = false;
  int targetScore = 0;
  int targetCombo = 0;
  int targetCard = 0;  ///< Gold target cards.
  bool needScale = false;
  static inline int kelpMax = 0;
  static inline Grid<int> map;  ///< Cell codes; a taken card's cell is 0, an undone one 1.
  std::vector<int> fixedHandCrad;
  std::vector<int> fixedTableCrad;
  std::vector<Vec3> tableCardPos;
  std::vector<Vec3> tableCardAngle;
  int blueCardCount = 0;

  // The board.
  Ref<Node> handTransform;
  Ref<Node> usedTransform;
  Ref<Node> bossTransform;
  Ref<Node> saveTransform;
  CardList tableCardList;  ///< In creation order; a taken card leaves, an undone one comes back at the end.
  CardList handCardList;
  CardList bossCardList;
  CardList usedCardList;
  std::vector<Ref<Collider>> allCardList;
  static inline Grid<Ref<Card>> tableCardIsPressedList;
  Template cardTemplate;
  CardList cardPool;
  bool isTableAni = false;
  std::vector<Sequence> tableMoveTween;
  std::vector<Sequence> tableScaleTween;
  std::vector<Sequence> tableRotateTween;
  std::vector<Sequence> tableOverturnTweenRotate;
  std::vector<Sequence> tableOverturnTweenScale;
  std::vector<Sequence> bossRotateTween;
  std::vector<Sequence> bossScaleTween;

  // The state of play.
  int step = 0;  ///< Turns taken, for analytics.
  bool canTouch = false;
  bool isGameOver = false;
  int currentValue = kNoValue;  ///< The waste top's value.
  int currentCombo = 0;
  int currentKelp = 0;
  int currentScore = 0;
  int currentTargetCombo = 0;  ///< Best combo, capped at the target.
  int currentTargetCard = 0;
  int currentBlueCard = 0;
  int currentStarCount = 0;
  bool isFirstPick = true;
  bool canSeeNext = false;  ///< The top hand card shows its face.
  bool canPick = true;      ///< Draws are locked for a moment after a table pick.
  Ref<Card> savedCard;
  bool canSave = true;
  std::vector<Ref<Node>> testTipList;
  Ref<CanvasGroup> eventSystem;  ///< The play screen's controls.

  // The undo record: five stacks of one height.
  std::vector<Action> unDoEventList;
  std::vector<int> unDoCurrentValue;
  std::vector<int> unDoCurrentCombo;
  std::vector<int> unDoTargetCombo;
  std::vector<int> unDoCurrentLeaf;

  // The magic wand.
  bool isUseTool2 = false;
  RaycastHit tool2HitInfo;
  CardList tool2CardList;
  std::vector<Vec3> dopath;

  // Tutorials, run by the tips.
  int currentTipStep = 0;
  bool isTiping = false;
  std::array<int, 34> tipStep{};

  // The end of a level.
  std::vector<Ref<Node>> flyPath;
  Ref<Node> currentScorePos;
  Ref<Node> bossEffectTemplate;

  // Where the tool bar's pictures are, for the tools' flights; the hand anchor when absent.
  std::array<Ref<Node>, 3> toolImage;

  /// What the level-lost popup says, set before it opens.
  std::string failText;

  static constexpr int kNoValue = -100;
  static constexpr int kJokerValue = 100;

  GameManager();

  Vec3 handPos() const;
  Vec3 usedPos() const;
  Vec3 bossPos() const;
  Vec3 savePos() const;

  // The start of a level, and the pool (game_manager_deal.cpp).

  /// When the play screen opens.
  void Initialize();
  Routine InitializeMap();
  void SetMap();
  Routine TableCardAni();
  void EndTableCardAni();
  Routine SetCardPressed();
  Ref<Card> GetCard();
  void RecycleCard(Card& card);
  Routine RecycleCard(Ref<Card> card, float delay);
  void RecycleAllCard();
  /// When the play screen closes.
  void ResetData();
  void ClearUnDo();
  void HackGold();

  // The level file, read by level/level_file.cpp (game_manager_deal.cpp). False when the file is missing or
  // broken: the player is told and goes home, and nothing is built.
  bool GetMap();

  // Taps, draws, table picks, the save slot and undo (game_manager_picks.cpp, game_manager_undo.cpp).
  void OnTouchCard();
  void PickHandCard();
  void PickHandCard(Action unDo, int combo);
  void PickNormal(Card& card);
  void PickNormal(Card& card, const Action& pickEvent, Action unDoEvent, float delayTime);
  void PickJokerLeft(Card& card);
  void CantPickCard(Card& card);
  void SaveCard();
  void MissTip();
  CardList HaveCardToPick(bool& isFail) const;
  void SetCombo(int index, bool canBonus);
  /// The best combo, raised to `index` within the target, without showing it.
  void RaiseComboTarget(int index);
  void SetComboTarget(int index);
  void UnDoComboTarget(int index);
  void SetChain();
  void SetKelp(int index);
  void UoDoSetKelp();
  void SetUpDown();
  void UnDoSetUpDown();
  bool UnDo();
  void SetCanPick();

  // Special cards (game_manager_special.cpp).
  void PickBandage(Card& card);
  void PickKey(Card& card);
  void PickLock(Card& card);
  void PickMoss(Card& card);
  void PickVine(Card& card);
  void PickUpDown(Card& card);
  void PickChain(Card& card);
  void PickKelp(Card& card);
  void PickLeaf(Card& card);
  void PickMossUpDown(Card& card);
  void PickVineUpDown(Card& card);
  Routine LeafBonus(float pos_x, float pos_y, float pos_z);

  // Win and loss (game_manager_end.cpp).
  void OnPickComplete();
  /// The developer's marks over the cards that may be taken now, or over the top hand card.
  void MarkTakeableCards(const CardList& takeable);
  Routine Pass();
  Routine OnPass();
  Routine CollectBossOnEnd();
  Routine CollectHandOnEnd();
  Routine AddMove();
  Routine Fail(std::string text);

  // Tools, boosters and combo bonuses (game_manager_tools.cpp).
  void UseTool(int index);
  Routine UseTool1();
  void UseTool2();
  /// Whether the magic wand has a card to take: a free table card that is neither a hand card nor a boss
  /// joker.
  bool HasWandTarget() const;
  Routine OnTool2Touch();
  Routine UseTool3(int cardCount, int jokerCount, int fixedCard);
  Routine UseTool4();
  Routine UseTool5();
  Routine UseTool6();
  Routine ComboBonusNormal(int cardCount, int fixedCard);
  Routine ComboBonusJoker(int cardCount);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Node& PlayRoot() const;
  Ref<Card> NewCard();
  void ShowHandCount() const;
  void ShowBossCount() const;
  void SetUiInput(bool on);
  void AddScore(int points);
  int StarsFor(int score) const;
  void PushUnDo(Action undo);
  void LeaveBrokenLevel(const std::string& reason);
  bool IsInHand(const Card& card) const;
  Ref<Card> TopCard(const CardList& pile) const;
  void DrawTop(Action chainedUnDo, int combo);
  void TakeFromTable(Card& card, const Action& pickEvent, Action unDoEvent, float delayTime, bool special);
  void UnDoTablePick(const Ref<Card>& card, const Action& unDoEvent, bool special, int unlandedSteps);
  void FlyToWaste(Card& card, float delayTime);
  void MoveUpDownCards(bool forward);
  void QueueValueMove(const Ref<Card>& card, int steps);
  void LandValueMove(const Ref<Card>& card);
  /// Forgets the values that a card leaving the table had still to move, and tells how many they were.
  int DropValueMove(const Ref<Card>& card);
  void TurnTopHandCard(bool faceUp);
  void FixNextTo(Card& card, int tableIndex) const;
  void RemoveMossAndFree(Card& card, bool animated);
  bool OtherMossOfIndex(const Card& card) const;
  void OpenLocksOf(int colour);
  void ApplyComboBonus(int combo);
  float ToolX(int index) const;

  /// An up-down card whose face is fading out, and how many values it moves (up is positive) once it has.
  struct ValueMove {
    Ref<Card> card;
    int steps = 0;
  };

  CardList dealStack_;  // The hand pile with the table cards on it, while they are dealt.
  std::vector<ValueMove> valueMoves_;
  RoutineHandle setCanPickCall_;
  bool waitingForMoves_ = false;
};

}  // namespace tavik
