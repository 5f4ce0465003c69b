/*
 * Hooks the sandbox to the engine's frame signal, then loads the text table, connects the layers
 * and registers the scenes before the boot scene is loaded by its name.
 */
#include "app/application.h"

#include "app/connections.h"
#include "core/localization/older_text.h"
#include "engine/assets/settings.h"
#include "platform/platform.h"
#include "scenes/scenes.h"

namespace tavik {

Application::Application() : sandbox_(*CurrentPlatform().files) {
  engine_.frameStarted.Connect([this] { sandbox_.Pump(Time::RealDelta()); });
}

void Application::Start() {
  sandbox_.conditions.consentRequired = Settings::Bool("consentRequired");
  OlderTextTable::Load();
  ConnectLayers();
  RegisterScenes(engine_.world());
  engine_.world().LoadSceneNow(kBootSceneName);
}

}  // namespace tavik
