/*
 * Builds the card template and the play board: the felt, the anchors of the piles and the pictures
 * around them. GameManager gets the anchors and the function that builds a card, and PileLook gets
 * the slot, edge and glow pictures. Building starts no level; the play screen's signals do that
 * and clear it again. Positions are in world units, while picture sizes are canvas pixels divided
 * by kPixelsPerUnit.
 */
#include "scenes/game/board_builder.h"

#include <fmt/format.h>

#include "core/core_signals.h"
#include "core/ui/layers.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "play/card.h"
#include "play/game_manager.h"
#include "play/pile_look.h"

namespace tavik {
namespace {

// The play camera shows 36 units from top to bottom, on a canvas of 1280.
constexpr float kPixelsPerUnit = 1280.0f / 36.0f;
// 1280 / 36 is about 35.56 pixels a unit, so a card measures about 2.81 by 3.99 units.
constexpr Vec2 kCardSize{100 / kPixelsPerUnit, 142 / kPixelsPerUnit};

constexpr int kSkins = 6;
constexpr int kKelpPictures = 5;

// Where the piles lie, in the world.
constexpr Vec3 kHandAt{-3.4f, -9.4f, 0};
constexpr Vec3 kUsedAt{0.9f, -9.4f, 0};
constexpr Vec3 kBossAt{-7.6f, -9.4f, 0};
constexpr Vec3 kSaveAt{4.3f, -9.4f, 0};
constexpr float kEdgeStep = 0.13f;
// The bottom of the view is at y -18, so the felt's centre lies 210 pixels above it, at about
// -12.09. Depth 5 puts it behind the piles.
constexpr Vec3 kFeltAt{0, -18 + 210 / kPixelsPerUnit, 5};
constexpr Vec3 kScoreAt{-5, 15.5f, -2};
// The last point repeats kScoreAt, so that the path ends at the score's place; move both together.
constexpr Vec3 kFlyPath[] = {{-2, 2, -2}, {-6, 10, -2}, {-5, 15.5f, -2}};

const Sprite* Art(const std::string& name) {
  return Sprites::Get("cards/" + name);
}

// Numbers run from first up to first + count - 1, so ("chain", 1, 4) gives chain_1 to chain_4.
std::vector<const Sprite*> Family(const std::string& stem, int first, int count) {
  std::vector<const Sprite*> sprites;
  for (int i = first; i < first + count; ++i) sprites.push_back(Art(fmt::format("{}_{}", stem, i)));
  return sprites;
}

SpriteRenderer& AddPicture(Node& parent, const std::string& name, const Sprite* sprite, float depth,
                           int order = 0) {
  Node& layer = parent.AddChild(name);
  layer.SetLocalPosition({0, 0, depth});
  auto& picture = layer.Add<SpriteRenderer>(sprite, kPixelsPerUnit);
  picture.sorting = {Layer::kCard, order};
  return picture;
}

void FillPictures(Card& card) {
  // Indices 0 to 38 are the numbered faces, which puts the joker at 39; it has to be added last.
  card.valueSpriteA = Family("face", 0, 39);
  card.valueSpriteA.push_back(Art("face_joker"));
  card.midSprite = Family("front", 0, kSkins);
  card.bottomSprie = Family("back", 0, kSkins);
  card.midBlue = Art("front_blue");
  card.bottomBlue = Art("back_blue");
  card.goldSprite = {Art("back_gold"), Art("front_gold")};
  card.bandageSprite = {Art("bandage")};
  card.keySprite = Family("key", 0, 5);
  card.keyTemplate = Art("key_charm");
  card.lockSprite = Family("lock", 0, 5);
  card.mossSprite = Family("moss", 0, 2);
  card.vineSprite = Family("vine", 0, 2);
  card.upDownSprite = Family("updown", 0, 2);
  card.chainSprite = Family("chain", 1, 4);
  card.kelpSprite = Family("kelp", 1, kKelpPictures);
  card.leafSprite = {Art("leaf_0")};
  card.mossUpDownSprite = Family("moss_updown", 0, 4);
  card.vineUpDownSprite = Family("vine_updown", 0, 4);
}

}  // namespace

// The face side lies in front of the back side, so that a card turned about its vertical axis shows its
// back; the back side is drawn mirrored, so that it reads the right way round when turned.
void BuildCard(Node& node) {
  node.name = "Card";
  auto& card = node.Add<Card>();
  FillPictures(card);
  // Back layers get depths 0.004 to 0.002 and face layers -0.002 to -0.005, the smaller being
  // nearer the camera. Half a turn swaps the signs, which brings the back layers forward.
  constexpr float kStep = 0.001f;
  card.bottomEffect = AddPicture(node, "BottomEffect", nullptr, 4 * kStep);
  card.bottomKnife = AddPicture(node, "BottomKnife", nullptr, 3 * kStep);
  card.bottom = AddPicture(node, "Bottom", nullptr, 2 * kStep);
  card.mid = AddPicture(node, "Mid", nullptr, -2 * kStep);
  card.top = AddPicture(node, "Top", nullptr, -3 * kStep);
  card.topKnife = AddPicture(node, "TopKnife", nullptr, -4 * kStep);
  card.topEffect = AddPicture(node, "TopEffect", nullptr, -5 * kStep);
  for (const Ref<SpriteRenderer>& back : {card.bottomEffect, card.bottomKnife, card.bottom})
    back->flipX = true;
  node.Add<BoxCollider>(kCardSize);
}

GameManager& BuildBoard(Node& playWorld) {
  // The felt under the piles.
  Node& felt = playWorld.AddChild("Felt");
  felt.SetLocalPosition(kFeltAt);
  felt.Add<SpriteRenderer>(Sprites::Get("play/table"), kPixelsPerUnit).sorting = {Layer::kBackground, 1};

  Node& board = playWorld.AddChild("Board");
  auto& game = board.Add<GameManager>();
  game.cardTemplate = BuildCard;

  // The return type is spelled out because plain deduction would return a copy instead of a
  // reference to the child itself.
  const auto anchor = [&](const std::string& name, Vec3 at) -> Node& {
    Node& place = playWorld.AddChild(name);
    place.SetLocalPosition(at);
    return place;
  };
  Node& hand = anchor("HandPile", kHandAt);
  Node& used = anchor("Waste", kUsedAt);
  Node& boss = anchor("BossPile", kBossAt);
  Node& save = anchor("Save", kSaveAt);
  game.handTransform = hand;
  game.usedTransform = used;
  game.bossTransform = boss;
  game.saveTransform = save;

  auto& look = playWorld.Add<PileLook>();
  AddPicture(hand, "Slot", Art("slot"), 1);
  look.bossSlot = AddPicture(boss, "Slot", Art("slot"), 1);
  // Each edge reaches a little further left and lies a little deeper: the first at x -0.13 and
  // depth 0.51, the second at -0.26 and 0.52. They must stay nearer than the slot at depth 1,
  // which holds for fewer than 50 edges.
  for (int i = 1; i <= PileLook::kMostEdges; ++i) {
    SpriteRenderer& edge = AddPicture(hand, fmt::format("Edge{}", i), nullptr, 0.5f + 0.01f * i);
    edge.node().SetLocalPosition({-kEdgeStep * i, 0, 0.5f + 0.01f * i});
    edge.flipX = true;
    look.handEdges.emplace_back(edge);
  }
  AddPicture(used, "Slot", Art("slot"), 1);
  SpriteRenderer& glow = AddPicture(used, "Glow", Art("glow"), 0.9f);
  glow.node().SetLocalScale(1.06f);
  look.wasteGlow = glow;
  AddPicture(save, "Slot", Art("save_slot"), 1);
  // A little larger than a card, so that its rim takes a tap while a card is parked on it.
  save.Add<BoxCollider>(kCardSize * 1.15f);
  // Switching off the node takes both the picture and the tap area with it.
  save.SetActive(false);
  look.saveSlot = save;

  Node& score = anchor("ScorePos", kScoreAt);
  game.currentScorePos = score;
  // The anchors share one name, so flyPath, which keeps them in order of travel, is the way to
  // tell them apart.
  for (const Vec3& point : kFlyPath) game.flyPath.emplace_back(anchor("FlyPath", point));

  CoreSignals::playScreenOpened.Connect(&game, [&game] { game.Initialize(); });
  CoreSignals::playScreenClosed.Connect(&game, [&game] { game.ResetData(); });
  return game;
}

}  // namespace tavik
