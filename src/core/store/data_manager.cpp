// The counts and flags that DataManager keeps in the preferences.

#include "core/store/data_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/core_signals.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/store/day_stamp.h"
#include "core/utility/saturate.h"
#include "engine/assets/prefs.h"

namespace tavik {
namespace {

constexpr int kSilverPerCoin = 1000;
constexpr int kDefaultStrengthMax = 5;
constexpr int kPiggyBankMostLevels = 7;
constexpr int kPiggyBankMostGold = 60;
constexpr int kJokerPackMinutes = 20;
constexpr int kSaleHours = 32;

// Saturates at the limits of int instead of wrapping round, and sets no other bound on the stored
// count.
void Add(std::string_view key, int change) {
  Prefs::SetInt(key, SaturatingAdd(Prefs::GetInt(key), change));
}

// The cap is applied after the change: with a most of 99, a stored 97 and a change of 5 leave 99,
// and the excess is lost.
void AddUpTo(std::string_view key, int change, int most) {
  Prefs::SetInt(key, std::min(AddToBalance(Prefs::GetInt(key), change), most));
}

// Locks and hunger are stored inverted, so that an absent key means locked or hungry.
void SetInverted(std::string_view key, bool flag) {
  Prefs::SetInt(key, flag ? 0 : 1);
}
bool GetInverted(std::string_view key) {
  return Prefs::GetInt(key) == 0;
}

// The key functions below fix the names under which progress is stored. Changing a format would
// leave existing values under the old key, and the getters would then see them as absent.
std::string StageLockKey(int stage) {
  return fmt::format("StageLock{}", stage);
}
std::string StageStarKey(int stage) {
  return fmt::format("Stage{}Star", stage);
}
std::string StageScoreKey(int stage) {
  return fmt::format("Stage{}Score", stage);
}
std::string ToolKey(int tool) {
  return fmt::format("Tool{}", tool);
}
std::string ToolLockKey(int tool) {
  return fmt::format("ToolLock{}", tool);
}
std::string AnimalCountKey(int kind) {
  return fmt::format("Animal{}Count", kind);
}
// The word between the two numbers keeps them apart: kind 1 with index 12 gives "1Animal12Hungry",
// and kind 11 with index 2 gives "11Animal2Hungry".
std::string AnimalHungryKey(int kind, int index) {
  return fmt::format("{}Animal{}Hungry", kind, index);
}
std::string AnimalTimePrefix(int kind, int index) {
  return fmt::format("{}Animal{}Time_", kind, index);
}

}  // namespace

// Levels.

const std::array<int, 88> DataManager::hardLevel = {
    16,  19,  25,  31,  35,  38,  44,  50,  56,  60,  62,  63,  68,  69,  70,  75,  78,  79,
    85,  88,  92,  95,  100, 105, 109, 111, 118, 119, 126, 132, 133, 135, 136, 138, 141, 146,
    148, 151, 156, 161, 162, 170, 178, 183, 187, 190, 197, 199, 210, 220, 229, 230, 234, 241,
    245, 247, 260, 268, 269, 272, 285, 288, 290, 298, 299, 309, 310, 316, 321, 325, 328, 333,
    338, 343, 353, 363, 365, 369, 376, 381, 384, 389, 392, 394, 403, 411, 413, 414,
};

// Built once from hardLevel during static initialization, so static initializers in other source
// files must not rely on it. Lookups go by key through isHardLevel, which ignores the mapped text.
const std::map<int, std::string> DataManager::hardLevelDict = [] {
  std::map<int, std::string> levels;
  for (int level : hardLevel) levels.emplace(level, "");
  return levels;
}();

void DataManager::SetStageStatus(int stage, bool isLock) {
  SetInverted(StageLockKey(stage), isLock);
}

bool DataManager::GetStageStatus(int stage) {
  return GetInverted(StageLockKey(stage));
}

void DataManager::SetStageStars(int stage, int starCount) {
  // A replay can only raise the result: after 3 stars, a run with 2 writes nothing. An absent key
  // reads as 0, so a first result of 0 is not written either.
  if (starCount > GetStageStars(stage)) Prefs::SetInt(StageStarKey(stage), starCount);
}

int DataManager::GetStageStars(int stage) {
  return Prefs::GetInt(StageStarKey(stage));
}

void DataManager::SetStageScore(int stage, int scoreCount) {
  Prefs::SetInt(StageScoreKey(stage), scoreCount);
}

int DataManager::GetStageScore(int stage) {
  return Prefs::GetInt(StageScoreKey(stage));
}

// Tools and undo.

void DataManager::ChangeToolCount(int toolIndex, int toolChangeCount, const std::string& pos) {
  // Tracking is told of the requested change before the cap applies, so a gain at toolMax is still
  // reported though the count stays the same.
  CoreSignals::boosterTracking.Emit(TrackingDirection(toolChangeCount), pos, toolIndex);
  AddUpTo(ToolKey(toolIndex), toolChangeCount, toolMax);
}

int DataManager::GetToolCount(int toolIndex) {
  return Prefs::GetInt(ToolKey(toolIndex));
}

void DataManager::SetToolStatus(int toolIndex, bool isLock) {
  SetInverted(ToolLockKey(toolIndex), isLock);
}

bool DataManager::GetToolStatus(int toolIndex) {
  return GetInverted(ToolLockKey(toolIndex));
}

void DataManager::ChangeUnDoCount(int value, const std::string& pos) {
  // The undo shares the tools' signal, and kUndoIndex lets listeners tell it from a tool. Unlike a
  // tool, its count is not capped at toolMax.
  CoreSignals::boosterTracking.Emit(TrackingDirection(value), pos, kUndoIndex);
  Add("UnDo", value);
}

int DataManager::GetUnDoCount() {
  return Prefs::GetInt("UnDo");
}

// Coins and silver.

void DataManager::ChangeGoldCount(int goldChangeCount, const std::string& name, const std::string& booster,
                                  bool push) {
  PlayerData::current.AddCoin(goldChangeCount, name, booster, push);
  // Notifies after AddCoin, so the event carries the new balance.
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, GetGoldCount());
}

int DataManager::GetGoldCount() {
  return PlayerData::current.cointCount;
}

void DataManager::ChangeSliverCount(int sliverChangeCount) {
  // The sum may be negative at this point; the next two steps settle that by borrowing coins.
  const int silver = SaturatingAdd(GetSliverCount(), sliverChangeCount);
  // Integer division rounds towards zero, so a negative sum needs one coin more. With 300 silver
  // and a change of -500 the sum is -200: the division gives 0, the correction makes it -1 coin,
  // and 800 silver are stored. With 900 and a change of 2300 the sum is 3200, which gives 3 coins
  // and 200 silver.
  const int coins = silver / kSilverPerCoin - (silver < 0 ? 1 : 0);

  Prefs::SetInt("Sliver", silver % kSilverPerCoin + (silver < 0 ? kSilverPerCoin : 0));
  // Silver is stored first, so listeners to the coin change already read the new silver count.
  // When no whole coin moves, the coin event is left out.
  if (coins != 0) ChangeGoldCount(coins, "", "free", false);
  OnSliverChange.Emit();
}

int DataManager::GetSliverCount() {
  return Prefs::GetInt("Sliver");
}

// The lives of the older screens.

void DataManager::ChangeStrengthCount(int strengthChangeCount) {
  // Only losses are dropped, and without a signal; lives gained during the unlimited time are
  // still added up to the maximum.
  if (strengthChangeCount < 0 && IsStrengthUnlimited()) return;

  AddUpTo("Strength", strengthChangeCount, GetSteengthMax());
  OnStrengthChange.Emit();
}

int DataManager::GetStrengthCount() {
  return Prefs::GetInt("Strength");
}

// Read on each use, so a stored maximum takes effect at once; without one the default applies. The
// same value sets the lives given on the first run.
int DataManager::GetSteengthMax() {
  return Prefs::GetInt("StengthMax", kDefaultStrengthMax);
}

// The unlimited time lasts one day from the saved stamp, and is over once exactly a full day has
// passed.
bool DataManager::IsStrengthUnlimited() {
  return DayStamp::Load("UnLimitLife_").SecondsSince() < DayStamp::kSecondsPerDay;
}

// The piggy bank and the timed offers.

void DataManager::ChangePiggyBankLevelCount(int value) {
  AddUpTo("PiggyBankLevelCount", value, kPiggyBankMostLevels);
}

int DataManager::GetPiggyBankLevelCount() {
  return Prefs::GetInt("PiggyBankLevelCount");
}

// Replaces the amount instead of adding to it, unlike the level count above. The signal goes out
// even when the cap leaves the stored amount as it was.
void DataManager::SetPiggyBankGoldCount(int value) {
  Prefs::SetInt("PiggyBankGold", std::min(value, kPiggyBankMostGold));
  OnPiggyBankGoldChange.Emit();
}

int DataManager::GetPiggyBankGoldCount() {
  return Prefs::GetInt("PiggyBankGold");
}

void DataManager::SetJokerPackTime() {
  // Only the minute moves on, so the stamp's day is never one that is still to come.
  DayStamp end = DayStamp::Now();
  // The minute is not carried into the hour here: a start at 10:50 gives minute 70 of hour 10.
  end.minute += kJokerPackMinutes;
  end.Save("JokerPackTime");
}

int DataManager::GetJokerPackTime() {
  return DayStamp::Load("JokerPackTime").SecondsUntil();
}

// The first three keys hold the time of day at which the sale began, the other three its length as
// hours, minutes and seconds. Calling this again restarts both.
void DataManager::StartSaleTimer() {
  const DayStamp now = DayStamp::Now();
  Prefs::SetInt("SaleHour", now.hour);
  Prefs::SetInt("SaleMinute", now.minute);
  Prefs::SetInt("SaleSecond", now.second);
  Prefs::SetInt("SaleTimerHour", kSaleHours);
  Prefs::SetInt("SaleTimerMinute", 0);
  Prefs::SetInt("SaleTimerSecond", 0);
}

// OnCreate repeats this every second, so the stored count follows the time for which the component
// runs.
void DataManager::SetSpinSecond() {
  Add("SpinSecond", 1);
}

// The farm.

void DataManager::SetFarmCapacity(int count) {
  // Does not use Add, which would start from 0 when the key is absent. The getter starts from 1,
  // so a first call with 2 stores 3.
  Prefs::SetInt("FarmCapacity", SaturatingAdd(GetFarmCapacity(), count));
  OnChangeAnimal.Emit();
}

int DataManager::GetFarmCapacity() {
  return Prefs::GetInt("FarmCapacity", 1);
}

void DataManager::SetFarmLevel(int count) {
  Add("FarmLevel", count);
}

int DataManager::GetFarmLevel() {
  return Prefs::GetInt("FarmLevel");
}

void DataManager::ChangeAniCount(int animalType, int changeCount) {
  Add(AnimalCountKey(animalType), changeCount);
  OnChangeAnimal.Emit();
}

int DataManager::GetAniCount(int animalType) {
  return Prefs::GetInt(AnimalCountKey(animalType));
}

int DataManager::GetAnimalAllCount() {
  int count = 0;
  // Covers kinds 0 to kAnimalKindCount - 1; animals stored under a higher kind would not be
  // counted until that constant grows.
  for (int kind = 0; kind < kAnimalKindCount; ++kind) count = SaturatingAdd(count, GetAniCount(kind));
  return count;
}

void DataManager::SetAnimalHungry(int animalType, int animalIndex, bool hungry) {
  SetInverted(AnimalHungryKey(animalType, animalIndex), hungry);
}

bool DataManager::GetAnimalHungry(int animalType, int animalIndex) {
  return GetInverted(AnimalHungryKey(animalType, animalIndex));
}

void DataManager::ResetAnimalTime(int animalType, int animalIndex) {
  DayStamp::Now().Save(AnimalTimePrefix(animalType, animalIndex));
}

int DataManager::GetAnimalTime(int animalType, int animalIndex) {
  const DayStamp reset = DayStamp::Load(AnimalTimePrefix(animalType, animalIndex));
  // Both units come from the same stamp, so switching isTest changes the scale of the result
  // without a new reset.
  return isTest ? reset.SecondsSince() : reset.MinutesSince();
}

// Settings.

float DataManager::GetVersion() {
  return Prefs::GetFloat("Version");
}

void DataManager::ChangeSoundVolume(float volume) {
  Prefs::SetFloat("Sound", volume);
}

}  // namespace tavik
