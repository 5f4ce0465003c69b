/*
 * A toast whose fade-out doubles as its lifetime: when the fade completes, the toast withdraws
 * itself from the popup system.
 */
#include "core/popups/popup_lite_message.h"

#include "core/localization/custom_localization.h"
#include "core/popups/popup_system.h"

namespace tavik {
namespace {

constexpr float kFadeInTime = 0.35f;

}  // namespace

void PopupLiteMessage::Show() {
  PopIn();
  // A text set before a delayed show has already started the time, which must not start again
  // here.
  if (!fadeOutTween.IsActive()) RestartFades();
}

void PopupLiteMessage::SetText(const std::string& messageString) {
  if (!parentObject) parentObject = node().Parent();
  parentObject->SetActive(true);

  messageText->SetText(messageString);
  if (CustomLocalization::currentFont) messageText->font = CustomLocalization::currentFont;
  RestartFades();
}

void PopupLiteMessage::ForceClose() {
  if (parentObject && parentObject->IsActive()) KillTweens(*canvasGroup);
}

void PopupLiteMessage::RestartFades() {
  // Without this the earlier fade would withdraw the toast too soon. By default it goes 2.5
  // seconds after the latest text: 2 shown and 0.5 fading.
  fadeOutTween.Kill();
  if (!fadeInTween.IsActive()) fadeInTween = TweenFade(*canvasGroup, 1, kFadeInTime);

  fadeOutTween = TweenFade(*canvasGroup, 0, fadeOutDuration).Delay(showDuration).OnComplete([this] {
    // Another popup may be on top by now, so the toast is removed by identity.
    PopupSystem::Instance().Withdraw(*this);
  });
}

void ShowToast(const std::string& message, CurrentPopupBehaviour behaviour) {
  const auto toast = PopupSystem::GetOpenBuilder()
                         .SetType(PopupType::PopupLiteMessage)
                         .SetCurrentPopupBehaviour(behaviour)
                         .Open<PopupLiteMessage>();
  if (toast) toast->SetText(message);
}

}  // namespace tavik
