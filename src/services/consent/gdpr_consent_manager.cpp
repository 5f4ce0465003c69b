/*
 * Updates the consent state at start, then loads a form if one is available and shows it while an
 * answer is required. After a form closes without an error, another is loaded and the requirement
 * is checked again. An error at any step is logged and ends the chain.
 */
#include "services/consent/gdpr_consent_manager.h"

#include <spdlog/spdlog.h>

#include "engine/assets/settings.h"
#include "platform/services/services.h"

namespace tavik {
namespace {

bool Succeeded(const std::string& error) {
  if (!error.empty()) spdlog::error("{}", error);
  return error.empty();
}

}  // namespace

void GDPRConsentManager::Start() {
  const Consent::Request request{.debugGeography = "EEA", .testDeviceId = Settings::Text("ads.testDevice")};
  const auto onUpdated = [this](const std::string& error) {
    if (Succeeded(error) && CurrentServices().consent->IsFormAvailable()) LoadForm();
  };
  CurrentServices().consent->Update(request, Guard(onUpdated));
}

void GDPRConsentManager::LoadForm() {
  CurrentServices().consent->LoadForm(
      Guard([this](std::shared_ptr<ConsentForm> form, const std::string& error) {
        if (!Succeeded(error)) return;
        // The member keeps the form alive after this callback returns, while it is still on
        // screen.
        _consentForm = std::move(form);
        if (!CurrentServices().consent->IsRequired()) return;

        _consentForm->Show(Guard([this](const std::string& showError) {
          if (Succeeded(showError)) LoadForm();
        }));
      }));
}

}  // namespace tavik
