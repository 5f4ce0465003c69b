/*
 * Drives the display on a stage without dealt cards: a test sets up a level, emits play events as
 * the game would, waits for the animation and then reads the widgets. StartLevel writes the
 * targets before the display initializes from them, so it comes ahead of the events that depend on
 * them. The game object is shared state: the star bar writes its star count there, and the combo
 * target reads the current run from it. The waits are chosen around the lengths of the animations,
 * so changing a duration in the display can move a check to the wrong side of it.
 */
#include <gmock/gmock.h>

#include "core/store/data_manager.h"
#include "play/display/display_stage.h"
#include "play/display/start_tip.h"
#include "play/display/tool_panels.h"
#include "play/display/ui_level.h"
#include "play/display/ui_star_slider.h"
#include "play/effects/effect_manager.h"
#include "play/effects/num_show_score.h"

namespace tavik {
namespace {

TEST_F(DisplayStage, ShowsTheLevelItsScoreAndItsTargets) {
  StartLevel(23, 3000, 0, 2, 1);
  PlayEvents::changeScore.Emit(5350);
  PlayEvents::showHandCount.Emit(14);
  PlayEvents::showBossCount.Emit(1);
  PlayEvents::showBlueCard.Emit(1, true);
  Wait(1.5);
  Shot("display_level_23");
  EXPECT_TRUE(Shows("Level 23"));
  EXPECT_TRUE(Shows("5350"));
  EXPECT_TRUE(Shows("3000"));
  // 5350 lies between the second star at 5000 and the third at 8500.
  EXPECT_EQ(game->currentStarCount, 2);
}

// With a target of 3000 the stars come at 1000, 5000 and 8500, and the target's mark at 3000.
TEST_F(DisplayStage, TheStarBarCountsTheStarsOfTheScore) {
  StartLevel(6, 3000);
  // The order matters: the last case falls from 20000 back to 4000, so stars already lit have to
  // go out again, from three to one.
  const struct {
    int score;
    int stars;
  } cases[] = {{0, 0},    {999, 0},  {1000, 1},  {4999, 1}, {5000, 2},
               {8499, 2}, {8500, 3}, {20000, 3}, {4000, 1}};
  for (const auto& each : cases) {
    PlayEvents::changeScore.Emit(each.score);
    // Longer than the 0.6 s that a fill may take, so the stars are counted with the bar at rest.
    Wait(0.7);
    EXPECT_EQ(game->currentStarCount, each.stars) << each.score;
    int lit = 0;
    for (const Ref<Node>& star : display->starSlider->star) lit += star->IsActive() ? 1 : 0;
    EXPECT_EQ(lit, each.stars) << each.score;
    EXPECT_EQ(display->scoreTarget->mark->IsActive(), each.score >= 3000) << each.score;
  }
}

TEST_F(DisplayStage, ATargetOfNothingGivesThreeStars) {
  // A score of 0 against a target of 0 has no share to work out, and the bar has to be full rather
  // than empty.
  StartLevel(6, 0);
  PlayEvents::changeScore.Emit(0);
  Wait(0.7);
  EXPECT_EQ(game->currentStarCount, 3);
  EXPECT_FLOAT_EQ(display->starSlider->slider->fillAmount, 1);
}

TEST_F(DisplayStage, TheBarFillsAtMostInSixTenthsOfASecond) {
  StartLevel(6, 3000);
  PlayEvents::changeScore.Emit(3000);  // A share of 0.3 would take 3 s at ten seconds a bar.
  Wait(0.55);
  // The fill is still on its way at 0.55 s and done at 0.65 s, which brackets the limit of 0.6 s.
  EXPECT_LT(display->starSlider->slider->fillAmount, 0.3f);
  Wait(0.1);
  EXPECT_FLOAT_EQ(display->starSlider->slider->fillAmount, 0.3f);
  PlayEvents::changeScore.Emit(3200);  // 0.02 more takes 0.2 s.
  Wait(0.1);
  // At ten seconds a bar, 0.1 s adds 0.01, so the bar stands near 0.31; by 0.25 s the 0.2 s are
  // over and it rests at 0.32.
  EXPECT_LT(display->starSlider->slider->fillAmount, 0.32f);
  Wait(0.15);
  EXPECT_FLOAT_EQ(display->starSlider->slider->fillAmount, 0.32f);
}

// Two gold and one blue card: the blue comes first; a combo target takes element 0 and leaves element 1.
TEST_F(DisplayStage, TheTargetRowPutsTheBlueCardsFirstAndTheComboAhead) {
  for (const int combo : {0, 8}) {
    StartLevel(30, 3000, combo, 2, 1);
    UI_CardTarget& row = *display->cardTarget;
    // Index of the blue card. With a combo the cards sit at 2, 3 and 4, without one at 1, 2 and 3.
    const int first = combo > 0 ? 2 : 1;
    // Three cards, and one more entry for the combo when there is one.
    ASSERT_EQ(row.targetCardList.size(), combo > 0 ? 4u : 3u);
    EXPECT_EQ(row.targetSlot[0]->IsActive(), combo > 0);
    EXPECT_EQ(row.targetSlot[1]->IsActive(), combo == 0);
    EXPECT_EQ(row.targetCard[first]->Get<Image>()->sprite, row.cardSprite[1]);
    EXPECT_EQ(row.targetCard[first + 1]->Get<Image>()->sprite, row.cardSprite[0]);
    EXPECT_TRUE(row.targetCard[first + 2]->IsActive());

    PlayEvents::showBlueCard.Emit(1, true);
    PlayEvents::showTargetCard.Emit(2, true);
    Wait(1);
    // The number in the event counts from 1 within its own colour. The second gold card comes
    // after one blue and one gold, so its mark is at first + 2, and the first gold card at first +
    // 1 stays unmarked.
    EXPECT_TRUE(row.targetMark[first]->IsActive());
    EXPECT_FALSE(row.targetMark[first + 1]->IsActive());
    EXPECT_TRUE(row.targetMark[first + 2]->IsActive());
    PlayEvents::showBlueCard.Emit(2, true);  // Beyond the blue cards of the level.
    // Counted on from the blue card, a second blue one would fall on the element of the first gold
    // card.
    EXPECT_FALSE(row.targetMark[first + 1]->IsActive());
    PlayEvents::showTargetCard.Emit(2, false);
    EXPECT_FALSE(row.targetMark[first + 2]->IsActive());
    if (combo > 0) {
      EXPECT_EQ(row.targetComboText->GetText(), "0/8");
    }
    Shot(combo > 0 ? "targets_with_combo" : "targets_without_combo");
    // Resets the display between the passes, since the second one expects exactly 4 entries, with
    // none left over from the first.
    PlayEvents::resetData.Emit();
  }
}

TEST_F(DisplayStage, TheComboTargetKeepsTheRunUntilTheNextPick) {
  StartLevel(34, 3000, 8);
  Text& text = *display->cardTarget->targetComboText;
  game->currentCombo = 5;
  game->currentTargetCombo = 5;
  PlayEvents::showTargetCombo.Emit();
  EXPECT_EQ(text.GetText(), "5/8");
  // The run drops without an event, so the text keeps the 5 that the player had reached.
  game->currentCombo = 0;  // A draw.
  EXPECT_EQ(text.GetText(), "5/8");
  game->currentCombo = 1;
  // The best run is still 5 here, so the 1 shows that the text follows the current run as long as
  // the target is not reached.
  PlayEvents::showTargetCombo.Emit();
  EXPECT_EQ(text.GetText(), "1/8");
  game->currentCombo = 8;
  game->currentTargetCombo = 8;
  PlayEvents::showTargetCombo.Emit();
  Wait(1);
  EXPECT_EQ(text.GetText(), "8/8");
  EXPECT_TRUE(display->cardTarget->targetMark[0]->IsActive());
  Shot("combo_target_reached");
  // Once the best run has met the target, a new run of 2 no longer changes the text.
  game->currentCombo = 2;
  PlayEvents::showTargetCombo.Emit();
  EXPECT_EQ(text.GetText(), "8/8");
}

TEST_F(DisplayStage, TheComboCounterShowsFromThreeBurnsFromFiveAndPraisesEveryFifth) {
  StartLevel(6, 3000);
  UI_Combo& combo = *display->combo;
  // Reading the sounds also empties their list, so the later read holds just those of this run.
  Do("sounds");
  for (int value = 1; value <= 10; ++value) {
    PlayEvents::showCurrentCombo.Emit(value, true);
    Wait(0.1);
    EXPECT_EQ(combo.comboGo->IsActive(), value >= 3) << value;
    EXPECT_EQ(combo.fireGo[0]->IsActive(), value >= 5) << value;
  }
  Wait(0.5);
  Shot("combo_10_praise");
  EXPECT_TRUE(combo.congratulateImage->node().IsActive());
  EXPECT_EQ(combo.congratulateImage->sprite, combo.congratulateSprite[0]);
  const Json sounds = Do("sounds")["sounds"];
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back()["name"], "good1");
  // The second digit is lit because 10 needs two.
  EXPECT_TRUE(combo.numImage[1]->node().IsActive());
  Wait(1.5);
  // The praise for 10 was raised about 2.1 s ago and has left by itself.
  EXPECT_FALSE(combo.congratulateImage->node().IsActive());

  PlayEvents::showCurrentCombo.Emit(4, false);
  EXPECT_FALSE(combo.fireGo[0]->IsActive());
  PlayEvents::showCurrentCombo.Emit(150, true);
  // Two digits are all the counter draws, so 150 appears as 99.
  EXPECT_EQ(combo.numImage[0]->sprite, combo.numSprite[9]);
  EXPECT_EQ(combo.numImage[1]->sprite, combo.numSprite[9]);
  PlayEvents::showCurrentCombo.Emit(2, false);
  EXPECT_FALSE(combo.comboGo->IsActive());
}

TEST_F(DisplayStage, EachPraiseHasItsPicture) {
  StartLevel(6, 3000);
  UI_Combo& combo = *display->combo;
  for (int index = 0; index < 8; ++index) {
    // Runs from 10 for picture 0 to 45 for picture 7.
    const int value = 10 + 5 * index;
    PlayEvents::showCurrentCombo.Emit(value, true);
    Wait(0.7);
    EXPECT_EQ(combo.congratulateImage->sprite, combo.congratulateSprite[index]);
    Shot("praise_" + std::to_string(index));
    Wait(1.2);
  }
  PlayEvents::showCurrentCombo.Emit(50, true);
  Wait(0.3);
  // 50 comes after the eighth picture and gets no praise. The one for 45 is about 2.2 s old by
  // now, so it can't be mistaken for a new one.
  EXPECT_FALSE(combo.congratulateImage->node().IsActive());
}

TEST_F(DisplayStage, TheBadgeRatesTheLevel) {
  for (const int stage : {3, 5, 6, 7}) {
    DataManager::stage = stage;
    // Called directly, as the badge needs the stage number and no level start.
    display->level->Initialize();
    const int expected = UI_Level::DifficultyOf(stage);
    for (int badge = 0; badge < 3; ++badge) {
      EXPECT_EQ(display->level->dificultsText[badge]->IsActive(), badge == expected) << stage;
    }
  }
  // The loop takes its expectation from DifficultyOf itself, so these two lines tie that function
  // to fixed results.
  EXPECT_EQ(UI_Level::DifficultyOf(3), 0);
  EXPECT_NE(UI_Level::DifficultyOf(6), 0);
}

TEST_F(DisplayStage, NumbersAreCentredOnTheirPlace) {
  // The place is the index less half of the count minus one: 0 - 1 = -1 for three digits, 3 - 1.5
  // = 1.5 for four.
  EXPECT_FLOAT_EQ(Num_ShowScore::DigitX(0, 3), -1);
  EXPECT_FLOAT_EQ(Num_ShowScore::DigitX(2, 3), 1);
  EXPECT_FLOAT_EQ(Num_ShowScore::DigitX(0, 4), -1.5f);
  EXPECT_FLOAT_EQ(Num_ShowScore::DigitX(3, 4), 1.5f);
}

}  // namespace
}  // namespace tavik

namespace tavik {
namespace {

TEST_F(DisplayStage, ABoughtToolFliesToItsButton) {
  StartLevel(14, 3000);
  UI_ToolInPlay& tools = *display->toolInPlay;
  DataManager::SetToolStatus(1, false);
  DataManager::ChangeToolCount(1, 3, "test");
  display->StartRoutine(tools.ShowBuyToolAni(1));
  Wait(0.9);
  Shot("tool_flight");
  Node& panels = PanelManager::instance->node();
  // Stops here when no flight is under way, because the next line would otherwise ask for child
  // -1.
  ASSERT_GT(panels.ChildCount(), 0);
  EXPECT_EQ(panels.Child(panels.ChildCount() - 1).Get<Image>()->sprite,
            EffectManager::instance->toolSprite[1]);
  Wait(0.8);
  EXPECT_EQ(tools.toolCount[1]->GetText(), "3");  // The flight's end shows the new count.
  EXPECT_EQ(panels.ChildCount(), 0);
}

TEST_F(DisplayStage, TheBoosterSweepAndTheJokerLightPassAndGo) {
  StartLevel(14, 3000);
  EffectManager& effects = *EffectManager::instance;
  const int before = effects.node().ChildCount();
  PlayEvents::showLevelTool1.Emit();
  PlayEvents::showJokerLightDelay.Emit(0.2f);
  Wait(0.45);
  Shot("effects_sweep_and_joker_light");
  // The light waits 0.2 s, so at 0.45 s both effects are present, one node apiece.
  EXPECT_EQ(effects.node().ChildCount(), before + 2);
  Wait(3.2);
  // Back to the old count, so neither effect leaves its node behind.
  EXPECT_EQ(effects.node().ChildCount(), before);
}

}  // namespace
}  // namespace tavik
