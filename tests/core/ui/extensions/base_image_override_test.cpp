/*
 * Checks that an override sprite takes the place of an image's own sprite for the texture and the
 * preferred size, and that taking it away brings the own sprite back.
 */
#include "core/ui/extensions/base_image.h"
#include "core/ui/extensions/extensions_fixture.h"
#include "engine/render/sprite.h"

namespace tavik::Brisolt::UIExtensions {
namespace {

class BaseImageOverride : public ExtensionsTest {};

TEST_F(BaseImageOverride, AnOverrideSpriteIsShownAndMeasuredUntilItIsTakenAway) {
  BaseImage& image = NewRect("image", {100, 100}).Add<BaseImage>();
  // Without a sprite the preferred size is 0, not the 100 of the rectangle.
  EXPECT_EQ(image.PreferredHeight(), 0);
  const Sprite* own = Sprites::Get("ui/white_circle");
  const Sprite* other = Sprites::Get("ui/switch_on");
  image.SetSprite(own);
  EXPECT_EQ(image.PreferredHeight(), own->size.y);

  image.SetOverrideSprite(other);
  EXPECT_EQ(image.overrideSprite(), other);
  EXPECT_EQ(image.MainTexture(), other->texture);
  EXPECT_EQ(image.PreferredWidth(), other->size.x);
  EXPECT_EQ(image.PreferredHeight(), other->size.y);

  image.SetOverrideSprite(nullptr);
  // With no override set, overrideSprite() answers with the image's own sprite instead of null.
  EXPECT_EQ(image.overrideSprite(), own);
  EXPECT_EQ(image.PreferredHeight(), own->size.y);
}

}  // namespace
}  // namespace tavik::Brisolt::UIExtensions
