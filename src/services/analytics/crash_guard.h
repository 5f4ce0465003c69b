#pragma once

#include <exception>
#include <string>

#include "platform/services/services.h"

namespace tavik {

/// Runs `work`; an exception goes to the crash reporter and no further.
template <class Work>
void ReportingCrashes(const std::string& label, Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    CurrentServices().crashReporter->LogException(error);
    CurrentServices().crashReporter->Log("Exception occurred in " + label);
  }
}

}  // namespace tavik
