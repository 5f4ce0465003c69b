#pragma once

#include "platform/sandbox/sandbox_context.h"
#include "platform/services/ads.h"

namespace tavik {

/// Asks once, when the conditions say that consent is required, and keeps the answer in the data folder.
class SandboxConsent : public Consent {
 public:
  explicit SandboxConsent(SandboxContext& context) : context_(context) {}

  void Update(const Request& request, std::function<void(const std::string&)> onDone) override;
  bool IsFormAvailable() const override { return true; }
  bool IsRequired() const override;
  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const std::string&)> onDone) override;

 private:
  class Form;

  SandboxContext& context_;
  bool answered_ = false;
};

}  // namespace tavik
