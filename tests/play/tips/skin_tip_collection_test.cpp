/*
 * Plays level 5 until the skin tip shows, taps its Look button and follows the result into the
 * collection popup. The popup is read from the top of the popup stack, then its tab group, then
 * the card page, down to the skin whose arrow must be lit.
 */
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "decor/collection/card_tap_page.h"
#include "decor/collection/collection_view.h"
#include "decor/collection/tab_group.h"
#include "play/game_manager.h"
#include "play/tips/tip_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class SkinTip : public JourneyTest {};

TEST_F(SkinTip, OpensTheCollectionOnTheCardSkinsAndPointsAtTheSkinItGave) {
  BootToHome();
  // Tools count as held, so that no panel announcing a new tool comes up before the tip.
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
  Do("level 5");
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 20));
  Wait(1.2);
  ASSERT_TRUE(TipManager::instance->skinCardTip->IsActive());

  TapOn("SkinTip/Look");
  Wait(0.5);
  const auto& stack = PopupSystem::Instance().popupInfoStack;
  ASSERT_EQ(stack.size(), 1u);
  const auto* collection = dynamic_cast<const CollectionView*>(stack.back().instance.Get());
  ASSERT_TRUE(collection);
  const TabGroup& tabs = *collection->tabGroup;
  EXPECT_EQ(tabs.currentTabIndex, TabGroup::kCardTab);

  const auto* page = dynamic_cast<const CardTapPage*>(tabs.tabInfos[TabGroup::kCardTab].tabPage.Get());
  ASSERT_TRUE(page);
  Node& list = *page->cardElement->node().Parent();
  // The child is fetched by a fixed index, so the list has to be longer than that index first.
  ASSERT_GT(list.ChildCount(), TabGroup::kTipSkinChild);
  const auto* skin = list.Child(TabGroup::kTipSkinChild).Get<SkinCardElement>();
  ASSERT_TRUE(skin && skin->arrow);
  EXPECT_TRUE(skin->arrow->IsActive());
}

}  // namespace
}  // namespace tavik
