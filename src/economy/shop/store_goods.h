#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

/// What a purchase keeps switched on, besides its goods.
enum class StoreOwned { Nothing, NoAds, FasterLives, StarterPack };

/// What a product of the store gives. The screens that sell a product grant it from here, and so does the
/// start of a run that finds a purchase paid for in a run that ended before its goods were given.
struct StoreGoods {
  /// The tool of the undo among `tools`.
  static constexpr int kUndo = -1;

  struct Units {
    int tool;
    int count;
  };

  std::string product;
  /// Given before the coins.
  std::vector<Units> tools;
  int coins = 0;
  std::string coinItem = "iap";
  /// Given after the coins, with no upper bound.
  int lives = 0;
  int unlimitedSeconds = 0;
  StoreOwned owned = StoreOwned::Nothing;
  /// Of the coin and tool reports.
  std::string position;
  /// Sent with no parameter, or with "status" "true"; none when empty.
  std::string analyticsEvent;
  bool withStatus = false;
  /// The reward popup shows the goods, from whichever screen they are bought.
  bool shownAsReward = false;
  /// The second analytics service's report of the screen that sells it, the first of two.
  std::string stepReport;

  bool GivesTools() const { return !tools.empty(); }
};

/// Every product of the store, in the order that the store lists them.
const std::vector<StoreGoods>& StoreCatalogue();

/// Null for a product that the game does not sell.
const StoreGoods* FindStoreGoods(std::string_view product);

/// The goods of a product that the game sells.
const StoreGoods& StoreGoodsOf(std::string_view product);

/// How a grant differs from the table's: the screen that sells it second reports under its own names.
struct StoreGrant {
  /// The table's when empty.
  std::string position;
  std::string stepReport;
  /// The reward popup shows the goods, whatever the table says; goods without a tile are named in a toast
  /// by the store's title.
  bool asReward = false;
  std::string title;
  /// A debug grant: nothing kept switched on, and no step report.
  bool test = false;
};

/// Gives the goods, shows them on the bar or in the reward popup, reports them and saves.
void GrantStoreGoods(const StoreGoods& goods, const StoreGrant& grant = {});

}  // namespace tavik
