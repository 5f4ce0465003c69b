/*
 * Fills one picker cell with a thumbnail fitted to its button and, where there is one, a price.
 */
#include "decor/views/variant_element_ui_view.h"

#include "decor/rooms/currency_data_table.h"

namespace tavik {

// Fits by width unless that makes it too tall. In a 100 by 80 box, aspect 2 gives 100 by 50 and
// aspect 1 gives 80 by 80, each then scaled by 0.85.
Vec2 VariantElementUIView::FitThumbnail(Vec2 box, float aspect) {
  const float fittedHeight = box.x / aspect;
  const Vec2 fitted = fittedHeight > box.y ? Vec2(box.y * aspect, box.y) : Vec2(box.x, fittedHeight);
  return fitted * kThumbnailShare;
}

void VariantElementUIView::Setup(const Sprite* sprite, std::optional<Currency> currency) {
  const bool priced =
      currency && currency->type != CurrencyType::None && currency->type != CurrencyType::Star;
  if (currencyImage) {
    currencyImage->node().SetActive(priced);
    if (priced) currencyImage->sprite = CurrencyDataTable::Instance().GetCurrencySprite(currency->type);
  }
  if (costText) {
    // An ad price shows its icon but no number.
    const bool counted = priced && currency->type != CurrencyType::Ads && currency->value > 0;
    costText->node().SetActive(counted);
    if (counted) costText->SetText(std::to_string(currency->value));
  }

  if (!image) return;
  image->sprite = sprite;
  image->color = kWhite;
  if (sprite && sprite->size.y > 0 && button) {
    image->node().SetSize(FitThumbnail(button->node().Size(), sprite->size.x / sprite->size.y));
  }
}

}  // namespace tavik
