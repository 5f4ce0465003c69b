/*
 * Fills a two-button dialog with its texts and actions, and can reduce it to the back button
 * alone.
 */
#include "core/popups/popup_noti.h"

#include <utility>

namespace tavik {

void PopupNoti::SetUp(const Component*, const std::string& title, const std::string& content,
                      const std::string& nextntn, const std::string& backbtn, Action nextAction,
                      Action backAction, bool showNextButton) {
  Title->SetText(title);
  Content->SetText(content);
  nextTxt->SetText(nextntn);
  backTxt->SetText(backbtn);

  if (backAction) backButton->onClick.Connect(this, std::move(backAction));
  nextButton->onClick.Connect(this, [this, nextAction = std::move(nextAction)] {
    // The flag is set before the action runs, so a press that arrives during the action is ignored
    // too.
    if (!std::exchange(isclick, true) && nextAction) nextAction();
  });

  if (!showNextButton) {
    nextButton->node().SetActive(false);
    // Centres the remaining button and keeps its height.
    backButton->node().SetLocalPosition(0, backButton->node().LocalPosition().y);
  }
}

}  // namespace tavik
