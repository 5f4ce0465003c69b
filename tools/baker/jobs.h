#pragma once

#include <cstddef>
#include <functional>

namespace baker {

// Runs job(0) to job(count - 1) on all cores. If some throw, the rest still run, and one error then lists
// every fault.
void RunJobs(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace baker
