/*
 * Keeps the player's answer in a file, so that consent counts as required only until there is one.
 * Update reads the file and must run before IsRequired can know of an answer from an earlier run.
 * LoadForm hands out a form, whose sheet stores the answer and then calls back, whether it is
 * accepted or closed.
 */
#include "platform/sandbox/sandbox_consent.h"

namespace tavik {
namespace {

constexpr const char* kAnswerFile = "consent.txt";

}  // namespace

class SandboxConsent::Form : public ConsentForm {
 public:
  explicit Form(SandboxConsent& consent) : consent_(consent) {}

  void Show(std::function<void(const std::string&)> onDismissed) override {
    // Builds the handler for either button. It holds the SandboxConsent and not the form, which
    // may be gone before the player answers.
    const auto answer = [&consent = consent_, onDismissed](std::string text) {
      return [&consent, onDismissed, text = std::move(text)] {
        consent.answered_ = true;
        consent.context_.WriteFile(kAnswerFile, text);
        onDismissed("");
      };
    };
    consent_.context_.Record("consent", "show_form");
    consent_.context_.Present({.kind = SheetKind::Consent,
                               .title = "Your privacy",
                               .text = "May ads be chosen by how you play?",
                               .note = "This build shows only test ads, and nothing leaves your computer.",
                               .acceptLabel = "Allow",
                               .declineLabel = "Don't allow",
                               .onAccept = answer("given"),
                               .onClose = answer("refused")});
  }

 private:
  SandboxConsent& consent_;
};

void SandboxConsent::Update(const Request& request, std::function<void(const std::string&)> onDone) {
  context_.Record("consent", "update", {{"geography", request.debugGeography}});
  // Any text counts as an answer, so a stored refusal also ends the asking.
  answered_ = !context_.ReadFile(kAnswerFile).empty();
  context_.Later([this, onDone] { onDone(context_.conditions.consentError); });
}

bool SandboxConsent::IsRequired() const {
  return context_.conditions.consentRequired && !answered_;
}

void SandboxConsent::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const std::string&)> onDone) {
  context_.Record("consent", "load_form");
  context_.Later([this, onDone] { onDone(std::make_shared<Form>(*this), context_.conditions.consentError); });
}

}  // namespace tavik
