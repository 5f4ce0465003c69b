#include "platform/sandbox/sandbox_context.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>
#include <utility>

namespace tavik {
namespace {

constexpr std::size_t kMostReportsKept = 4096;
constexpr std::size_t kLargestJournal = std::size_t{256} * 1024;
constexpr const char* kJournal = "reports.jsonl";
constexpr const char* kOlderJournal = "reports.old.jsonl";

}  // namespace

std::string ServiceReport::ToJson() const {
  auto values = nlohmann::ordered_json::object();
  for (const EventParameter& each : params) {
    std::visit([&](const auto& value) { values[each.name] = value; }, each.value);
  }
  const nlohmann::ordered_json line = {{"service", service}, {"name", name}, {"params", values}};
  // Bytes that aren't valid UTF-8 are replaced; by default dump would throw on them.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SandboxContext::Pump(float seconds) {
  // The queue is emptied first, as an answer may call Later and change the vector under the loop.
  // What it adds waits for the next Pump.
  for (const auto& answer : std::exchange(answers_, {})) answer();

  if (!sheets_.empty() && sheets_.front().onReward) {
    SandboxSheet& ad = sheets_.front();
    ad.secondsToReward -= seconds;
    // The handler is taken out before it runs, so the reward comes once.
    if (ad.secondsToReward <= 0) std::exchange(ad.onReward, {})();
  }
  WriteJournal();
}

void SandboxContext::Record(std::string service, std::string name, EventParameters params) {
  reports_.push_back({std::move(service), std::move(name), std::move(params)});
  unwritten_ += reports_.back().ToJson() + "\n";
  if (reports_.size() > kMostReportsKept) reports_.pop_front();
}

std::vector<ServiceReport> SandboxContext::TakeReports() {
  std::vector<ServiceReport> taken(reports_.begin(), reports_.end());
  reports_.clear();
  return taken;
}

void SandboxContext::Present(SandboxSheet sheet) {
  sheet.serial = ++sheetCount_;
  sheets_.push_back(std::move(sheet));
}

void SandboxContext::Dismiss(bool accepted) {
  if (sheets_.empty()) return;

  // Off the queue before the handler runs, which may itself present or dismiss a sheet.
  const SandboxSheet sheet = std::move(sheets_.front());
  sheets_.pop_front();
  if (const auto& answer = accepted ? sheet.onAccept : sheet.onClose) answer();
}

std::string SandboxContext::ReadFile(const std::string& name) const {
  return files_.Read(PathOf(name)).value_or("");
}

void SandboxContext::WriteFile(const std::string& name, const std::string& text) {
  if (const std::error_code error = files_.Write(PathOf(name), text)) {
    spdlog::error("Cannot write {}: {}", PathOf(name).string(), error.message());
  }
}

// The journal is only for the curious, so a failure to write it is no error.
void SandboxContext::WriteJournal() {
  if (unwritten_.empty()) return;
  if (!journalSize_) journalSize_ = ReadFile(kJournal).size();

  // Checked before the append, so the journal can pass 262144 bytes by one batch and is set aside
  // at the next.
  if (*journalSize_ == 0 || *journalSize_ > kLargestJournal) {
    files_.Rename(PathOf(kJournal), PathOf(kOlderJournal));
    files_.Write(PathOf(kJournal), "");
    journalSize_ = 0;
  }
  files_.Append(PathOf(kJournal), unwritten_);
  *journalSize_ += std::exchange(unwritten_, {}).size();
}

}  // namespace tavik
