// The screens over the room: the item bubble, the variant picker, the edit overlay, and the effects.

#include "core/ui/layers.h"
#include "decor/effects/design_item_effect_controller.h"
#include "decor/views/edit_room_ui_view.h"
#include "decor/views/selected_item_info_ui_view.h"
#include "decor/views/variant_selecting_ui_view.h"
#include "economy/effects/flying_coins_controller.h"
#include "engine/ui/canvas_group.h"
#include "scenes/home/home_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

// The x offsets below are (i - 1) * kCellGap, so the row is centred just for three cells; another
// count needs a new offset there.
constexpr int kVariantCells = 3;
constexpr Vec2 kCellSize{150, 150};
constexpr float kCellGap = 170;
constexpr int kEffectParts = 3;

ParticleSystem& AddBurst(Node& parent, const std::string& name, const std::string& sprite, int count) {
  auto& burst = parent.AddChild(name).Add<ParticleSystem>(ParticleSettings{
      .sprite = Sprites::Get(sprite),
      .duration = 0.4f,
      .burstCount = count,
      .lifetime = {0.5f, 0.9f},
      .size = {1.2f, 2.6f},
      .speed = {2, 7},
      .spin = {-180, 180},
      .colors = {kWhite, Rgb(0xfff1b0), Rgb(0xffc0cb)},
      .drag = 2,
      .sizeOverLife = Curve{{0, 1}, {1, 0.2f}},
  });
  burst.sorting = {Layer::kEffect, 0};
  return burst;
}

}  // namespace

// Makes an unseen, full-screen press target, inactive from the start so that it blocks nothing
// until it is switched on. The bubble and the picker take its trigger as their `exitPanel`, so it
// has to be built before both.
PointerDownTrigger& BuildTapOutside(Node& canvas) {
  Image& sheet = Kit::AddSheet(canvas, "TapOutside", kClear);
  sheet.node().SetActive(false);
  return sheet.node().Add<PointerDownTrigger>();
}

SelectedItemInfoUIView& BuildItemBubble(Node& canvas, FlyingCoinsController& coins,
                                        PointerDownTrigger& outside) {
  Node& bubble = Kit::AddImage(canvas, "ItemBubble", "ui/bubble", {}, {300, 150}).node();
  // A press on the bubble stops here instead of going through to what lies behind.
  bubble.Get<Image>()->raycastTarget = true;
  bubble.Add<CanvasGroup>();
  auto& view = bubble.Add<SelectedItemInfoUIView>();
  view.exitPanel = outside;
  view.flyingCoin = coins;
  view.nameText = Kit::AddLabel(bubble, "Name", "", {0, 32}, {260, 44}, 32);
  view.tail = Kit::AddImage(bubble, "Tail", "ui/bubble_tail", {}, {48, 36}).node();
  view.canvasWidth = kScreenSize.x;

  // Icon and cost share the 170 units without touching: the icon covers -76 to -24, the cost box
  // -23 to 67.
  Node& price = Kit::AddImage(bubble, "Price", "ui/button_orange", {0, -30}, {170, 64}).node();
  Image& icon = Kit::AddImage(price, "Icon", "ui/flower", {-50, 4}, {52, 52});
  icon.preserveAspect = true;
  view.currencyImage = icon;
  view.costText = Kit::AddHeading(price, "Cost", "", {22, 5}, {90, 44}, 34, Kit::Tone::Orange);
  return view;
}

VariantSelectingUIView& BuildVariantPicker(Node& canvas, PointerDownTrigger& outside) {
  Image& frame = Kit::AddImage(canvas, "VariantPicker", "ui/window", {}, {600, 300});
  frame.raycastTarget = true;
  Node& picker = frame.node();
  auto& view = picker.Add<VariantSelectingUIView>();
  view.exitPanel = outside;
  view.canvasWidth = kScreenSize.x;

  // Added ahead of the cells, so that it comes before them in child order. At 170 units square it
  // shows a rim of 10 around a cell of 150.
  Image& outline = Kit::AddImage(picker, "Selected", "ui/white_round", {}, kCellSize + Vec2(20));
  outline.color = Rgb(0x6cc94a);
  view.selectedOutline = outline;
  for (int i = 0; i < kVariantCells; ++i) {
    // Offsets run -170, 0, 170; the row is raised by 22 to leave room for the round buttons at
    // -112.
    const Vec2 at{(i - 1) * kCellGap, 22};
    Node& cell = Kit::AddImage(picker, "Variant" + std::to_string(i), "ui/tile", at, kCellSize).node();
    auto& element = cell.Add<VariantElementUIView>();
    element.button = cell.Add<Button>();
    element.image = Kit::AddImage(cell, "Thumbnail", "ui/tile", {0, 6}, kCellSize * 0.85f);
    element.image->preserveAspect = true;
    Image& currency = Kit::AddImage(cell, "Currency", "ui/coin", {-28, -70}, {40, 40});
    currency.preserveAspect = true;
    element.currencyImage = currency;
    // The coin is hidden and the cost left empty, so a fresh cell shows no price.
    currency.node().SetActive(false);
    element.costText = Kit::AddHeading(cell, "Cost", "", {20, -68}, {80, 36}, 28, Kit::Tone::Orange);
    view.elements.push_back(element);
  }

  view.applyButton = Kit::AddRoundButton(picker, "Apply", "tick", Kit::Tone::Green, {110, -112});
  view.exitButton = Kit::AddRoundButton(picker, "Exit", "back", Kit::Tone::Rose, {-110, -112});
  // The normal face is the sprite that the green button above was built with, so a change of tone
  // there needs the same change here.
  view.applySpriteNormal = Sprites::Get("ui/round_green");
  view.applySpriteDisable = Sprites::Get("ui/round_grey");
  view.applySpriteAd = Sprites::Get("ui/round_blue");
  return view;
}

EditRoomUIView& BuildEditOverlay(Node& canvas) {
  Node& overlay = canvas.AddChild("EditOverlay");
  overlay.Stretch();
  auto& view = overlay.Add<EditRoomUIView>();
  view.iconButtonPackTransform = overlay.AddChild("Buttons");
  view.unlockedSprite = Sprites::Get("ui/round_blue");
  view.unlockedAllSprite = Sprites::Get("ui/round_green");
  // A recipe that dresses the node it is given, not a node to be copied. It captures nothing, so
  // the view can keep it after this function returns.
  view.iconButtonTemplate = [](Node& button) {
    button.SetSize({80, 80});
    button.Add<Image>(Sprites::Get("ui/round_orange")).raycastTarget = true;
    Kit::AddImage(button, "Glyph", "ui/glyph_edit", {0, 4}, {46, 46});
    button.Add<Button>();
  };

  Button& done = Kit::AddButton(overlay, "Done", "Done", Kit::Tone::Green, {}, {260, 100});
  // Built at the parent's middle, then tied to its lower edge, so the 140 units are counted up
  // from the bottom whatever the overlay's height.
  done.node().SetAnchor({0.5f, 0});
  done.node().SetAnchoredPosition({0, 140});
  view.exitButton = done;
  overlay.SetActive(false);
  return view;
}

DesignItemEffectController& BuildItemEffects(Node& root) {
  Node& node = root.AddChild("ItemEffects");
  auto& controller = node.Add<DesignItemEffectController>();
  // Each effect gets a holder and a particle system of its own, so one burst can start while
  // another still fades.
  for (int part = 0; part < kEffectParts; ++part) {
    Node& holder = node.AddChild("Effect" + std::to_string(part));
    auto& effect = holder.Add<DesignItemEffect>();
    effect.particleSystem = AddBurst(holder, "Burst", "particles/sparkle", 20);
    controller.collection.push_back(effect);
  }
  return controller;
}

FlyingCoinsController& BuildCoinFlight(Node& root, Node& source) {
  Node& node = root.AddChild("CoinFlight");
  auto& flight = node.Add<FlyingCoinsController>();
  flight.sourceTransform = source;
  flight.curveEvaluator = Curve{{0, 0, 1.6f}, {1, 1, 0.4f}};

  auto& stream = node.AddChild("Stream").Add<ParticleSystem>(ParticleSettings{
      .sprite = Sprites::Get("ui/flower"),
      .duration = 0.6f,
      .rate = 40,
      .lifetime = {0.25f, 0.4f},
      .size = {2.4f, 3.4f},
      .speed = {0, 1},
      .sizeOverLife = Curve{{0, 1}, {1, 0.4f}},
  });
  // One layer above the panels, so the stream isn't hidden behind them; the burst below takes
  // order 1 to lie over the stream.
  stream.sorting = {Layer::kPanel + 1, 0};
  flight.coinParticleSystem = stream;
  AddBurst(node, "Contact", "particles/star", 14).sorting = {Layer::kPanel + 1, 1};
  // The assignment above yields the sorting, not the system, so the burst is looked up again by
  // name; the two "Contact" strings must match.
  flight.contactParticleSystem = node.Find("Contact")->Get<ParticleSystem>();
  return flight;
}

}  // namespace tavik
