#pragma once

#include <vector>

#include "core/popups/popup_system.h"

namespace tavik {

inline constexpr const char* kBootSceneName = "Boot";

void RegisterScenes(World& world);

void BuildBootScene(Node& root);
void BuildHomeScene(Node& root);
void BuildGameScene(Node& root);

// What the boot scene makes for the whole run.
void BuildCurtain(Node& node);
void BuildPopupRoot(Node& node);
void BuildSandboxOverlay(Node& node);

/// The template of each popup.
std::vector<PopupSystem::PopupTypeTemplatePair> PopupList();

}  // namespace tavik
