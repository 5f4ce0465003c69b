#pragma once

#include <memory>
#include <string>
#include <vector>

#include "decor/hud/ui_edge_snap_position.h"
#include "engine/input/pointer_trigger.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The story panel: two bars slide in, the speaker pops in on their side, and the line types itself out.
/// A tap completes the line, or goes on once it is complete; skip ends the whole run.
class DialogueView : public Component {
 public:
  static constexpr float kBarSlideTime = 0.5f;
  static constexpr float kFirstTypingDelay = 0.75f;
  static constexpr float kTypingDelay = 0.5f;
  static constexpr float kTapLock = 0.25f;
  static constexpr float kPopDelay = 0.25f;
  static constexpr float kPopTime = 0.25f;
  static constexpr Vec3 kPopFrom{0.925f, 0.875f, 1};

  Ref<Image> panel;
  Ref<PointerTrigger> panelTrigger;
  Ref<Node> topPanel;
  Ref<Node> botPanel;
  Ref<Node> tapAnywhereToContinueText;
  Ref<Button> skipButton;
  Ref<Node> leftCharacter;
  Ref<Node> rightCharacter;
  Ref<Text> dialogText;
  float characterInterval = 0.1f;

  bool showingLastDialogue = false;
  bool isOpening = false;
  bool isClosing = false;
  bool canTap = false;
  bool isAppendingCharacter = false;

  Action OnDialogueCloseAction;
  Action OnSkipAction;

  std::string currentContent;

  void OnCreate() override;

  /// `side` is 1 for the right-hand speaker and -1 for the left.
  void ShowDialogue(const std::string& content, int side, bool isFirstDialog, bool isLastDialog,
                    const std::string& speakerSprite = {});
  void Finish();
  void OnPointerDown();

  /// Pops a character in, or takes it away.
  void SetCharacterActive(Node& character, bool active);

 private:
  /// The set-up, which a line shown before the panel's first frame must not miss.
  void Prepare();
  void SetSpeakerSprite(Node& character, const std::string& sprite);
  Routine Typewrite(float delay);

  std::unique_ptr<UIEdgeSnapPosition> topPanelSnapPos;
  std::unique_ptr<UIEdgeSnapPosition> botPanelSnapPos;
  RoutineHandle typing_;
  bool prepared_ = false;
};

}  // namespace tavik
