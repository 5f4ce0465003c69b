#pragma once

#include "baker/cache.h"

namespace baker {

// Gives `output` an atlas for each folder of `source`, and takes away those whose folder is gone. An atlas
// that is up to date is left alone. Returns how many were written.
int BakeArt(const fs::path& source, const fs::path& output, const Cache& cache);

}  // namespace baker
