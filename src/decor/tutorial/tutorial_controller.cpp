/*
 * Scripts the home's guided steps as tasks of the tutorial queue, each a set of callbacks that
 * read this controller's fields when they run. Scheduling only queues the steps, and the manager
 * then plays them in the order of their creation. On its start a step highlights a target, sets
 * the text and reports itself. The overlay takes the press, so a button step's OnTrigger passes it
 * on to the real target and hides the overlay. The count kept by OnDialogFinish opens the first
 * step and later queues the last two of the first tutorial.
 */
#include "decor/tutorial/tutorial_controller.h"

#include "core/player/model.h"
#include "decor/items/design_item_view.h"
#include "decor/rooms/room_scroll_page_view.h"
#include "decor/tutorial/tutorial_manager.h"
#include "decor/tutorial/tutorial_view.h"
#include "decor/views/selected_item_info_ui_view.h"
#include "engine/render/sprite_renderer.h"
#include "services/analytics/step_reports.h"

namespace tavik {
namespace {

constexpr float kStepDelay = 0.5f;
constexpr float kFlowersDelay = 0.35f;
constexpr float kPlayDelay = 0.2f;

constexpr Vec2 kGuideLow{110, 210};
constexpr Vec2 kGuideFlowers{110, 310};
constexpr Vec2 kGuidePlay{110, 510};

// Where the guide stands while the end of the first room leads to the next.
constexpr Vec2 kGuideRooms{100, 360};
constexpr Vec2 kGuidePage{100, 240};
constexpr Vec2 kGuideEnter{100, 350};

using enum Analytics::STEP_TUTORIAL_STORY_TRACKING::RESULT;

// A reference that is not set counts as not showing, so a step that polls it goes on waiting.
bool IsShowing(const Component* component) {
  return component && component->IsActiveAndEnabled();
}

// The queue owns the task; the returned reference is for filling in the callbacks at once, not for
// keeping.
PressButtonTask& NewStep(TutorialView& view, float startTime) {
  auto& task = TutorialTask::Create<PressButtonTask>();
  task.triggerButton = view.triggerButton;
  task.startTime = startTime;
  return task;
}

}  // namespace

void TutorialController::ScheduleFirstTime_EnterLivingRoom(IconTouchHandler* targetIconTouchHandler) {
  // Captured by reference, `overlay` stands for the view itself and not for this local name, so
  // the callbacks can run after the method has returned.
  TutorialView& overlay = *view;
  Ref<IconTouchHandler> icon = targetIconTouchHandler;

  // 1. The lock icon of the first item.
  auto& iconStep = NewStep(overlay, kStepDelay);
  // The count is 1 from the first end of the story's dialog until the second.
  iconStep.Predicate = [this] { return dialogFinishCount == 1; };
  // Runs once when the condition comes true, ahead of the half-second delay before OnStart.
  iconStep.OnPredicateTrue = [&overlay] { overlay.SetInvisibleActive(); };
  iconStep.OnStart = [&overlay, icon] {
    overlay.Show();
    // Without an icon the step still shows its text and reports itself, but it has no highlight
    // and no hand.
    if (icon) {
      if (const auto* picture = icon->node().Get<SpriteRenderer>()) {
        overlay.HighlightTarget(*picture, {2.5f, 2.5f});
      } else {
        overlay.HighlightTarget(icon->node(), {2.5f, 2.5f});
      }
      overlay.SetHand(icon->node(), {0, 0});
    }
    overlay.SetTextColor("room1_start_tut_1", kHintColour);
    overlay.SetCharacterPosition(kGuideLow);
    ReportStep(Room1_Start_Tut_1);
  };
  iconStep.OnTrigger = [&overlay, icon] {
    // The press went to the overlay's button, so the icon's own action is called from here.
    if (icon && icon->OnPointerClickAction) icon->OnPointerClickAction();
    overlay.Hide(false);
  };

  // 2. The info bubble: the unlock tap.
  auto& bubbleStep = NewStep(overlay, kStepDelay);
  // Polled until the bubble shows. It is not asked again after the delay, so OnStart counts on the
  // bubble still being there.
  bubbleStep.Predicate = [this] { return IsShowing(selectItemInfo.Get()); };
  bubbleStep.OnStart = [this, &overlay] {
    overlay.Show();
    overlay.HighlightTarget(selectItemInfo->node(), {1, 1});
    overlay.SetHand(selectItemInfo->node(), {1, -1});
    overlay.SetTextColor("room1_start_tut_2", kHintColour);
    overlay.SetCharacterPosition(kGuideLow);
    ReportStep(Room1_Start_Tut_2);
  };
  bubbleStep.OnTrigger = [this, &overlay] {
    selectItemInfo->OnUnlockTapped();
    overlay.Hide(true);
  };

  // 3. A variant of the picker.
  auto& variantStep = NewStep(overlay, kStepDelay);
  variantStep.Predicate = [this] { return IsShowing(variantButton.Get()); };
  variantStep.OnStart = [this, &overlay] {
    overlay.Show();
    overlay.HighlightTarget(variantButton->node(), {1.1f, 1.1f});
    overlay.SetHand(variantButton->node(), {3, -3});
    overlay.SetTextColor("room1_start_tut_3", kHintColour);
    overlay.SetCharacterPosition(kGuideLow);
    ReportStep(Room1_Start_Tut_3);
  };
  variantStep.OnTrigger = [this, &overlay] {
    variantButton->Click();
    overlay.Hide(true);
  };

  // 4. The apply button.
  auto& applyStep = NewStep(overlay, 0);
  // With a start time of 0, the step is due as soon as the button shows.
  applyStep.Predicate = [this] { return IsShowing(applyButton.Get()); };
  applyStep.OnStart = [this, &overlay] {
    overlay.Show();
    overlay.HighlightTarget(applyButton->node(), {1.5f, 1.5f});
    overlay.SetHand(applyButton->node(), {1, -1});
    overlay.SetText("room1_start_tut_4");
    overlay.SetCharacterPosition(kGuideLow);
    ReportStep(Room1_Start_Tut_4);
  };
  applyStep.OnTrigger = [this, &overlay] {
    applyButton->Click();
    overlay.Hide(false);
  };
}

void TutorialController::OnDialogFinish() {
  const int before = dialogFinishCount++;
  // The first end finds 0 and only raises the count to 1, which lets the icon step begin. The
  // second finds 1 and queues the last two steps; later ends find 2 or more and add nothing.
  if (before == 1) ScheduleFlowersAndPlay();
}

void TutorialController::ScheduleFlowersAndPlay() {
  TutorialView& overlay = *view;

  // 5. The flower counter: a press anywhere goes on.
  auto& flowersStep = TutorialTask::Create<TouchTask>();
  flowersStep.touchedPanel = overlay.blockingTrigger;
  flowersStep.startTime = kFlowersDelay;
  flowersStep.OnPredicateTrue = [&overlay] { overlay.SetInvisibleActive(); };
  flowersStep.OnStart = [this, &overlay] {
    overlay.HighlightTarget(*coinIconImage, {2.5f, 1}, {0, -1.1f, 0});
    overlay.triggerButton->node().SetActive(false);  // the whole sheet takes the press
    overlay.SetTextColor("room1_start_tut_5", kHintColour);
    overlay.Show();
    overlay.SetCharacterPosition(kGuideFlowers);
    ReportStep(Room1_Start_Tut_5);
  };

  // 6. The play button.
  auto& playStep = NewStep(overlay, kPlayDelay);
  playStep.OnStart = [this, &overlay] {
    overlay.Show();
    overlay.HighlightTarget(playButton->node(), {1.1f, 1.1f});
    overlay.SetHand(playButton->node(), {0, 0});
    overlay.SetText("room1_start_tut_6");
    overlay.SetCharacterPosition(kGuidePlay);
    ReportStep(Room1_Start_Tut_6);
  };
  playStep.OnTrigger = [this, &overlay] {
    playButton->Click();
    overlay.Hide(false);
    // The one report sent on a press and not at a step's start, as no further step follows to mark
    // the end.
    ReportStep(Finish_Tutorial_Story);
  };
}

void TutorialController::ScheduleFirstTime_CompleteLivingRoom() {
  TutorialView& overlay = *view;
  // Read once and captured by value, so the steps aim at the same page even if the player's room
  // data changes while they wait.
  const int nextPage = Model::Instance().playRoomData.id;
  const std::string firstKey =
      nextPage == PlayerHomeDesignData::kFirstRoomId ? "room1_end_tut_1" : "room_end_tut_1";

  // C1. The room list.
  auto& listStep = NewStep(overlay, kStepDelay);
  listStep.OnPredicateTrue = [&overlay] { overlay.SetInvisibleActive(); };
  listStep.OnStart = [this, &overlay, firstKey] {
    overlay.Show();
    overlay.HighlightTarget(enterRoomPageButton->node(), {1, 1});
    overlay.SetHand(enterRoomPageButton->node(), {0, 0});
    overlay.SetText(firstKey);
    overlay.SetCharacterPosition(kGuideRooms);
    ReportStep(Room1_End_Tut_1);
  };
  listStep.OnTrigger = [this, &overlay] {
    enterRoomPageButton->Click();
    overlay.Hide(true);
  };

  // C2. The next room's page.
  auto& pageStep = NewStep(overlay, kStepDelay);
  // Holds the step back until the pager can give the page's element. OnStart and OnTrigger use
  // that element without a test, so they depend on this condition.
  pageStep.Predicate = [this, nextPage] {
    return roomScrollPageView && roomScrollPageView->GetRoomPageElement(nextPage, false) != nullptr;
  };
  pageStep.OnStart = [this, &overlay, nextPage] {
    const Button& page = *roomScrollPageView->GetRoomPageElement(nextPage, false)->button;
    overlay.Show();
    overlay.HighlightTarget(page.node(), {1, 1});
    overlay.SetHand(page.node(), {-2, 0});
    overlay.SetTextColor("room_end_tut_2", kHintColour);
    overlay.SetCharacterPosition(kGuidePage);
    ReportStep(Room1_End_Tut_2);
  };
  pageStep.OnTrigger = [this, &overlay, nextPage] {
    roomScrollPageView->GetRoomPageElement(nextPage, false)->button->Click();
    overlay.Hide(true);
  };

  // C3. The way in.
  auto& enterStep = NewStep(overlay, kStepDelay);
  // Needs no predicate: the page step before it has already waited for the pager that holds this
  // button.
  enterStep.OnStart = [this, &overlay] {
    const Button& enter = *roomScrollPageView->enterButton;
    overlay.Show();
    overlay.HighlightTarget(enter.node(), {1, 1});
    overlay.SetHand(enter.node(), {0, 0});
    overlay.SetText("room_end_tut_3");
    overlay.SetCharacterPosition(kGuideEnter);
    ReportStep(Room1_End_Tut_3);
  };
  enterStep.OnTrigger = [this, &overlay] {
    roomScrollPageView->enterButton->Click();
    overlay.Hide(false);
  };
}

void TutorialController::OnDestroy() {
  TutorialManager::ClearIfAny();
}

void TutorialController::SkipTutorial() {
  // Clearing runs no OnTrigger, which is where a step hides the overlay, so that is done
  // separately here.
  TutorialManager::Instance().ClearTask();
  if (view) view->Hide(false);
}

void TutorialController::ScheduleHeadStartBooster(PopupBase*) {}

}  // namespace tavik
