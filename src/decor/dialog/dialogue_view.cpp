/*
 * Plays one line at a time: ShowDialogue opens the bars for the first line, swaps the speakers and
 * starts the typing routine. OnPointerDown either completes the text or calls
 * OnDialogueCloseAction, through which the owner supplies the next line. The flags isOpening,
 * isClosing, canTap and isAppendingCharacter decide what a tap does. Prepare comes first on every
 * path, because it makes the snap positions that showing and finishing use.
 */
#include "decor/dialog/dialogue_view.h"

#include "decor/dialog/typewriter.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr Vec2 kTopBarHidden{0, 1.2f};
constexpr Vec2 kBottomBarHidden{0, -1.2f};
constexpr const char* kEmptyLine = "_";

}  // namespace

void DialogueView::OnCreate() {
  Prepare();
}

void DialogueView::Prepare() {
  if (prepared_ || !topPanel || !botPanel) return;  // before the builder has wired it
  // Set once, so the button and the trigger are connected a single time; a second connection would
  // answer one press twice.
  prepared_ = true;
  if (panel) panel->color = {0, 0, 0, 0};
  if (dialogText) dialogText->SetText("");
  if (topPanel) topPanelSnapPos = std::make_unique<UIEdgeSnapPosition>(*topPanel, kTopBarHidden);
  if (botPanel) botPanelSnapPos = std::make_unique<UIEdgeSnapPosition>(*botPanel, kBottomBarHidden);
  if (skipButton) {
    skipButton->onClick.Connect(this, [this] {
      Finish();
      if (OnSkipAction) OnSkipAction();
    });
  }
  if (panelTrigger)
    panelTrigger->onPointerDown.Connect(this, [this](const PointerEvent&) { OnPointerDown(); });
}

void DialogueView::ShowDialogue(const std::string& content, int side, bool isFirstDialog, bool isLastDialog,
                                const std::string& speakerSprite) {
  Prepare();
  currentContent = content.empty() ? kEmptyLine : content;
  showingLastDialogue = isLastDialog;

  float typingDelay = kTypingDelay;
  if (isFirstDialog) {
    // A tap lock left from the run before must not hold up this one.
    canTap = true;
    isOpening = true;
    isClosing = false;
    if (dialogText) dialogText->node().SetActive(true);
    topPanel->SetActive(true);
    botPanel->SetActive(true);
    // Both bars start from their hidden place, even if an earlier slide was cut short.
    topPanelSnapPos->SetPositionVisibility(false);
    botPanelSnapPos->SetPositionVisibility(false);
    topPanelSnapPos->Show(kBarSlideTime, 0, true);
    // Taps are ignored until the lower bar has arrived after 0.5 s; the first line starts typing
    // at 0.75 s, when the bars already stand still.
    botPanelSnapPos->Show(kBarSlideTime, 0, true).OnComplete([this] { isOpening = false; });
    typingDelay = kFirstTypingDelay;
  }

  // The old line goes at once, as the new one writes nothing until its delay is over.
  if (dialogText) dialogText->SetText("");
  Node& speaking = side == 1 ? *rightCharacter : *leftCharacter;
  if (!speakerSprite.empty()) SetSpeakerSprite(speaking, speakerSprite);
  SetCharacterActive(*leftCharacter, side != 1);
  SetCharacterActive(*rightCharacter, side == 1);

  // Two routines would write to the same text in turn, so the earlier one ends first.
  typing_.Stop();
  typing_ = StartRoutine(Typewrite(typingDelay));
}

void DialogueView::SetSpeakerSprite(Node& character, const std::string& sprite) {
  const Sprite* look = Sprites::Find(sprite);
  Image* image = character.GetInChildren<Image>();
  if (look && image) image->sprite = look;
}

void DialogueView::SetCharacterActive(Node& character, bool active) {
  if (!active) {
    if (character.IsActive()) character.SetActive(false);
    return;
  }
  if (character.IsActive()) return;
  character.SetLocalScale(kPopFrom);
  // The character is switched on when the tween starts and not here, so it stays unseen through
  // the pop delay and does not stand there at its reduced scale.
  TweenScale(character, 1, kPopTime).Ease(Ease::OutBack).Delay(kPopDelay).OwnedBy(this).OnStart([&character] {
    character.SetActive(true);
  });
}

Routine DialogueView::Typewrite(float delay) {
  if (delay > 0) co_await Seconds(delay);
  isAppendingCharacter = true;
  const std::vector<std::string> steps = TypewriterSteps(currentContent);
  for (const std::string& step : steps) {
    // A tap that completes the line clears this flag, and the loop leaves at its next wake-up
    // instead of writing a shorter text over the full one.
    if (!isAppendingCharacter) break;
    dialogText->SetText(step);
    co_await Seconds(characterInterval);
  }
  dialogText->SetText(currentContent);
  isAppendingCharacter = false;
}

void DialogueView::OnPointerDown() {
  if (isClosing || isOpening || !canTap) return;
  // The lock of 0.25 s keeps a quick double tap from completing a line and dismissing it unread.
  canTap = false;
  Invoke(kTapLock, [this] { canTap = true; });

  if (isAppendingCharacter) {
    dialogText->SetText(currentContent);
    isAppendingCharacter = false;
    return;
  }
  if (showingLastDialogue) Finish();
  if (OnDialogueCloseAction) OnDialogueCloseAction();
}

void DialogueView::Finish() {
  Prepare();
  isClosing = true;
  typing_.Stop();
  isAppendingCharacter = false;
  if (dialogText) dialogText->node().SetActive(false);

  topPanelSnapPos->SetPositionVisibility(true);
  botPanelSnapPos->SetPositionVisibility(true);
  topPanelSnapPos->Hide(kBarSlideTime, 0, true).OnComplete([this] { topPanel->SetActive(false); });
  // The panel's own node goes off last, once the lower bar is out, and isClosing turns taps away
  // until then.
  botPanelSnapPos->Hide(kBarSlideTime, 0, true).OnComplete([this] {
    botPanel->SetActive(false);
    isClosing = false;
    node().SetActive(false);
  });
  SetCharacterActive(*leftCharacter, false);
  SetCharacterActive(*rightCharacter, false);
}

}  // namespace tavik
