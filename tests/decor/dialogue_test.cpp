/*
 * Follows a story line from its typing steps, through the JSON it is read from, to the panel that
 * plays it. The panel tests share one fixture, which builds the panel and writes the show and hide
 * transitions and the controller's finish into a single list, so a check of that list is also a
 * check of their order. Those tests move time on with Wait, and their taps count on it: a tap
 * completes a line, is ignored or moves on depending on when it comes.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/localization/custom_localization.h"
#include "decor/dialog/dialogue_controller.h"
#include "decor/dialog/dialogue_view.h"
#include "decor/dialog/story_lines.h"
#include "decor/dialog/typewriter.h"
#include "decor/hud/ui_transition_event_id.h"
#include "engine/assets/asset_bundle.h"
#include "scenes/home/home_story_builders.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using testing::ElementsAre;

TEST(Typewriter, StepsByCharactersAndKeepsColourTagsClosed) {
  struct Case {
    std::string line;
    std::vector<std::string> steps;
  };
  // Each step is the full text on screen after one more letter, and the last step equals the line
  // itself. In "<color=#93D400>go</color> on" the tags take no steps of their own: the opening one
  // comes with "g", and a closing one is added while the colour is still open, so five visible
  // characters make five steps. An empty line still gives one step, the empty text.
  const Case cases[] = {
      {"Hi!", {"H", "Hi", "Hi!"}},
      // Two bytes a letter: never half a letter on screen.
      {"Café", {"C", "Ca", "Caf", "Café"}},
      {"<color=#93D400>go</color> on",
       {"<color=#93D400>g</color>", "<color=#93D400>go</color>", "<color=#93D400>go</color> ",
        "<color=#93D400>go</color> o", "<color=#93D400>go</color> on"}},
      // A closing tag at the very end comes alone.
      {"a<color=#ffffff>b</color>", {"a", "a<color=#ffffff>b</color>", "a<color=#ffffff>b</color>"}},
      // A "<" that opens no colour is a letter like any other.
      {"1 < 2", {"1", "1 ", "1 <", "1 < ", "1 < 2"}},
      {"<b", {"<", "<b"}},
      {"<color=#zzzzzz>x",
       {"<", "<c", "<co", "<col", "<colo", "<color", "<color=", "<color=#", "<color=#z", "<color=#zz",
        "<color=#zzz", "<color=#zzzz", "<color=#zzzzz", "<color=#zzzzzz", "<color=#zzzzzz>",
        "<color=#zzzzzz>x"}},
      // An opening tag that colours nothing is typed as text.
      {"<color=#112233>",
       {"<", "<c", "<co", "<col", "<colo", "<color", "<color=", "<color=#", "<color=#1", "<color=#11",
        "<color=#112", "<color=#1122", "<color=#11223", "<color=#112233", "<color=#112233>"}},
      {"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(TypewriterSteps(c.line), c.steps) << c.line;
}

TEST(StoryLines, ReadTheRoomTableAndTheBundlesItems) {
  // Two entries are damaged on purpose: a random line without "content" and a room without "id".
  // Reading must pass over them and still deliver the rest.
  const nlohmann::json table = {
      {"randomUnlockDialogs", {{{"content", "r1"}, {"size", "Right"}}, {{"text", "no key"}}}},
      {"rooms",
       {{{"id", 2},
         {"startDialogs", {{{"content", "s1"}, {"size", "Left"}, {"speakerSprite", "characters/mia_happy"}}}},
         {"completeDialogs", {{{"content", "c1"}, {"size", "Right"}}, {{"content", "c2"}}}}},
        {{"name", "no id"}}}}};
  const StoryLines lines = StoryLines::FromJson(table);

  ASSERT_EQ(lines.StartDialogs(2).size(), 1u);
  EXPECT_EQ(lines.StartDialogs(2)[0].speakerSprite, "characters/mia_happy");
  EXPECT_EQ(lines.CompleteDialogs(2)[0].size, DialogueSide::Right);
  // "c2" names no size, and a line without one stands on the left.
  EXPECT_EQ(lines.CompleteDialogs(2)[1].size, DialogueSide::Left);
  EXPECT_TRUE(lines.StartDialogs(7).empty());
  // Only "r1" is left after the entry without "content" is dropped, which makes the random pick on
  // the next line certain.
  ASSERT_EQ(lines.RandomUnlockDialogs().data.size(), 1u);
  EXPECT_EQ(lines.RandomUnlockDialogs().GetRandom()->content, "r1");
  // With nothing to pick from the answer is null, so a caller has to test it before use.
  EXPECT_EQ(DialogueData().GetRandom(), nullptr);

  const AssetBundle bundle(
      "rooms/test",
      {{"room", {{"items", {{{"id", "sofa"}, {"dialogues", {{{"content", "i1"}}}}}, {{"id", "rug"}}}}}}});
  EXPECT_EQ(StoryLines::ItemDialogs(bundle, "sofa").size(), 1u);
  // An item without "dialogues" and an item the bundle does not have both give an empty list.
  EXPECT_TRUE(StoryLines::ItemDialogs(bundle, "rug").empty());
  EXPECT_TRUE(StoryLines::ItemDialogs(bundle, "lamp").empty());
}

using ShippedStory = EngineTest;

TEST_F(ShippedStory, EveryLineHasItsTextAndItsSpeaker) {
  CustomLocalization::Load();
  const StoryLines& story = StoryLines::Instance();
  // A copy, because the lines of the rooms are appended to it and one loop then checks them all.
  std::vector<Dialogue> lines = story.RandomUnlockDialogs().data;
  for (int room = 1; room <= 5; ++room) {
    const auto& start = story.StartDialogs(room);
    const auto& complete = story.CompleteDialogs(room);
    EXPECT_GE(start.size(), 2u) << room;
    EXPECT_GE(complete.size(), 2u) << room;
    lines.insert(lines.end(), start.begin(), start.end());
    lines.insert(lines.end(), complete.begin(), complete.end());
  }
  EXPECT_GE(story.RandomUnlockDialogs().data.size(), 8u);
  for (const Dialogue& line : lines) {
    EXPECT_TRUE(CustomLocalization::Get(line.content).has_value()) << line.content;
    EXPECT_NE(Sprites::Find(line.speakerSprite), nullptr) << line.speakerSprite;
  }
  for (const char* hint : {"room1_start_tut_1", "room1_start_tut_6", "room1_end_tut_1", "room_end_tut_1",
                           "room_end_tut_2", "room_end_tut_3"}) {
    EXPECT_TRUE(CustomLocalization::Get(hint).has_value()) << hint;
  }
}

/// Notes the dialogue's transition events.
struct Recorder : Object {
  // Not owned. It has to point at a list before the first event comes, since both handlers write
  // through it unchecked.
  std::vector<std::string>* events = nullptr;
  void Show() { events->push_back("show"); }
  void Hide() { events->push_back("hide"); }
};

class Dialogues : public EngineTest {
 protected:
  // `controller` must stay declared before `view`: members are initialised in the order of their
  // declaration, and `view` is bound through `controller`.
  Dialogues() : controller(BuildDialoguePanel(NewNode("Canvas"))), view(*controller.view) {
    CustomLocalization::Load();
    listener.events = &events;
    auto& bus = TransitionEvents();
    bus.RegisterEvent(UITransitionEventId::ShowDialog, &listener, &Recorder::Show);
    bus.RegisterEvent(UITransitionEventId::HideDialog, &listener, &Recorder::Hide);
    controller.FinishEvent.Connect([this] { events.push_back("finish"); });
    RunFrames(1);
  }

  // One line for each side given, all with the same text and no speaker sprite, so that a test
  // varies only the sides and the number of lines.
  static std::vector<Dialogue> Lines(std::initializer_list<DialogueSide> sides) {
    std::vector<Dialogue> lines;
    for (DialogueSide side : sides) lines.push_back({"story_random_1", side, ""});
    return lines;
  }

  std::string Shown() const { return view.dialogText->GetText(); }
  // Calls the view's handler directly, so no pointer position or hit test is involved.
  void TapPanel() { view.OnPointerDown(); }

  Recorder listener;
  DialogueController& controller;
  DialogueView& view;
  std::vector<std::string> events;
};

TEST_F(Dialogues, OneLineOpensTypesCompletesOnATapAndClosesOnTheNext) {
  // The show event is noted at once, but the line itself comes after the delay of 1 s. Typing
  // follows 0.75 s later, at about 1.75 s: the checks at 1.2 s and 1.6 s find no text, and the one
  // at 2.1 s finds part of it.
  controller.ShowDialogues(Lines({DialogueSide::Left}), 1);
  EXPECT_THAT(events, ElementsAre("show"));
  EXPECT_TRUE(view.node().IsActive());

  Wait(1.2);  // the line has come, and the bars are still sliding in
  TapPanel();
  EXPECT_EQ(Shown(), "");
  Wait(0.4);  // the bars are in; the typing starts 0.75 s after the line
  EXPECT_EQ(Shown(), "");
  Wait(0.5);
  EXPECT_FALSE(Shown().empty());
  // The text must still be incomplete here, or the next tap would have nothing to complete.
  EXPECT_NE(Shown(), view.currentContent);
  EXPECT_TRUE(view.leftCharacter->IsActive());
  EXPECT_FALSE(view.rightCharacter->IsActive());

  TapPanel();
  EXPECT_EQ(Shown(), "That looks lovely, Mia.");
  TapPanel();  // within the tap's lock: nothing
  EXPECT_THAT(events, ElementsAre("show"));
  Wait(0.3);
  TapPanel();
  // Hide and finish are noted within the tap itself, while the panel is given 0.6 s to switch off.
  EXPECT_THAT(events, ElementsAre("show", "hide", "finish"));
  Wait(0.6);
  EXPECT_FALSE(view.node().IsActive());
}

TEST_F(Dialogues, SkipEndsTheRunWhileTyping) {
  controller.ShowDialogues(Lines({DialogueSide::Right, DialogueSide::Left}), 0);
  Wait(1);
  ASSERT_TRUE(view.isAppendingCharacter);
  // One click passes over the rest of the typing and the whole second line, and the finish is
  // still told just once.
  view.skipButton->Click();
  EXPECT_THAT(events, ElementsAre("show", "hide", "finish"));
  Wait(0.6);
  EXPECT_FALSE(view.node().IsActive());
}

TEST_F(Dialogues, TheSpeakerOfTwoLinesOnOneSideStays) {
  controller.ShowDialogues(Lines({DialogueSide::Right, DialogueSide::Right, DialogueSide::Left}), 0);
  Wait(1);
  ASSERT_TRUE(view.rightCharacter->IsActive());
  // This tap completes the first line; the wait outlasts the tap's lock, so the next tap can move
  // on.
  TapPanel();
  Wait(0.3);
  TapPanel();  // the second line
  EXPECT_TRUE(view.rightCharacter->IsActive());
  EXPECT_EQ(view.rightCharacter->LocalScale(), Vec3(1));  // not popped in again
  // Long enough for the second line to be typed out, so that a single tap leads to the third.
  Wait(3);
  TapPanel();
  Wait(0.3);
  EXPECT_FALSE(view.rightCharacter->IsActive());
  // The hidden speaker is left at full scale, not at a size from the middle of an animation.
  EXPECT_EQ(view.rightCharacter->LocalScale(), Vec3(1));
  // The left speaker may still be popping in 0.3 s after the tap, so either sign of its coming is
  // accepted.
  EXPECT_TRUE(view.leftCharacter->IsActive() || view.leftCharacter->LocalScale() != Vec3(1));
}

TEST_F(Dialogues, NoLinesFinishAtOnceAndAMissingTextShowsAMark) {
  controller.ShowDialogues({}, 1);
  // An empty run does not wait for its delay and never shows the panel, yet it still tells its
  // end, so whoever waits for the finish goes on.
  EXPECT_THAT(events, ElementsAre("hide", "finish"));

  controller.ShowDialogues({{"no_such_key", DialogueSide::Left, ""}}, 0);
  Wait(1);
  EXPECT_EQ(view.currentContent, "_");
}

TEST_F(Dialogues, LinesAddedToARunAreToldAfterIt) {
  controller.ShowDialogues(Lines({DialogueSide::Left}), 0);
  controller.CombineCurrentWithDialogs(Lines({DialogueSide::Right}));
  Wait(1);
  // The run began with one line, which would have been its last; the added line must already
  // count.
  EXPECT_FALSE(view.showingLastDialogue);
  TapPanel();
  Wait(0.3);
  TapPanel();
  // The index is already one past the line on screen: 2 while the second of two lines is shown.
  EXPECT_EQ(controller.currentDialogueIndex, 2);
  EXPECT_TRUE(view.showingLastDialogue);
  EXPECT_THAT(events, ElementsAre("show"));
}

}  // namespace
}  // namespace tavik
