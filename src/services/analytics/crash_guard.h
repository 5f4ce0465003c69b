#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/services/services.h"

namespace tavik {

inline void ReportCrash(const std::exception& error, const std::string& label) {
  CurrentServices().crashReporter->LogException(error);
  CurrentServices().crashReporter->Log("Exception occurred in " + label);
}

/// Runs `work`; an exception of any type goes to the crash reporter and no further.
template <class Work>
void ReportingCrashes(const std::string& label, Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    ReportCrash(error, label);
  } catch (...) {
    ReportCrash(std::runtime_error("an exception of an unknown type"), label);
  }
}

}  // namespace tavik
