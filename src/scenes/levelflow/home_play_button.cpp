/*
 * Puts a green Play button on the given canvas; a press opens the PopupGameStart popup through
 * PopupSystem's builder.
 */
#include "core/popups/popup_system.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/level_flow_builders.h"

namespace tavik {

void AddHomePlayButton(Node& canvas) {
  Button& play = Kit::AddButton(canvas, "Play", "Play", Kit::Tone::Green, {0, -470}, {340, 120});
  play.onClick.Connect([] { PopupSystem::GetOpenBuilder().SetType(PopupType::PopupGameStart).Open(); });
}

}  // namespace tavik
