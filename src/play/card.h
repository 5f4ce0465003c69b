#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "play/card_type.h"

namespace tavik {

/// One card of the play screen: a table card, a hand card, a boss joker, the waste or the saved card. It
/// knows its kind, value, looks and marks, its cell and whether it is covered; the rules of play are the
/// level controller's.
///
/// Seven sprite layers lie on the card, the face side in front of the back side. A card turned 180 degrees
/// about its vertical axis shows its back.
class Card : public Component {
 public:
  bool isGold = false;
  bool isBlue = false;
  bool isBack = false;     ///< Face down on the table, until it has turned up.
  bool isPressed = false;  ///< Covered by a card of a higher layer.
  bool isUsed = false;     ///< On the waste; taps on it are ignored.
  CardType cardType = CardType::Hand;
  int cardValue = 0;     ///< 0 (ace) to 12 (king), or 100 for a joker.
  int specialValue = 0;  ///< Colour of a key or lock, index of a moss, vine or leaf, or a counter.
  int x = 0;             ///< Layer of the card's cell.
  int y = 0;             ///< Row.
  int z = 0;             ///< Column.
  Vec3 endPos{0};        ///< Where the card is dealt to, in the board's space.
  Vec3 endAngle{0};      ///< The angles it is dealt with.

  // The layers, back side first.
  Ref<SpriteRenderer> bottomEffect;
  Ref<SpriteRenderer> bottomKnife;
  Ref<SpriteRenderer> bottom;
  Ref<SpriteRenderer> mid;
  Ref<SpriteRenderer> top;
  Ref<SpriteRenderer> topKnife;
  Ref<SpriteRenderer> topEffect;

  // The pictures. `valueSpriteA` holds value + 13 x suit for three suits, then the joker.
  std::vector<const Sprite*> valueSpriteA;
  std::vector<const Sprite*> midSprite;  ///< Face background per card skin.
  const Sprite* midBlue = nullptr;
  std::vector<const Sprite*> bottomSprie;  ///< Back per card skin.
  const Sprite* bottomBlue = nullptr;
  std::vector<const Sprite*> goldSprite;  ///< Gold back, gold face background.
  std::vector<const Sprite*> knife;
  std::vector<const Sprite*> bandageSprite;
  bool isbandage = false;
  std::vector<const Sprite*> keySprite;
  const Sprite* keyTemplate = nullptr;  ///< The swinging charm of a key mark.
  bool isKey = false;
  std::vector<Ref<Node>> keyGo;
  std::vector<const Sprite*> lockSprite;
  bool isLock = false;
  std::vector<const Sprite*> mossSprite;
  bool isMoss = false;
  std::vector<const Sprite*> vineSprite;
  bool isVine = false;
  int upDownValue = 0;  ///< 0: the value rises at each draw; 1: it falls.
  std::vector<const Sprite*> upDownSprite;
  std::vector<const Sprite*> chainSprite;  ///< Entry n - 1 for counter n.
  bool isChain = false;
  std::vector<const Sprite*> kelpSprite;  ///< Entry n - 1 for counter n.
  bool isKelp = false;
  std::vector<const Sprite*> leafSprite;
  bool isLeaf = false;
  std::vector<const Sprite*> mossUpDownSprite;  ///< Direction + 2 x index.
  bool isMossUpDown = false;
  std::vector<const Sprite*> vineUpDownSprite;  ///< Direction + 2 x index.
  bool isVineUpDown = false;

  /// Applies a cell code of a level file: kind, gold or blue, face down, mark. -1 makes a hand card.
  void SetCard(int index);

  /// A value 0-12 with a fresh suit; 1000 makes the card a joker.
  void SetValue(int index);

  void SetGold();

  // The marks. Showing or removing with `isAni` fades; removing plays the mark's sound.
  void SetBandage(bool showBandage, bool isAni);
  void SetKey(bool showKey, bool isAni, int keyIndex);
  void SetLock(bool showLock, bool isAni, int lockIndex);
  void SetMoss(bool showMoss, bool isAni, int mossIndex);
  void SetVine(bool showVine, bool isAni, int vineIndex);
  void SetUpDown(bool showUpDown, bool isAni, int upDownIndex);
  void SetChain(int ChainIndex);
  void SetKelp(int kelpIndex);
  void SetLeaf(bool showLeaf, bool isAni, int leafIndex);
  void SetMossUpDown(bool showMoss, bool isAni, int mossIndex, int upDownIndex);
  void SetVineUpDown(bool showVine, bool isAni, int vineIndex, int upDownIndex);

  /// The cover test against the level's grid; a free face-down card turns up, `overturnIndex` tenths of a
  /// second late.
  void SetSelfPressed(int overturnIndex);

  /// Empties the card's cell (a pick) or fills it again (an undo), and tests the cards below anew.
  void SetOtherPressed(bool isPick);

  /// Resets the card for the pool: inactive, turned to its back, every mark gone.
  void OnRecycle();

  /// The sorting order of the layers, so that a flying card draws above a pile.
  void SetLayer(int index);

  /// Follows the player's card skin; gold and blue cards keep theirs.
  void SetSkinCard();

  /// Whether the mark of the card's own kind shows; false for a kind without one.
  bool HasOwnMark() const;

  /// The rotation that the deal gives it: its end angle, turned to its back while it is face down.
  Quat DealtRotation() const;

  /// Whether the face side looks at the viewer.
  bool ShowsFace() const;

  /// A developer's look at the card: writes the colour of its back to the error log.
  void Test() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ShowMark(bool& flag, bool show, bool isAni, const Sprite* sprite, int soundOnRemoval);
  void ShowCounter(bool& flag, int counter, const std::vector<const Sprite*>& sprites);
  void ShowOnMarkLayers(const Sprite* sprite);
  void FadeMarkLayers(float alpha, bool emptyAtEnd);
  void ShowKeyCharms(bool show);
  void ShowFace(int value);
  int SkinIndex() const;
};

}  // namespace tavik
