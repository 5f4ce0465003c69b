/*
 * Threads draw the next index from a shared counter until none is left, so a slow job holds up
 * only its own thread.
 */
#include "baker/jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace baker {

void RunJobs(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  // Sorted and without repeats, so the message does not depend on which thread failed first.
  std::set<std::string> faults;
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        faults.insert(error.what());
      }
    }
  };

  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> workers;
  while (workers.size() < std::min(count, cores)) workers.emplace_back(work);
  // Joins the threads, after which `faults` can be read without the lock.
  workers.clear();

  if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

}  // namespace baker
