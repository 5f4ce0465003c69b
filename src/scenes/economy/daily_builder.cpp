/*
 * Builds the daily bonus popup: a window with seven day tiles in two rows, four above and three
 * below. Each tile takes its picture and amount from that day's gift, and hands its state layers
 * (current, coming soon, claimed) to a UIDailyBonusPack. The popup component gets the box of
 * tiles, the close button and the texts above them. Texts that depend on time or progress are left
 * empty here.
 */
#include <fmt/format.h>

#include "economy/daily/daily_gifts.h"
#include "economy/daily/popup_daily_bonus.h"
#include "economy/reward/video_request.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/economy/economy_kit.h"

namespace tavik {
namespace {

constexpr Vec2 kDaySize = {132, 170};
constexpr Vec2 kLastDaySize = {270, 170};
// The video button hangs just below the current day's tile, clear of it and of the row beneath.
constexpr Vec2 kTwiceSize = {132, 66};
constexpr float kTwiceGap = 4;
// The row gap must hold the video button: in the top row it ends at 145 - 155 = -10, while the
// lower tiles begin at -130 + 85 = -45.
constexpr float kTopRowY = 145, kBottomRowY = -130;

// The gift needs at least one item, because front() is read without a check. AmountOf makes the
// same size test, so a chest goes with "Big gift".
const char* PictureOf(const DailyGift& gift) {
  if (gift.goods.size() > 1) return "shop/chest";
  switch (gift.goods.front().type) {
    case RewardType::CurrencyCoin:
      return "shop/coins_1";
    case RewardType::CurrencyStaminaInf:
      return "ui/heart_infinite";
    case RewardType::Tool1:
      return "ui/tool_0";
    case RewardType::Tool2:
      return "ui/tool_1";
    case RewardType::Tool5:
      return "ui/tool_4";
    default:
      return "ui/tool_5";
  }
}

std::string AmountOf(const DailyGift& gift) {
  if (gift.goods.size() > 1) return "Big gift";
  return RewardCountText(gift.goods.front().type, gift.goods.front().count);
}

void AddDay(Node& parent, int day, Vec2 at) {
  const DailyGift& gift = DailyGiftOf(day);
  const Vec2 size = day == 6 ? kLastDaySize : kDaySize;
  Node& tile = Kit::AddImage(parent, fmt::format("Day{}", day + 1), "shop/day", at, size).node();
  auto& pack = tile.Add<UIDailyBonusPack>();

  // The current day's look lies over the tile, and carries its claim button.
  Node& select = Kit::AddImage(tile, "Current", "shop/day_current", {}, size).node();
  select.Add<Button>();
  pack.selectImage = select;

  pack.dayText = Kit::AddLabel(tile, "Day", "", {0, 58}, {size.x - 20, 36}, 26);
  // Sized from the tile's height, which both tile sizes share, so the wide last day gets the same
  // 85 by 71.4 picture.
  Image& picture = Kit::AddImage(tile, "Gift", PictureOf(gift), {0, 2}, {size.y * 0.5f, size.y * 0.42f});
  picture.preserveAspect = true;
  Kit::AddHeading(tile, "Amount", AmountOf(gift), {0, -52}, {size.x - 20, 38}, 30, Kit::Tone::Orange);

  Node& soon = Kit::AddBox(tile, "Soon", {}, size);
  Image& veil = Kit::AddImage(soon, "Veil", "shop/day_claimed", {}, size);
  veil.color.a = 0.35f;
  pack.comingsoonText = soon;

  Node& claimed = Kit::AddImage(tile, "Claimed", "shop/day_claimed", {}, size).node();
  Kit::AddImage(claimed, "Stamp", "shop/stamp", {0, 6}, {78, 78});
  Kit::AddLabel(claimed, "Text", fmt::format("Day {}", day + 1), {0, 58}, {size.x - 20, 36}, 26).color.a =
      0.7f;
  pack.claimedObject = claimed;

  // Measured from the tile's centre: -(170 + 66) / 2 - 4 = -122, which puts the button's top 4
  // below the tile's edge.
  const float twiceY = -(size.y + kTwiceSize.y) / 2 - kTwiceGap;
  Button& twice = Kit::AddButton(select, "Twice", "x2", Kit::Tone::Blue, {0, twiceY}, kTwiceSize);
  Kit::AddImage(twice.node(), "Video", "ui/video", {-38, 4}, {40, 40}).preserveAspect = true;
  // Moves the caption right to make room for the video icon.
  twice.node().GetInChildren<Text>()->node().SetLocalPosition(20, 4);
  pack.x2RewardButton = twice;
}

}  // namespace

void BuildDailyBonus(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<PopupDailyBonus>();
  popup.video = node.Add<VideoRequest>();
  const Kit::Window window = Kit::AddWindow(node, "Daily Bonus", {660, 900}, {0, 30});
  popup.closeButton = Kit::AddCloseButton(window.node);
  popup.lightTransform = EconomyKit::AddRays(window.node, {0, 285}, 280);
  Kit::AddImage(window.node, "Gift", "ui/gift", {0, 292}, {140, 140});

  Node& days = Kit::AddBox(window.node, "Days", {0, -80}, {600, 520});
  for (int day = 0; day < 4; ++day) AddDay(days, day, {-213.0f + 142 * day, kTopRowY});
  for (int day = 4; day < 7; ++day) {
    // Days 4 and 5 stand at -213 and -71. The wide day 6 is centred at 142, midway between the
    // upper columns at 71 and 213.
    const float x = day < 6 ? -213.0f + 142 * (day - 4) : 142.0f;
    AddDay(days, day, {x, kBottomRowY});
  }
  // The box holds nothing but the tiles, added in day order, so a child's position matches its
  // day.
  popup.packTransform = days;

  Text& waiting = Kit::AddHeading(window.node, "Waiting", "Your gift is waiting!", {0, 185}, {500, 50}, 38,
                                  Kit::Tone::Green);
  popup.rewardAvailable = waiting.node();
  // Shares its place and size with the waiting heading, so the two would overlap if shown
  // together.
  popup.nextRewardTime = Kit::AddLabel(window.node, "NextGift", "", {0, 185}, {500, 50}, 36);
  Kit::AddLabel(window.node, "Hint", "A new gift every day. A video doubles it.", {0, -395}, {560, 40}, 24)
      .color.a = 0.7f;
}

}  // namespace tavik
