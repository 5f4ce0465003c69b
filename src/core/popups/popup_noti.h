#pragma once

#include <string>

#include "core/popups/popup_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tavik {

/// A message with two buttons. Neither closes it: the actions do.
class PopupNoti : public AnimatedPopup {
 public:
  Ref<Text> Title;
  Ref<Text> Content;
  Ref<Text> backTxt;
  Ref<Text> nextTxt;
  Ref<Button> backButton;
  Ref<Button> nextButton;

  /// Once for each dialog. `nextAction` runs on the first press only, `backAction` on every press.
  void SetUp(const Component* caller, const std::string& title, const std::string& content,
             const std::string& nextntn, const std::string& backbtn, Action nextAction, Action backAction,
             bool showNextButton = true);

  using AnimatedPopup::Close;
  void Close() { CloseInternal(); }

 private:
  bool isclick = false;
};

/// Says that there is no connection. A tap outside closes it.
class PopupNoInternet : public AnimatedPopup {};

}  // namespace tavik
