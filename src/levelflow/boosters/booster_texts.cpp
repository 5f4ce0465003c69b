/*
 * Gathers the four panel texts, then each tool's name and line: 4 + 6 * 2 = 16.
 */
#include "levelflow/boosters/booster_texts.h"

namespace tavik::BoosterTexts {

std::vector<OlderText> All() {
  std::vector<OlderText> names = {kBoosters, kBooster, kNewBooster, kClaim};
  for (const ToolText& tool : kTools) {
    names.push_back(tool.name);
    names.push_back(tool.line);
  }
  return names;
}

}  // namespace tavik::BoosterTexts
