/*
 * Turns a cell code into a playing card and keeps its pictures in step with its state. SetCard
 * picks the type, value and mark; the mark setters go through ShowMark or ShowCounter, which draw
 * the same sprite on the front and back mark layers. Covering is worked out from the grids in
 * GameManager: SetOtherPressed writes the card's own cell, then has the cards below check theirs,
 * and those set free turn over. Cards are used again, so OnRecycle has to clear one before SetCard
 * deals it anew.
 */
#include "play/card.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/audio/solitaire_audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "engine/assets/prefs.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "play/game_manager.h"
#include "play/rules/cell_code.h"
#include "play/rules/match_rule.h"

namespace tavik {
namespace {

constexpr int kSuits = 3;
constexpr int kRanks = 13;
constexpr int kJokerFace = 52;
constexpr int kMakeJoker = 1000;
constexpr int kChainStart = 4;

constexpr float kMarkFade = 0.25f;
constexpr float kPunchTime = 0.5f;
constexpr float kCardPunch = 0.1f;
constexpr float kCounterPunch = 0.05f;

constexpr Color kCoveredTint{0.98f, 0.98f, 0.98f, 1};
constexpr float kTurnPulse = 0.175f;
constexpr float kTurnPulseTime = 0.15f;
constexpr float kTurnStagger = 0.1f;
constexpr float kTurnTime = 0.2f;

constexpr float kCharmSwing = -40;
constexpr float kCharmSwingTime = 1;
constexpr Vec3 kCharmPlaces[] = {
    {0.7f, 1.9f, -0.025f}, {-0.6f, -0.5f, -0.025f}, {-0.6f, -0.5f, 0.025f}, {0.7f, 1.9f, 0.025f}};

constexpr int kNoSound = -1;

// An index outside the list gives the nearest end: with 3 sprites, -1 gives the first and 7 the
// last. An empty list gives null.
const Sprite* Entry(const std::vector<const Sprite*>& sprites, int index) {
  if (sprites.empty()) return nullptr;
  return sprites[std::clamp(index, 0, static_cast<int>(sprites.size()) - 1)];
}

void Show(const Ref<SpriteRenderer>& layer, const Sprite* sprite) {
  if (layer) layer->sprite = sprite;
}

void PlaySound(int sound) {
  if (sound != kNoSound) TavikSolitaire::AudioManager::Play(static_cast<SoundName>(sound));
}

}  // namespace

int Card::SkinIndex() const {
  return Prefs::GetInt("CardSkin");
}

// Each suit takes 13 sprites in a row, so value 4 in suit 2 is sprite 4 + 26 = 30. The suit is
// drawn at each call and not stored; only the picture shows it.
void Card::ShowFace(int value) {
  const int suit = Random::Range(0, kSuits);
  Show(top, Entry(valueSpriteA, value + kRanks * suit));
}

// Expects a card as OnRecycle leaves it: flags and marks from an earlier use are not cleared here.
// The place in x, y and z is not set here either.
void Card::SetCard(int index) {
  const int value = Random::Range(0, kRanks);
  cardValue = value;
  ShowFace(value);
  const int skin = SkinIndex();
  Show(mid, Entry(midSprite, skin));
  Show(bottom, Entry(bottomSprie, skin));
  // Positive even codes are dealt face down: 6 is, 7 and 0 are not.
  isBack = index > 0 && index % 2 == 0;

  if (index == kHandCellCode) {
    cardType = CardType::Hand;
    return;
  }
  const auto kind = KindOfCell(index);
  if (!kind) return;
  cardType = kind->type;
  if (kind->type == CardType::Joker) {
    cardValue = kJokerValue;
    const int look = Prefs::GetInt("CardType");
    if (look >= 0 && look <= 3) Show(top, Entry(valueSpriteA, kJokerFace));
  }
  if (kind->gold) SetGold();
  if (kind->blue) {
    isBlue = true;
    Show(bottom, bottomBlue);
    Show(mid, midBlue);
  }
  switch (kind->mark) {
    case CellMark::None:
      break;
    case CellMark::Bandage:
      SetBandage(true, false);
      break;
    case CellMark::Key:
      SetKey(true, false, kind->index);
      break;
    case CellMark::Lock:
      SetLock(true, false, kind->index);
      break;
    case CellMark::Moss:
      SetMoss(true, false, kind->index);
      break;
    case CellMark::Vine:
      SetVine(true, false, kind->index);
      break;
    case CellMark::UpDown:
      SetUpDown(true, false, kind->direction);
      break;
    case CellMark::Chain:
      SetChain(kChainStart);
      break;
    case CellMark::Kelp:
      SetKelp(GameManager::kelpMax);
      break;
    case CellMark::Leaf:
      SetLeaf(true, false, kind->index);
      break;
    case CellMark::MossUpDown:
      SetMossUpDown(true, false, kind->index, kind->direction);
      break;
    case CellMark::VineUpDown:
      SetVineUpDown(true, false, kind->index, kind->direction);
      break;
  }
}

void Card::SetValue(int index) {
  if (index == kMakeJoker) {
    cardType = CardType::Joker;
    cardValue = kJokerValue;
    Show(top, Entry(valueSpriteA, kJokerFace));
    return;
  }
  if (cardType == CardType::Joker) cardType = CardType::Normal;
  cardValue = index;
  ShowFace(index);
}

void Card::SetGold() {
  isGold = true;
  Show(mid, Entry(goldSprite, 1));
  Show(bottom, Entry(goldSprite, 0));
  Show(bottomKnife, nullptr);
  Show(topKnife, nullptr);
}

// The marks

void Card::ShowOnMarkLayers(const Sprite* sprite) {
  Show(bottomEffect, sprite);
  Show(topEffect, sprite);
}

void Card::FadeMarkLayers(float alpha, bool emptyAtEnd) {
  for (const Ref<SpriteRenderer>& layer : {topEffect, bottomEffect}) {
    if (!layer) continue;
    KillTweens(*layer);
    Tween fade = TweenFade(*layer, alpha, kMarkFade).Ease(Ease::Linear);
    // Hung on the bottom layer alone, so that it runs once for both. The check leaves the pictures
    // in place if the mark of the card's type has been set again meanwhile.
    if (emptyAtEnd && layer == bottomEffect) {
      fade.OnComplete(Guard([this] {
        if (!HasOwnMark()) ShowOnMarkLayers(nullptr);
      }));
    }
  }
}

// `flag` refers to a member such as isKey and changes at once, before any animation ends. Showing
// sets alpha to 0 for a fade or straight to 1, which also undoes an earlier fade-out. Removal
// plays its sound even without animation.
void Card::ShowMark(bool& flag, bool show, bool isAni, const Sprite* sprite, int soundOnRemoval) {
  flag = show;
  if (show) {
    ShowOnMarkLayers(sprite);
    for (const Ref<SpriteRenderer>& layer : {topEffect, bottomEffect}) {
      if (!layer) continue;
      KillTweens(*layer);
      layer->color.a = isAni ? 0 : 1;
    }
    if (isAni) FadeMarkLayers(1, false);
    return;
  }
  PlaySound(soundOnRemoval);
  if (!isAni) {
    ShowOnMarkLayers(nullptr);
    return;
  }
  TweenPunchScale(node(), Vec3(kCardPunch), kPunchTime, 10, 1);
  FadeMarkLayers(0, true);
}

void Card::SetBandage(bool showBandage, bool isAni) {
  ShowMark(isbandage, showBandage, isAni, Entry(bandageSprite, 0), int(SoundName::BreakBandage));
}

void Card::SetKey(bool showKey, bool isAni, int keyIndex) {
  // specialValue is shared by the numbered marks and the counters, so a card can hold the number
  // of only one of them.
  specialValue = keyIndex;
  ShowMark(isKey, showKey, isAni, Entry(keySprite, keyIndex), int(SoundName::PickKey));
  ShowKeyCharms(showKey);
}

void Card::SetLock(bool showLock, bool isAni, int lockIndex) {
  specialValue = lockIndex;
  ShowMark(isLock, showLock, isAni, Entry(lockSprite, lockIndex), int(SoundName::BreakLock));
}

void Card::SetMoss(bool showMoss, bool isAni, int mossIndex) {
  specialValue = mossIndex;
  ShowMark(isMoss, showMoss, isAni, Entry(mossSprite, mossIndex), int(SoundName::BreakMoss));
}

void Card::SetVine(bool showVine, bool isAni, int vineIndex) {
  specialValue = vineIndex;
  ShowMark(isVine, showVine, isAni, Entry(vineSprite, vineIndex), int(SoundName::BreakVine));
}

void Card::SetUpDown(bool showUpDown, bool isAni, int upDownIndex) {
  upDownValue = upDownIndex;
  // This mark has no flag, so a local takes its place. HasOwnMark is false for such a card, and
  // the layers are emptied after the fade.
  bool shown = showUpDown;
  ShowMark(shown, showUpDown, isAni, Entry(upDownSprite, upDownIndex), kNoSound);
}

void Card::SetLeaf(bool showLeaf, bool isAni, int leafIndex) {
  specialValue = leafIndex;
  ShowMark(isLeaf, showLeaf, isAni, Entry(leafSprite, leafIndex), int(SoundName::BreakMoss));
}

void Card::SetMossUpDown(bool showMoss, bool isAni, int mossIndex, int upDownIndex) {
  specialValue = mossIndex;
  upDownValue = upDownIndex;
  const Sprite* sprite = Entry(mossUpDownSprite, upDownIndex + 2 * mossIndex);
  ShowMark(isMossUpDown, showMoss, isAni, sprite, int(SoundName::BreakMoss));
}

void Card::SetVineUpDown(bool showVine, bool isAni, int vineIndex, int upDownIndex) {
  specialValue = vineIndex;
  upDownValue = upDownIndex;
  const Sprite* sprite = Entry(vineUpDownSprite, upDownIndex + 2 * vineIndex);
  ShowMark(isVineUpDown, showVine, isAni, sprite, int(SoundName::BreakMoss));
}

// Compares the new count with specialValue to choose the animation. Going from 4 to 3 shows sprite
// 2 and punches the mark layers; from 1 to 0 punches the whole card and fades the mark out. An
// unchanged count only sets the pictures again.
void Card::ShowCounter(bool& flag, int counter, const std::vector<const Sprite*>& sprites) {
  const int previous = specialValue;
  specialValue = counter;
  flag = counter > 0;
  if (counter >= 1) {
    ShowOnMarkLayers(Entry(sprites, counter - 1));
    if (counter == previous) return;
    FadeMarkLayers(1, false);
    for (const Ref<SpriteRenderer>& layer : {topEffect, bottomEffect}) {
      if (!layer) continue;
      Node& layerNode = layer->node();
      KillTweens(layerNode);
      // A punch cut short may leave the layer at an odd size, and the next one would build on it.
      layerNode.SetLocalScale(1);
      TweenPunchScale(layerNode, Vec3(kCounterPunch), kPunchTime, 10, 1)
          .OnComplete(layerNode.Guard([&layerNode] { layerNode.SetLocalScale(1); }));
    }
    return;
  }
  if (counter == previous) {
    ShowOnMarkLayers(nullptr);
    return;
  }
  TweenPunchScale(node(), Vec3(kCardPunch), kPunchTime, 10, 1);
  FadeMarkLayers(0, true);
}

void Card::SetChain(int ChainIndex) {
  ShowCounter(isChain, ChainIndex, chainSprite);
}

void Card::SetKelp(int kelpIndex) {
  ShowCounter(isKelp, kelpIndex, kelpSprite);
}

void Card::ShowKeyCharms(bool show) {
  for (const Ref<Node>& charm : keyGo) {
    if (charm) charm->Destroy();
  }
  keyGo.clear();
  if (!show || !keyTemplate) return;
  for (const Vec3& place : kCharmPlaces) {
    Node& charm = node().AddChild("KeyCharm");
    auto& picture = charm.Add<SpriteRenderer>(keyTemplate, bottom ? bottom->pixelsPerUnit : 100);
    picture.sorting = topEffect ? topEffect->sorting : Sorting{};
    picture.flipX = place.z > 0;
    charm.SetLocalPosition(place);
    TweenTurn(charm, {0, 0, kCharmSwing}, kCharmSwingTime).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
    keyGo.push_back(charm);
  }
}

// Looks only at the flag that belongs to cardType, so a mark set on a card of another type doesn't
// count. Types without a flag give false.
bool Card::HasOwnMark() const {
  switch (cardType) {
    case CardType::Bandage:
      return isbandage;
    case CardType::Key:
      return isKey;
    case CardType::Lock:
      return isLock;
    case CardType::Moss:
      return isMoss;
    case CardType::Vine:
      return isVine;
    case CardType::Chain:
      return isChain;
    case CardType::Kelp:
      return isKelp;
    case CardType::Leaf:
      return isLeaf;
    case CardType::MossUpDown:
      return isMossUpDown;
    case CardType::VineUpDown:
      return isVineUpDown;
    default:
      return false;
  }
}

// Covering

void Card::SetSelfPressed(int overturnIndex) {
  // Anything in a higher layer within one row and column covers the card: for (1, 4, 4), rows and
  // columns 3 to 5 of layers 2 and up. At a border the grid is asked for row or column -1.
  const Grid<int>& map = GameManager::map;
  isPressed = false;
  for (int layer = x + 1; layer < map.Layers() && !isPressed; ++layer) {
    for (int row = y - 1; row <= y + 1; ++row) {
      for (int column = z - 1; column <= z + 1; ++column) {
        if (map.At(layer, row, column) > 0) isPressed = true;
      }
    }
  }

  if (!isPressed && isBack) {
    Node& self = node();
    // Earlier tweens are ended before the scale is read. The pulse returns to the scale it started
    // from, so one read in mid-pulse would stay.
    CompleteTweens(self, false);
    KillTweens(self);
    const float delay = kTurnStagger * overturnIndex;
    const Vec3 scale = self.LocalScale();
    TweenScale(self, scale + Vec3(kTurnPulse), kTurnPulseTime)
        .Ease(Ease::InOutQuad)
        .Loops(2, Loop::Yoyo)
        .Delay(delay);
    // Starts as the pulse reaches its peak. For overturnIndex 2 the pulse starts at 0.2 s and the
    // turn runs from 0.35 to 0.55 s; isBack stays true until then.
    TweenTurn(self, {0, -180, 0}, kTurnTime)
        .Ease(Ease::Linear)
        .Delay(delay + kTurnPulseTime)
        .OnComplete(Guard([this] { isBack = false; }));
  }

  const Color tint = isPressed ? kCoveredTint : kWhite;
  for (SpriteRenderer* layer : node().GetAllInChildren<SpriteRenderer>()) {
    layer->color = Color(tint.r, tint.g, tint.b, layer->color.a);
  }
}

void Card::SetOtherPressed(bool isPick) {
  // The map must change before the cards below are asked, because SetSelfPressed reads it.
  GameManager::map.Set(x, y, z, isPick ? 0 : 1);
  int stagger = 0;
  for (int layer = x - 1; layer >= 0; --layer) {
    for (int row = y - 1; row <= y + 1; ++row) {
      for (int column = z - 1; column <= z + 1; ++column) {
        if (GameManager::map.At(layer, row, column) <= 0) continue;
        const Ref<Card> below = GameManager::tableCardIsPressedList.At(layer, row, column);
        if (below) below->SetSelfPressed(stagger);
        // Counts each occupied cell, also one whose card stays covered. Of three cells with the
        // second still covered, the others turn with delays of 0 and 0.2 s.
        ++stagger;
      }
    }
  }
}

// The pool and the looks

void Card::OnRecycle() {
  Node& self = node();
  KillTweens(self);
  self.SetActive(false);
  self.SetParent(nullptr, false);
  self.SetLocalScale(1);
  self.SetLocalPosition({0, 1000, 0});
  self.SetLocalAngles({0, 180, 0});
  isUsed = isGold = isBlue = isBack = isPressed = false;
  // ShowCounter compares with specialValue: a 4 left here would make the next chain of 4 look
  // unchanged and skip its fade and punch.
  specialValue = x = y = z = cardValue = upDownValue = 0;
  cardType = CardType::Hand;
  endPos = endAngle = Vec3(0);
  for (const Ref<SpriteRenderer>& layer :
       {bottomEffect, bottomKnife, bottom, mid, top, topKnife, topEffect}) {
    if (!layer) continue;
    KillTweens(*layer);
    layer->color = kWhite;
    layer->sprite = nullptr;
  }
  isbandage = isKey = isLock = isMoss = isVine = isChain = isKelp = isLeaf = isMossUpDown = isVineUpDown =
      false;
  ShowKeyCharms(false);
  SetLayer(0);
}

void Card::SetLayer(int index) {
  for (const Ref<SpriteRenderer>& layer : {bottomEffect, bottom, mid, top, topEffect}) {
    if (layer) layer->sorting.order = index;
  }
}

void Card::SetSkinCard() {
  if (isGold || isBlue) return;
  const int skin = SkinIndex();
  Show(mid, Entry(midSprite, skin));
  Show(bottom, Entry(bottomSprie, skin));
}

Quat Card::DealtRotation() const {
  const Quat turned = RotationOf({0, 0, endAngle.z});
  // The half turn about y is applied before the tilt, so a card lying face down leans the same way
  // as one face up.
  return isBack ? turned * RotationOf({0, 180, 0}) : turned;
}

bool Card::ShowsFace() const {
  // Unturned, the normal is (0, 0, -1) and the face shows; after a half turn about y its z is 1
  // and the back shows. Exactly edge-on counts as face.
  const Vec3 normal = node().Rotation() * Vec3(0, 0, -1);
  return normal.z <= 0;
}

void Card::Test() const {
  const Color colour = bottom ? bottom->color : kClear;
  spdlog::error("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", colour.r, colour.g, colour.b, colour.a);
}

void Card::OnEnable() {
  GlobalEvents().RegisterEvent(GlobalEventId::CardSkinChange, this, &Card::SetSkinCard);
}

void Card::OnDisable() {
  GlobalEvents().RemoveEvent(GlobalEventId::CardSkinChange, this, &Card::SetSkinCard);
}

// Goes by the actual rotation, not by isBack, so the sides swap halfway through a turn while
// isBack is still true.
void Card::LateUpdate() {
  // Only the side that looks at the viewer is drawn, so that a turned card shows its back.
  const bool face = ShowsFace();
  for (const Ref<SpriteRenderer>& layer : {mid, top, topKnife, topEffect}) {
    if (layer) layer->SetEnabled(face);
  }
  for (const Ref<SpriteRenderer>& layer : {bottomEffect, bottomKnife, bottom}) {
    if (layer) layer->SetEnabled(!face);
  }
}

}  // namespace tavik
