// The level map of the card scene: three painted slices with their buttons, the reward boxes and the bar.

#include <fmt/format.h>

#include "core/panels/panel_manager.h"
#include "economy/older/offer_icons.h"
#include "economy/older_lives/strength.h"
#include "engine/ui/scroll_view.h"
#include "levelflow/farm/farm_counters.h"
#include "levelflow/farm/farm_texts.h"
#include "levelflow/map/level_button_manager.h"
#include "levelflow/older/main_screen.h"
#include "levelflow/older/older_texts.h"
#include "levelflow/older/scene_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/map_layout.h"
#include "scenes/levelflow/older_builders.h"
#include "scenes/levelflow/older_panel_kit.h"

namespace tavik {
namespace {

// The content starts where the first block's bottom slice fills the screen, and its slices hang this far
// below its middle; so level 1 rests near the bottom at the highest place the content may take.
constexpr float kContentStartY = 35909;
constexpr float kSlicesY = -764;
constexpr float kContentHeight = 200000;  // room enough that the scroll view never stops the content

constexpr float kDigitSpacing = 26;
constexpr int kDigits = 3;
constexpr Vec2 kStarPlaces[] = {{-34, 46}, {0, 56}, {34, 46}};
constexpr float kStarSize = 34;

constexpr int kFirstBox = 12;
constexpr int kBoxEvery = 15;
constexpr float kBoxAside = 120;  // from the path, square to it, towards the middle of the map

// The road's end, past the last level: a castle whose gate stands on the road, this far from the last button.
constexpr Vec2 kFinishFromLast{137, 257};

constexpr float kBarY = -50;            // from the top edge
constexpr Vec2 kPiggyBankAt{80, -380};  // from the top left corner
constexpr Vec2 kSaleAt{80, -560};
constexpr Vec2 kIconsAt{-100, -420};  // from the top right corner; the farm button moves them
constexpr float kGiftBelowJoker = 170;

Node& Pin(Node& node, Vec2 anchor, Vec2 at) {
  node.SetAnchor(anchor);
  node.SetAnchoredPosition(at);
  return node;
}

std::array<const Sprite*, 10> Digits(const std::string& kind) {
  std::array<const Sprite*, 10> digits{};
  for (int d = 0; d < 10; ++d) digits[d] = Sprites::Get(fmt::format("map/num_{}_{}", kind, d));
  return digits;
}

LevelButton& AddLevelButton(Node& slice, int s, int i) {
  const Vec2 place = MapLayout::ButtonPlace(s, i);
  const float height = MapLayout::kSliceHeight[s];
  Image& face =
      Kit::AddImage(slice, fmt::format("Level{}", i), "map/button_locked", {place.x, place.y - height / 2});
  auto& button = face.node().Add<LevelButton>();
  button.buttonImage = face;
  button.button = face.node().Add<Button>();
  button.buttonSprite = {Sprites::Get("map/button_locked"), Sprites::Get("map/button_open"),
                         Sprites::Get("map/button_hard_locked"), Sprites::Get("map/button_hard_open")};
  button.numSprite = Digits("lock");
  button.numSpriteUnLock = Digits("open");
  button.width = kDigitSpacing;

  Node& number = Kit::AddBox(face.node(), "Number", {0, 4}, {90, 54});
  for (int d = 0; d < kDigits; ++d) {
    button.numImage.push_back(Kit::AddImage(number, fmt::format("Digit{}", d), "map/num_lock_0"));
  }
  for (int j = 0; j < 3; ++j) {
    button.star[j] =
        Kit::AddImage(face.node(), fmt::format("Star{}", j), "ui/star", kStarPlaces[j], Vec2(kStarSize))
            .node();
  }
  return button;
}

/// The duck on the first slice's pond, which dips its head now and then.
void AddDuck(Node& slice) {
  Node& duck = Kit::AddBox(slice, "Duck", {196, -18}, {120, 100});
  auto& skeleton = duck.Add<SkeletonAnimation>(SkeletonData::Load("skeletons/map_duck"), 1.0f);
  skeleton.inCanvasOrder = true;
  duck.SetLocalScale(0.7f);
  auto& animal = duck.Add<MapAnimalAni>();
  animal.skeletonGraphic = skeleton;
  animal.aniName = "dip";
}

MapSliced& AddSlice(Node& slices, int s) {
  const float height = MapLayout::kSliceHeight[s];
  const float art = MapLayout::kArtHeight[s];
  Node& node = slices.AddChild(fmt::format("Slice{}", s));
  node.SetSize({720, height});
  node.SetPivot({0.5f, 0});

  // Two halves of one painting, the lower first.
  const float lowHeight = art - std::floor(art / 2);
  Kit::AddImage(node, "Low", fmt::format("map/slice_{}_low", s), {0, -height / 2 + lowHeight / 2});
  Kit::AddImage(node, "High", fmt::format("map/slice_{}_high", s),
                {0, -height / 2 + lowHeight + std::floor(art / 2) / 2});

  if (s == 0) AddDuck(node);

  auto& slice = node.Add<MapSliced>();
  slice.buttonCount = MapLayout::kFirstButton[s];
  for (int i = 0; i < MapLayout::kButtons[s]; ++i)
    slice.levelButton.emplace_back(&AddLevelButton(node, s, i));
  return slice;
}

/// The marker of the current level: its glow, then its pin.
Node& AddMarker(Node& parent) {
  Node& marker = Kit::AddBox(parent, "Light", {}, {140, 140});
  Kit::AddImage(marker, "Glow", "map/marker_glow").node().Add<SpotAni>();
  Kit::AddImage(marker, "Pin", "map/marker", {0, 62}).node().SetLocalScale(0.8f);
  return marker;
}

// Where a level's button stands in the content's slices, from the first block's bottom.
Vec2 LevelPlace(int level, const LevelButtonManager& manager) {
  const int block = (level - 1) / MapSliced::kLevelsPerBlock;
  const auto [s, i] = MapLayout::PlaceInBlock((level - 1) % MapSliced::kLevelsPerBlock);
  const Vec2 place = MapLayout::ButtonPlace(s, i);
  return {place.x, manager.mapPos[s].y + manager.height * static_cast<float>(block) + place.y};
}

// A box every fifteen levels, with coins, one tool and, every fourth box, a chick for the farm.
std::array<int, 5> BoxContent(int n) {
  constexpr int kCoins[] = {20, 30, 40, 50};
  std::array<int, 5> content{kCoins[n % 4], 0, 0, 0, 0};
  content[1 + n % 3] = 1 + n / 12;
  if (n % 4 == 3) content[4] = 1;
  return content;
}

void AddBoxes(Node& boxes, const LevelButtonManager& manager) {
  int n = 0;
  for (int index = kFirstBox; index < LevelButtonManager::levelCount; index += kBoxEvery, ++n) {
    const Vec2 from = LevelPlace(index, manager);
    const Vec2 to = LevelPlace(index + 1, manager);
    const Vec2 middle = (from + to) / 2.0f;
    Vec2 aside = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
    if (aside.x * middle.x > 0) aside = -aside;
    const Vec2 at = middle + aside * kBoxAside;

    Image& image = Kit::AddImage(boxes, fmt::format("Box{}", index), "map/box_closed");
    image.node().SetLocalPosition({at.x, at.y, 0});
    image.raycastTarget = true;  // a press on it drags the map, as anywhere on the map
    auto& box = image.node().Add<LevelBox>();
    box.index = index;
    box.image = image;
    box.sprite = {Sprites::Get("map/box_closed"), Sprites::Get("map/box_open")};
    box.bonus = BoxContent(n);
  }
}

void AddFinish(Node& boxes, const LevelButtonManager& manager) {
  const Vec2 at = LevelPlace(LevelButtonManager::levelCount, manager) + kFinishFromLast;
  Kit::AddImage(boxes, "Finish", "map/finish").node().SetLocalPosition({at.x, at.y, 0});
}

void AddBar(Node& canvas) {
  Node& bar = Pin(Kit::AddBox(canvas, "Bar", {}, {700, 80}), {0.5f, 1}, {0, kBarY});

  Text& lives = Kit::AddCounter(bar, "Lives", "ui/heart", {-230, 0});
  auto& strength = lives.node().Parent()->Add<Strength>();
  strength.strengthText = lives;
  strength.icon[0] = lives.node().Parent()->Find("Icon");
  strength.icon[1] =
      Kit::AddImage(*lives.node().Parent(), "Unlimited", "ui/heart_infinite", {-78, 2}, {68, 68}).node();
  Text& timer =
      Kit::AddHeading(*lives.node().Parent(), "Timer", "", {20, -44}, {150, 30}, 24, Kit::Tone::Rose);
  strength.timerText = timer;
  Text& full = OlderPanelKit::Localize(
      Kit::AddHeading(*lives.node().Parent(), "Full", "", {20, -44}, {150, 30}, 24, Kit::Tone::Rose),
      OlderTexts::kFull);
  strength.fullText = full.node();
  // The lives' plus opens their shop, as the coins' plus opens the coin shop.
  Button& more =
      Kit::AddImage(*lives.node().Parent(), "Add", "ui/plus", {96, 0}, {50, 50}).node().Add<Button>();
  more.onClick.Connect(&strength, [&strength] {
    strength.ButtonAdd();
    const Ref<PanelManager>& panels = PanelManager::instance;
    Node* shop = panels ? panels->node().Find("PanelLivesShop") : nullptr;
    if (PanelBase* panel = shop ? shop->Get<PanelBase>() : nullptr) panels->EnterPanel(*panel);
  });

  Text& coins = Kit::AddCounter(bar, "Coins", "ui/coin", {40, 0});
  auto& gold = coins.node().Parent()->Add<Gold>();
  gold.goldText = coins;
  Button& add =
      Kit::AddImage(*coins.node().Parent(), "Add", "ui/plus", {96, 0}, {50, 50}).node().Add<Button>();
  add.onClick.Connect(&gold, [&gold] { gold.ButtonAdd(); });

  Button& pause = Kit::AddRoundButton(bar, "Pause", "pause", Kit::Tone::Blue, {280, -6});
  pause.node().SetLocalScale(0.8f);
  pause.onClick.Connect([] {
    if (PanelManager::instance) PanelManager::instance->EnterPanel("Pause");
  });
}

// The joker pack's icon shows only while its offer lasts; the gift's icon then moves up into its place.
// Both hang in one group under the farm button, which the farm button moves.
Node& AddSideIcons(Node& canvas) {
  Node& icons = Pin(Kit::AddBox(canvas, "Icons", {}, {110, 110}), {1, 1}, kIconsAt);
  Node& joker = Kit::AddBox(icons, "JokerPack", {}, {110, 110});
  auto& jokerIcon = joker.Add<JokerGiftIcon>();
  Button& face = Kit::AddRoundButton(joker, "Slot", "plus", Kit::Tone::Orange, {});
  face.node().SetLocalScale(0.8f);
  face.node().Find("Glyph")->Get<Image>()->sprite = Sprites::Get("ui/tool_0");
  Node& time = Kit::AddImage(face.node(), "Time", "ui/pill", {0, -70}, {160, 44}).node();
  jokerIcon.slot = face.node();
  jokerIcon.timeText = Kit::AddLabel(time, "Value", "", {0, 1}, {140, 32}, 24);
  face.onClick.Connect(&jokerIcon, [&jokerIcon] { jokerIcon.Enter(); });

  Node& gifts = Kit::AddBox(icons, "Gifts", {0, -kGiftBelowJoker}, {110, 110});
  Button& gift = Kit::AddRoundButton(gifts, "BallCatGift", "plus", Kit::Tone::Rose, {});
  gift.node().SetLocalScale(0.8f);
  gift.node().Find("Glyph")->Get<Image>()->sprite = Sprites::Get("ui/gift");
  auto& giftIcon = gift.node().Add<BallCatGiftIcon>();
  gift.onClick.Connect(&giftIcon, [&giftIcon] { giftIcon.Enter(); });
  jokerIcon.otherIcon = gift.node();
  return icons;
}

/// The piggy bank's and the sale's badges stand down the left side, under the promotion's icon.
void AddOfferBadges(Node& canvas) {
  Node& bank = Pin(Kit::AddBox(canvas, "PiggyBank", {}, {120, 120}), {0, 1}, kPiggyBankAt);
  auto& piggy = bank.Add<PiggyBankIcon>();
  Button& face = Kit::AddRoundButton(bank, "Icon", "plus", Kit::Tone::Rose, {});
  face.node().SetLocalScale(0.8f);
  Image& picture = *face.node().Find("Glyph")->Get<Image>();
  picture.sprite = Sprites::Get("offers/piggy");
  picture.node().SetSize({84, 68});
  face.onClick.Connect(&piggy, [&piggy] { piggy.Enter(); });
  piggy.iconSelf = bank.Child(0);
  Image& pill = Kit::AddImage(face.node(), "Slot", "ui/pill", {0, -70}, {150, 48});
  piggy.slotImage = pill;
  piggy.countText = Kit::AddHeading(pill.node(), "Count", "0", {16, 2}, {90, 38}, 30, Kit::Tone::Orange);
  piggy.gold = Kit::AddImage(pill.node(), "Gold", "ui/coin", {-48, 1}, {40, 40}).node();
  Node& full = Kit::AddImage(face.node(), "Collect", "ui/badge", {44, 44}, {80, 44}).node();
  OlderPanelKit::Localize(Kit::AddHeading(full, "Caption", "", {0, 1}, {72, 36}, 22, Kit::Tone::Rose),
                          OlderTexts::kBankFull);
  piggy.collect = full;

  Node& sale = Pin(Kit::AddBox(canvas, "SaleOff", {}, {120, 120}), {0, 1}, kSaleAt);
  auto& badge = sale.Add<SaleOff>();
  Node& glow = Kit::AddImage(sale, "Glow", "ui/glow", {}, {170, 170}).node();
  glow.Add<SunAni>();
  badge.effect.push_back(glow);
  Image& burst = Kit::AddImage(sale, "Burst", "offers/sale", {0, 6}, {104, 104});
  burst.node().Add<LeafAni>();
  badge.image.push_back(burst);
  Text& caption = OlderPanelKit::Localize(
      Kit::AddHeading(sale, "Caption", "", {0, -52}, {150, 34}, 26, Kit::Tone::Rose), OlderTexts::kSale);
  badge.text.push_back(caption);
  sale.Add<Button>().onClick.Connect(&badge, [&badge] { badge.Enter(); });
}

/// The farm button heads the side icons at the top right. After a box gave an animal, a tip with the chick
/// pulses at its upper left, under a light laid over the button.
constexpr Vec2 kFarmAt{-100, -270};  // from the top right corner
constexpr Vec2 kFarmTipAt{-50, 48};  // where the tip's tail points, from the button's middle
constexpr Vec2 kFarmTipSize{116, 112};
constexpr float kFarmTipRest = 0.8f;
constexpr Vec2 kFarmLightSize{160, 160};

FeedIcon& AddFarmButton(Node& canvas, Node& icons) {
  Node& button = Pin(Kit::AddImage(canvas, "Farm", "ui/round_green").node(), {1, 1}, kFarmAt);
  auto& feedIcon = button.Add<FeedIcon>();
  feedIcon.image = button.Get<Image>();
  feedIcon.button = button.Add<Button>();
  feedIcon.button->onClick.Connect(&feedIcon, [&feedIcon] { feedIcon.EnterFeedScene(); });
  feedIcon.icons = icons;

  // The light lies over the button's rim, under its barn and its caption.
  Node& light = Kit::AddImage(button, "Mask", "map/farm_halo", {}, kFarmLightSize).node();
  light.SetActive(false);
  feedIcon.mask = light;

  Node& face = Kit::AddBox(button, "Face", {}, {110, 110});
  Kit::AddImage(face, "Barn", "map/farm", {0, 6}, {80, 80}).node().Add<ButtonAni>();
  OlderPanelKit::Localize(Kit::AddHeading(face, "Caption", "", {0, -58}, {150, 34}, 24, Kit::Tone::Green),
                          FarmTexts::kFarm);
  feedIcon.face = face;
  Node& tip = Kit::AddImage(button, "Tip", "map/farm_tip", kFarmTipAt, kFarmTipSize).node();
  tip.SetLocalScale(kFarmTipRest);
  tip.SetActive(false);
  feedIcon.icon = tip;
  return feedIcon;
}

}  // namespace

Node& BuildLevelMap(Node& canvas) {
  Image& viewport = Kit::AddSheet(canvas, "Map", {0.55f, 0.8f, 0.42f, 1});
  viewport.node().Stretch();
  Node& content = viewport.node().AddChild("Content");
  content.SetSize({720, kContentHeight});
  content.SetLocalPosition({0, kContentStartY, 0});

  auto& scroll = viewport.node().Add<ScrollView>();
  scroll.content = content;
  scroll.horizontal = false;

  Node& slices = content.AddChild("Slices");
  slices.SetLocalPosition({0, kSlicesY, 0});
  auto& manager = content.Add<LevelButtonManager>();
  manager.scrollView = scroll;
  for (int s = 0; s < 3; ++s) manager.mapSliced[s] = AddSlice(slices, s);
  for (Vec3& place : manager.mapPos) place.z = 0;
  Node& marker = AddMarker(manager.mapSliced[0]->levelButton.front()->node());
  marker.SetActive(false);
  for (const Ref<MapSliced>& slice : manager.mapSliced) slice->light = marker;

  Node& boxes = content.AddChild("Boxes");
  boxes.SetLocalPosition({0, kSlicesY, 0});
  AddBoxes(boxes, manager);
  AddFinish(boxes, manager);
  scroll.onValueChanged.Connect(&manager, [&manager](Vec2) { manager.OnMove(); });

  AddBar(canvas);
  FeedIcon& farm = AddFarmButton(canvas, AddSideIcons(canvas));
  AddOfferBadges(canvas);
  return farm.node();
}

}  // namespace tavik
