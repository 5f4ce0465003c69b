#pragma once

namespace tavik {

enum class ComboBonus { None, HandCard, Joker };

/// The bonus that a combo brings. Players who first installed version 1.28 or older keep the old rule
/// (a hand card at 15, 25, ..., a joker at 20, 30, ...); the others get one hand card at 20.
constexpr ComboBonus ComboBonusAt(float version, int combo) {
  constexpr float kLastLegacyVersion = 1.28f;
  if (version > kLastLegacyVersion) return combo == 20 ? ComboBonus::HandCard : ComboBonus::None;
  if (combo < 15 || combo % 5 != 0) return ComboBonus::None;
  return combo % 10 == 0 ? ComboBonus::Joker : ComboBonus::HandCard;
}

}  // namespace tavik
