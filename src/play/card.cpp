#include "play/card.h"

namespace tavik {

void Card::OnEnable() {}
void Card::OnDisable() {}
void Card::LateUpdate() {}

}  // namespace tavik
