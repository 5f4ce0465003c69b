// The farm screen: its meadow, its animals, the two shops below them and the counters above.

#include <fmt/format.h>

#include "core/store/data_manager.h"
#include "core/ui/ui_utility.h"
#include "engine/skeleton/skeleton_data.h"
#include "levelflow/farm/animal_gold_ani.h"
#include "levelflow/farm/farm_counters.h"
#include "levelflow/farm/farm_texts.h"
#include "levelflow/farm/feed_controller.h"
#include "levelflow/older/scene_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/farm_builders.h"
#include "scenes/levelflow/older_panel_kit.h"

namespace tavik {
namespace {

constexpr Vec2 kPastureAt{0, -40};
constexpr float kPastureScale = 1.4f;
constexpr float kTopRow = 585;
// The three counters are drawn a little smaller than the kit's, so that they fit beside the back button
// with room between them; the coins have no plus button and so sit furthest right.
constexpr float kCounterScale = 0.88f;
// At the 0.88 scale a counter with a plus reaches from 98.6 units left of its x to 87 right of it,
// so the capacity ends near -63 and the silver begins near -39, about 24 units apart.
constexpr float kCapacityX = -150, kSilverX = 60, kCoinsX = 264;
constexpr Vec2 kBoardAt{0, -452}, kBoardSize{704, 196};
constexpr float kTileStep = 96, kTileSize = 88;
constexpr Vec2 kTabsAt{0, -322};
constexpr Vec2 kCollectAt{0, -236};

std::string KindName(int kind) {
  return Farm::kKindName[kind];
}

// The button comes back through the pointer so that the caller can connect it; the plus sits at
// the pill's right end, 78 of its 98 units out.
Node& AddPlus(Node& pill, Button*& button) {
  Node& plus = Kit::AddImage(pill, "Plus", "ui/plus", {78, 0}, {42, 42}).node();
  button = &plus.Add<Button>();
  return plus;
}

AnimalGoldAni& MakeGoldFlight(Node& parent) {
  Node& node = parent.AddChild("Silver");
  auto& flight = node.Add<AnimalGoldAni>();
  flight.goldImage = Kit::AddImage(node, "Coin", "farm/silver", {0, 0}, {44, 46}).node();
  flight.value = Kit::AddHeading(node, "Value", "0", {0, 30}, {140, 40}, 32, Kit::Tone::Blue);
  return flight;
}

// Handed to the controller as its `animalTemplate`, so `BuildFarm` itself makes no animal. In the
// same way the animal gets `MakeGoldFlight` as a recipe, not a finished flight.
Animal& MakeAnimal(Node& farm, int kind) {
  Node& node = farm.AddChild(KindName(kind));
  auto& animal = node.Add<Animal>();
  Kit::AddImage(node, "Shadow", "ui/shadow", {0, 0}, {120, 26}).color = Color{1, 1, 1, 0.6f};

  Node& body = node.AddChild("Body");
  auto& skeleton = body.Add<SkeletonAnimation>(SkeletonData::Load("skeletons/farm_" + KindName(kind)), 1.0f);
  skeleton.inCanvasOrder = true;
  animal.skeleton = skeleton;
  animal.body = body;

  Image& hit = Kit::AddBox(node, "Hit", {0, 56}, {130, 120}).Add<Image>();
  // Clear but still pressable: the button works over this box of 130 by 120, from 4 units below
  // the animal's origin to 116 above, not over the skeleton's shape.
  hit.color = Color{1, 1, 1, 0};
  hit.raycastTarget = true;
  hit.node().Add<Button>().onClick.Connect(&animal, [&animal] { animal.EnterPanel(); });

  // Kinds 4 and 5 carry their bar higher. The two tips share a spot 30 units above it, which is
  // 230 for kind 5.
  const float top = kind == 5 ? 200 : kind == 4 ? 170 : 140;
  animal.hungryTip = Kit::AddImage(node, "Hungry", "farm/hungry_tip", {0, top + 30}).node();
  animal.collectTip = Kit::AddImage(node, "Ready", "farm/collect_tip", {0, top + 30}).node();
  Node& bar = Kit::AddImage(node, "Bar", "farm/bar_frame", {0, top}, {84, 18}).node();
  Image& fill = Kit::AddImage(bar, "Fill", "farm/bar_fill", {0, 0}, {74, 10});
  fill.fill = Fill::Horizontal;
  animal.hungerSlider = bar;
  animal.slider = fill;
  animal.feedGo = Kit::AddImage(node, "Food", fmt::format("farm/food_{}", kind), {-70, 14}, {56, 50}).node();
  animal.feedGo->SetActive(false);
  animal.animalGold = MakeGoldFlight;
  return animal;
}

void AddTopBar(Node& canvas) {
  Node& bar = canvas.AddChild("Top");
  auto& back = bar.Add<BackLevel>();
  Kit::AddRoundButton(bar, "Back", "back", Kit::Tone::Rose, {-300, kTopRow}).onClick.Connect(&back, [&back] {
    back.BackToLevelScene();
  });

  Text& animals = Kit::AddCounter(bar, "Capacity", "farm/portrait_3", {kCapacityX, kTopRow});
  // The counter's text is a child of the pill, so scaling the parent shrinks pill, icon and number
  // together, and the plus added later too.
  animals.node().Parent()->SetLocalScale(kCounterScale);
  auto& capacity = animals.node().Parent()->Add<Capacity>();
  capacity.capacityText = animals;
  Button* addRoom = nullptr;
  AddPlus(*animals.node().Parent(), addRoom);
  addRoom->onClick.Connect(&capacity, [&capacity] { capacity.Add(); });

  Text& silver = Kit::AddCounter(bar, "Sliver", "farm/silver", {kSilverX, kTopRow});
  silver.node().Parent()->SetLocalScale(kCounterScale);
  auto& purse = silver.node().Parent()->Add<Sliver>();
  purse.sliverText = silver;
  Button* addSilver = nullptr;
  AddPlus(*silver.node().Parent(), addSilver);
  addSilver->onClick.Connect(&purse, [&purse] { purse.ButtonAdd(); });

  Text& coins = Kit::AddCounter(bar, "Coins", "ui/coin", {kCoinsX, kTopRow});
  coins.node().Parent()->SetLocalScale(kCounterScale);
  coins.node().Parent()->Add<FarmCoins>().coinText = coins;
}

FeedController::ShopEntry AddShopTile(Node& shop, FeedController& farm, int kind, bool food) {
  // Kind 3 sits in the middle and kind 0 at -288, so the row is centred for seven kinds; another
  // number needs a new offset.
  const Vec2 at{(kind - 3) * kTileStep, 18};
  const std::string picture =
      food ? fmt::format("farm/food_{}", kind) : fmt::format("farm/portrait_{}", kind);
  Image& tile = Kit::AddImage(shop, fmt::format("{}{}", food ? "Food" : "Animal", kind), "ui/tile", at,
                              {kTileSize, kTileSize});
  FeedController::ShopEntry entry;
  entry.image = Kit::AddImage(tile.node(), "Picture", picture, {0, 4}, {70, 70});
  entry.image->preserveAspect = true;
  // Two sprites must exist for a picture, such as "farm/food_2" and "farm/food_2_locked"; the tile
  // starts with the first.
  entry.unlocked = Sprites::Get(picture);
  entry.locked = Sprites::Get(picture + "_locked");
  entry.lock = Kit::AddImage(tile.node(), "Lock", "ui/lock", {26, -26}, {40, 44}).node();

  Node& price = Kit::AddImage(tile.node(), "Price", "ui/pill", {0, -66}, {92, 40}).node();
  Kit::AddImage(price, "Icon", food ? "farm/silver" : "ui/coin", {-32, 1}, {30, 30}).preserveAspect = true;
  entry.price = Kit::AddLabel(price, "Value", "0", {10, 2}, {60, 30}, 22);
  entry.priceGo = price;

  Button& button = tile.node().Add<Button>();
  // `kind` is copied into the handler because the parameter is gone by the time of a press; the
  // farm is held by reference and must outlive the button. Food is bought at once, while an animal
  // opens its panel first.
  if (food) {
    button.onClick.Connect(&farm, [&farm, kind] { farm.BuyFood(kind); });
  } else {
    button.onClick.Connect(&farm, [&farm, kind] { farm.ShowAnimalPanel(kind); });
  }
  return entry;
}

// Tab 0 is the animals and tab 1 the food in `menuSlot`, `buttonImage`, `buttonText` and the
// captions, so the order must agree in both loops. The two shops cover the same board, and neither
// is hidden here.
void AddShops(Node& canvas, FeedController& farm) {
  Node& board = Kit::AddImage(canvas, "Shop", "farm/board", kBoardAt, kBoardSize).node();
  board.Get<Image>()->raycastTarget = true;
  for (int tab = 0; tab < 2; ++tab) {
    Node& shop = Kit::AddBox(board, tab == 0 ? "Animals" : "Food", {0, 0}, kBoardSize);
    farm.menuSlot[tab] = shop;
    for (int kind = 0; kind < Farm::kKindCount; ++kind) {
      (tab == 0 ? farm.animalShop : farm.foodShop)[kind] = AddShopTile(shop, farm, kind, tab == 1);
    }
  }

  const OlderText captions[] = {FarmTexts::kAnimals, FarmTexts::kFood};
  for (int tab = 0; tab < 2; ++tab) {
    // The tabs leave 40 units between them and reach 10 units past the board's top edge, down to
    // -364 against -354.
    Image& face = Kit::AddImage(canvas, fmt::format("Tab{}", tab), "ui/tab_on",
                                kTabsAt + Vec2((tab == 0 ? -1 : 1) * 150, 0), {260, 84});
    farm.buttonImage[tab] = face;
    farm.buttonText[tab] = OlderPanelKit::Localize(
        Kit::AddHeading(face.node(), "Caption", "", {0, 4}, {220, 56}, 34, Kit::Tone::Orange), captions[tab]);
    Button& button = face.node().Add<Button>();
    if (tab == 0) {
      button.onClick.Connect(&farm, [&farm] { farm.AnimalButton(); });
    } else {
      button.onClick.Connect(&farm, [&farm] { farm.FoodButton(); });
    }
  }
}

}  // namespace

// Children are added from back to front: the ground, the pasture, the Collect button, the shops,
// and the top bar last. The controller must exist before the Collect button and the shops, whose
// handlers refer to it.
void BuildFarm(Node& feedCanvas) {
  feedCanvas.Add<CanvasScaler>();
  Kit::AddImage(feedCanvas, "Ground", "farm/ground", {0, 0}, kScreenSize).node().Add<SetGrassScale>();
  auto& farm = feedCanvas.Add<FeedController>();

  Node& pasture = feedCanvas.AddChild("Farm");
  pasture.SetLocalPosition(kPastureAt.x, kPastureAt.y);
  // The scale applies to what the animals carry too: a hit box of 130 by 120 covers 182 by 168 on
  // the canvas.
  pasture.SetLocalScale(kPastureScale);
  farm.farm = pasture;
  farm.animalTemplate = MakeAnimal;

  Button& collect = Kit::AddButton(feedCanvas, "Collect", "", Kit::Tone::Green, kCollectAt, {300, 100});
  // Relies on `AddButton` naming its lettering "Caption", so the name must stay the same in both
  // places.
  OlderPanelKit::Localize(*collect.node().Find("Caption")->Get<Text>(), FarmTexts::kCollect);
  collect.onClick.Connect(&farm, [&farm] { farm.Collect(); });
  farm.collectButton = collect.node();
  collect.node().SetActive(false);

  AddShops(feedCanvas, farm);
  AddTopBar(feedCanvas);
}

}  // namespace tavik
