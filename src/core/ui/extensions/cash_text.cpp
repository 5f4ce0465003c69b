/*
 * Writes amounts of coins to a label, whole or in a short form with a letter. `SetCash` can also
 * count towards the amount with a tween on the node, starting from `Number`. The other two setters
 * write at once and leave `Number` alone. The limits are tested from the largest down, so the
 * first that fits decides.
 */
#include "core/ui/extensions/cash_text.h"

#include "engine/base/culture.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace tavik::Brisolt::UIExtensions {
namespace {

constexpr std::int64_t kBillion = 1'000'000'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kShortFromCash = 10'000'000;
constexpr std::int64_t kShortFromSmall = 10'000;

constexpr float kCountDownSeconds = 1;
constexpr float kCountUpSeconds = 1.8f;

/// The amount in single precision, as the short forms divide it.
float Single(std::int64_t amount) {
  return static_cast<float>(amount);
}

}  // namespace

void CashText::Show(const std::string& shown) {
  if (Text) Text->SetText(shown);
}

void CashText::SetCash(std::int64_t amount, bool animate) {
  // A count still running would go on writing over the new amount, so it ends before any form is
  // shown.
  KillTweens(node());
  if (amount >= kBillion) return Show(Culture::N2(Single(amount) / 1e9f) + "B");
  // 12,500,000 shows as "12.50M". The short forms return before `Number` is touched, so a later
  // count starts from the whole amount kept there.
  if (amount >= kShortFromCash) return Show(Culture::N2(Single(amount) / 1e6f) + "M");

  if (!animate) {
    Number = amount;
    return Show(Culture::N0(static_cast<double>(amount)));
  }

  // From 500 to 200 takes 1 second, from 200 to 500 takes 1.8; an equal amount takes the longer
  // time too.
  const float seconds = Number > amount ? kCountDownSeconds : kCountUpSeconds;
  const auto get = [this] { return Number; };
  const auto set = [this, amount](std::int64_t value) {
    // A step that arrives after the component's end must not touch the label.
    if (destroyed) return;
    Show(Culture::N0(static_cast<double>(value)));
    Number = amount;
  };
  TweenValue(node(), get, set, amount, seconds);
}

void CashText::SetSmallCash(std::int64_t amount) {
  const float value = Single(amount);
  if (amount >= kBillion) return Show(Culture::N1(value / 1e9f) + "B");
  if (amount >= kMillion) return Show(Culture::N1(value / 1e6f) + "M");
  if (amount >= kShortFromSmall) return Show(Culture::N1(value / 1e3f) + "k");
  Show(Culture::N0(value));
}

void CashText::SetLeaderBoardCash(std::int64_t amount) {
  const float value = Single(amount);
  if (amount >= kBillion) return Show(Culture::N1(value / 1e9f) + "B");
  if (amount >= kMillion) return Show(Culture::N1(value / 1e6f) + "M");
  // Single precision holds every whole number up to 16,777,216, so amounts from zero to below a
  // million lose no digit.
  Show(Culture::N0(value));
}

}  // namespace tavik::Brisolt::UIExtensions
