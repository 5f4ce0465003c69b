#include "app/application.h"

#include "platform/platform.h"

namespace tavik {

Application::Application() : sandbox_(*CurrentPlatform().files) {
  engine_.frameStarted.Connect([this] { sandbox_.Pump(Time::RealDelta()); });
}

void Application::Start() {}

}  // namespace tavik
