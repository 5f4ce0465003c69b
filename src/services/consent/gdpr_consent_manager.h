#pragma once

#include "engine/scene/component.h"
#include "platform/services/ads.h"

namespace tavik {

/// Shows the consent form for as long as the consent service says that an answer is required.
class GDPRConsentManager : public Component {
 public:
  void Start() override;

 private:
  void LoadForm();

  std::shared_ptr<ConsentForm> _consentForm;
};

}  // namespace tavik
