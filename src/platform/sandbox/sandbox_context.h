#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/services/ads.h"
#include "platform/services/reporting.h"

namespace tavik {

/// One call to an outside service.
struct ServiceReport {
  std::string service;
  std::string name;
  EventParameters params;

  /// One line of JSON, with the parameters in their order.
  std::string ToJson() const;
};

/// What a sheet is, for the picture that it carries.
enum class SheetKind { Question, Ad, Purchase, Consent, Exit };

/// A test ad or a dialog that a stand-in lays over the game.
struct SandboxSheet {
  SheetKind kind = SheetKind::Question;
  AdFormat adFormat = AdFormat::Interstitial;  ///< Of an ad.
  std::string title;
  std::string text;
  std::string detail;  ///< A price, say.
  std::string note;    ///< The small print.
  std::string acceptLabel;
  std::string declineLabel;
  std::function<void()> onAccept;
  std::function<void()> onClose;  ///< Declined, or an ad closed.

  /// A rewarded ad runs `onReward` when this has counted down from `rewardLength`.
  float secondsToReward = 0;
  float rewardLength = 0;
  std::function<void()> onReward;
  int serial = 0;
};

/// How the stand-ins behave. Tests change it to make them fail.
struct SandboxConditions {
  bool adsFill = true;
  bool adsFailToDisplay = false;
  bool adsThrow = false;
  bool storeDown = false;
  bool storeNeverAnswers = false;
  bool hostMissing = false;
  bool remoteServicesMissing = false;
  bool consentRequired = false;
  std::string consentError;
};

/// What the stand-ins share: their late answers, the record of calls, and what they show.
class SandboxContext {
 public:
  SandboxConditions conditions;
  bool bannerVisible = false;
  bool rectangleVisible = false;
  std::string toast;  ///< Waiting to be shown.

  explicit SandboxContext(FileSystem& files) : files_(files) {}
  ~SandboxContext() { WriteJournal(); }

  /// Once a frame: delivers the answers that are due.
  void Pump(float seconds);
  void Later(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

  void Record(std::string service, std::string name, EventParameters params = {});
  std::vector<ServiceReport> TakeReports();

  /// Sheets queue up, and the oldest is the one on screen.
  void Present(SandboxSheet sheet);
  const SandboxSheet* CurrentSheet() const { return sheets_.empty() ? nullptr : &sheets_.front(); }
  void Dismiss(bool accepted);

  /// A stand-in's own file in the data folder. A missing one is empty.
  std::string ReadFile(const std::string& name) const;
  void WriteFile(const std::string& name, const std::string& text);

 private:
  FileSystem::Path PathOf(const std::string& name) const { return files_.DataFolder() / "sandbox" / name; }
  void WriteJournal();

  FileSystem& files_;
  std::vector<std::function<void()>> answers_;
  std::deque<ServiceReport> reports_;
  std::deque<SandboxSheet> sheets_;
  int sheetCount_ = 0;
  std::string unwritten_;
  std::optional<std::size_t> journalSize_;
};

}  // namespace tavik
