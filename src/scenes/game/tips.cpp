/*
 * Builds the tip overlay under the scene's root: a TipManager and a StageTips on one node, a
 * dimming sheet, and speech bubbles that start switched off. The lights that point at cards are
 * not made at once; the manager gets TipLight, a function, as their template. The last step takes
 * canvases from the display's collection button and target slots, so the display and the tool bar
 * have to be built first.
 */
#include "core/ui/layers.h"
#include "engine/particles/particle_system.h"
#include "play/display/game_ui_manager.h"
#include "play/tips/stage_tips.h"
#include "play/tips/tip_manager.h"
#include "play/tips/tutorial_animation_events.h"
#include "scenes/game/play_layout.h"
#include "scenes/game/play_screen.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

// Alpha is 0, so switching the sheet on changes nothing to the eye until its alpha is raised.
constexpr Color kDimming{0.05f, 0.02f, 0.0f, 0};
constexpr Vec3 kHandOffset{1.35f, -1.7f, -0.5f};
constexpr float kBehindTheCard = 0.02f;
constexpr Vec2 kBubbleSize{470, 176};

SpriteRenderer& AddSprite(Node& parent, const std::string& name, const std::string& sprite, int order) {
  auto& renderer =
      parent.AddChild(name).Add<SpriteRenderer>(Sprites::Get(sprite), PlayLayout::kCanvasUnitsPerWorldUnit);
  renderer.sorting = {Layer::kTip, order};
  return renderer;
}

ParticleSystem& AddPressBurst(Node& parent, const std::string& name, const std::string& sprite, int count) {
  ParticleSettings burst;
  burst.sprite = Sprites::Get(sprite);
  burst.burstCount = count;
  burst.lifetime = {0.35f, 0.5f};
  burst.size = {0.25f, 0.5f};
  burst.speed = {1.5f, 3};
  burst.drag = 3;
  // The particles stay in the fingertip's own space, so they move along with the hand.
  burst.worldSpace = false;
  burst.colors = {kWhite, Rgb(0xfff3a0)};
  auto& system = parent.AddChild(name).Add<ParticleSystem>(burst);
  system.sorting = {Layer::kTip, 6};
  return system;
}

// A tip light: the pointing hand (child 0), a glow the shape of a card (child 1) and a soft halo.
void TipLight(Node& light) {
  // The hand has to be added before the glow, since the order of adding makes them child 0 and
  // child 1.
  Node& holder = light.AddChild("Hand");
  holder.SetLocalPosition(kHandOffset);
  Node& finger = holder.AddChild("Finger");
  AddSprite(finger, "Picture", "ui/hand", 5);
  auto& events = finger.Add<TutorialAnimationEvents>();
  Node& tip = finger.AddChild("Tip");
  tip.SetLocalPosition({-1.1f, 1.55f, 0});
  events.FingerParticle1 = AddPressBurst(tip, "Ring", "particles/ring", 1);
  events.FingerParticle2 = AddPressBurst(tip, "Sparkles", "particles/sparkle", 8);

  AddSprite(light, "CardGlow", "cards/glow", 3);
  // The halo lies behind the lit card, at the card's own order and a little further away.
  Node& halo = AddSprite(light, "Halo", "ui/glow", 2).node();
  halo.SetLocalScale(1.6f);
  halo.SetLocalPosition({0, 0, kBehindTheCard});
}

// Both `at` and `arrowAt` are in the panels' units, while the arrow is a child of the bubble, so
// it gets the difference: a bubble at {40, 290} that points to {186, 410} has its arrow at {146,
// 120}.
Node& AddBubble(Node& panels, const std::string& name, const std::string& message, Vec2 at, Vec2 arrowAt,
                float arrowTurn) {
  Node& bubble = Kit::AddImage(panels, name, "ui/bubble", at, kBubbleSize).node();
  Kit::AddLabel(bubble, "Message", message, {0, 16}, kBubbleSize - Vec2(60, 70), 28);
  Node& arrow = Kit::AddImage(bubble, "Arrow", "ui/arrow", arrowAt - at, {72, 72}).node();
  arrow.SetLocalAngles({0, 0, arrowTurn});
  bubble.SetActive(false);
  return bubble;
}

void AddHint(Node& bubble) {
  // The message box is 106 high and centred 16 up, so it ends at -37; the hint's top edge is at
  // -43, 6 units below it.
  Kit::AddLabel(bubble, "Hint", "Tap to go on", {0, -58}, {300, 30}, 22).color.a = 0.7f;
}

}  // namespace

void BuildTips(Node& root, Camera& camera, GameUIManager& display) {
  Node& overlay = root.AddChild("TipManager");
  auto& tips = overlay.Add<TipManager>();
  overlay.Add<StageTips>();
  tips.tipLightTemplate = TipLight;

  // Order 1 puts the dimming below the parts of a light, which take orders 2 to 6 in the same
  // layer.
  Node& maskCanvas = Kit::AddCanvas(overlay, "Mask", camera, {Layer::kTip, 1});
  Image& mask = maskCanvas.AddChild("Dimming").Add<Image>();
  mask.node().Stretch();
  mask.color = kDimming;
  mask.node().SetActive(false);
  tips.mask = mask;

  Node& panels = Kit::AddCanvas(overlay, "Panels", camera, {Layer::kTip, 6});
  tips.comboTip =
      AddBubble(panels, "ComboTip",
                "Take cards one after another without drawing. A run as long as the combo target wins!",
                {40, 290}, {186, 410}, 180);
  AddHint(*tips.comboTip);
  tips.buleTipGo1 =
      AddBubble(panels, "BlueTip1", "The blue card doubles the points of every card you take after it.",
                {40, 290}, {200, 410}, 180);
  AddHint(*tips.buleTipGo1);
  tips.buleTipGo2 = AddBubble(panels, "BlueTip2", "Collect every gold and blue card to win the level.",
                              {40, 290}, {280, 410}, 180);
  AddHint(*tips.buleTipGo2);

  tips.skinCardTip = AddBubble(panels, "SkinTip", "A new card design is yours! Have a look at it.",
                               {40, -250}, {PlayLayout::kCollectionX, PlayLayout::kBarY + 96}, 0);
  Button& look = Kit::AddButton(*tips.skinCardTip, "Look", "Look", Kit::Tone::Green, {0, -134}, {220, 84});
  look.onClick.Connect(&tips, [&tips] { tips.HideSkinTip(); });

  // This is the canvas that BuildToolBar adds to the collection button. Without a button the field
  // keeps its default.
  if (display.collectionButton) tips.skinBtnCanvas = display.collectionButton->node().Get<Canvas>();
  for (const Ref<Node>& slot : display.cardTarget->targetSlot)
    tips.targetSlotCanvas.emplace_back(slot->Get<Canvas>());
}

}  // namespace tavik
