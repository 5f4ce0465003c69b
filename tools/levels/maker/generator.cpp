/*
 * Finds a layout for each planned level and turns it into a finished one. Catalogue draws the
 * takes of all families up front; for each plan, Make gets the cheapest one from Choose, passes it
 * through Mount and Tune, and tries another when either fails. Spent takes, use counts and rests
 * carry over from level to level, so the levels must be made in rising order.
 */
#include "levels/maker/generator.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "levels/maker/layout.h"

namespace tavik::levels {
namespace {

// A family used for level 3 can be chosen again from level 18 on.
constexpr int kFamilyRest = 15;

// What speaks against a take, counted in cards away from the planned size.
constexpr double kFamilyUseCost = 1.6;
constexpr double kFigureUseCost = 0.7;
constexpr double kOrnamentCardCost = 0.25;
constexpr double kFailureCost = 4;

// After this many layouts have failed a plan, it loses a feature.
constexpr int kPatience = 6;

// Hands out the takes of all families: each once, and the families in turn.
class Catalogue {
 public:
  explicit Catalogue(unsigned seed) {
    for (const Family& family : AllFamilies()) {
      // Fresh dice from the same seed for each family, so a change to one leaves the takes of the
      // others alone.
      Dice dice(seed);
      shelves_.push_back({family.name, Takes(family, dice)});
    }
  }

  FinishedLevel Make(Plan plan, Dice& dice) {
    for (Shelf& shelf : shelves_) shelf.failures = 0;
    for (int attempt = 1;; ++attempt) {
      auto [shelf, take] = Choose(plan, dice);
      // Copied before the erase, which invalidates the iterator. The take is spent even if it
      // fails below.
      const Layout layout = *take;
      shelf->takes.erase(take);

      if (std::optional<LevelFile> mounted = Mount(layout, dice)) {
        mounted->layout = shelf->name;
        if (const std::optional<FinishedLevel> level = Tune(*mounted, plan, dice)) {
          shelf->lastLevel = plan.number;
          ++shelf->uses;
          ++shelf->usesOfFigure[layout.figureSize];
          return *level;
        }
      }
      ++shelf->failures;
      // Trims this call's own copy of the plan, after attempts 6, 12 and so on, down to one
      // feature.
      if (attempt % kPatience == 0 && plan.features.size() > 1) plan.features.pop_back();
    }
  }

 private:
  struct Shelf {
    std::string name;
    std::vector<Layout> takes;
    int lastLevel = -kFamilyRest;
    int uses = 0;
    int failures = 0;  // For the level in hand.
    std::map<int, int> usesOfFigure;
  };

  using Choice = std::pair<Shelf*, std::vector<Layout>::iterator>;

  Choice Choose(const Plan& plan, Dice& dice) {
    Choice best;
    double leastCost = 0;
    for (Shelf& shelf : shelves_) {
      if (plan.number - shelf.lastLevel < kFamilyRest) continue;
      const double familyCost = kFamilyUseCost * shelf.uses + kFailureCost * shelf.failures + dice.Fraction();
      for (auto take = shelf.takes.begin(); take != shelf.takes.end(); ++take) {
        const int size = take->cards.size();
        // For a plan of 30 cards, a take of 34 with 4 ornaments adds 4 + 1 to the family's cost,
        // and 0.7 for each earlier use of its figure size.
        const double cost = familyCost + std::abs(size - plan.size) +
                            kFigureUseCost * shelf.usesOfFigure[take->figureSize] +
                            kOrnamentCardCost * (size - take->figureSize);
        if (best.first && cost >= leastCost) continue;
        best = {&shelf, take};
        leastCost = cost;
      }
    }
    if (!best.first) throw std::runtime_error("no layout is left for " + LevelName(plan.number));
    return best;
  }

  std::vector<Shelf> shelves_;
};

}  // namespace

std::vector<Family> AllFamilies() {
  std::vector<Family> families = FigureFamilies();
  std::ranges::copy(MosaicFamilies(), std::back_inserter(families));
  return families;
}

void Generate(const std::filesystem::path& sources, unsigned seed,
              const std::function<void(const FinishedLevel&)>& done) {
  Catalogue catalogue(seed);
  for (int number = 1; number <= kLevelCount; ++number) {
    Dice dice(seed, number);
    done(IsHandMade(number) ? FinishHandMade(LoadLevel(sources, number), number)
                            : catalogue.Make(PlanLevel(number, dice), dice));
  }
}

}  // namespace tavik::levels
