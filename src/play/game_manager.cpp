#include "play/game_manager.h"

namespace tavik {

GameManager::GameManager() = default;
void GameManager::OnCreate() {
  instance = this;
}
void GameManager::Start() {}
void GameManager::Update() {}
void GameManager::OnDestroy() {}

}  // namespace tavik
