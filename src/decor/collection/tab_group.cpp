/*
 * Switches between the collection's pages by hiding the old page before showing the new one.
 * OnCreate initializes the pages hidden and wires the buttons; Start then opens the first tab
 * unless one has been chosen already.
 */
#include "decor/collection/tab_group.h"

#include "core/popups/popup_lite_message.h"
#include "decor/collection/card_tap_page.h"
#include "decor/music/cloud_store_manager.h"

namespace tavik {

void TabInfo::OnInitialize() {
  tabPage->node().SetActive(false);
  tabPage->OnInitialize();
}

void TabInfo::OnSelected() {
  tabPage->node().SetActive(true);
  tabPage->OnSelected();
}

void TabInfo::OnDeselected() {
  tabPage->node().SetActive(false);
  tabPage->OnDeselected();
}

void TabGroup::OnCreate() {
  for (int i = 0; i < std::ssize(tabInfos); ++i) {
    tabInfos[i].OnInitialize();
    if (tabInfos[i].tabButton) tabInfos[i].tabButton->onClick.Connect(this, [this, i] { SelectTab(i); });
  }
}

void TabGroup::Start() {
  if (currentTabIndex == -1) SelectTab(0);
}

void TabGroup::SelectTab(int idx) {
  // A repeated or out-of-range index changes nothing.
  if (idx == currentTabIndex || idx < 0 || idx >= std::ssize(tabInfos)) return;
  // The message does not stop the switch: the music tab still opens.
  if (idx == kMusicTab && !CloudStoreManager::Instance().IsHasSongData()) ShowToast(kNoSongs);
  if (currentTabIndex >= 0) tabInfos[currentTabIndex].OnDeselected();
  currentTabIndex = idx;
  tabInfos[idx].OnSelected();
}

void TabGroup::ShowTipSkinCard() {
  auto* page = dynamic_cast<CardTapPage*>(tabInfos[kCardTab].tabPage.Get());
  if (!page || !page->cardElement) return;
  Node& list = *page->cardElement->node().Parent();
  // Child 2 exists from three children on: the pattern and two skins.
  if (list.ChildCount() <= kTipSkinChild) return;
  if (auto* tile = list.Child(kTipSkinChild).Get<SkinCardElement>(); tile && tile->arrow)
    tile->arrow->SetActive(true);
}

}  // namespace tavik
