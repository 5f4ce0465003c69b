/*
 * Gives each analytics event a plain aggregate with no functions, so code that fills one sets the
 * fields directly. Members with an enum type are value-initialised and start at the enumerator
 * with value 0, which makes the first name in each list the default. The Feature_ records also
 * carry an eventName whose enum has a single value, so it is right without being set. Amounts,
 * levels and durations are strings, and an unset one is empty.
 */
#pragma once

// Plain records of analytics events.

#include <string>

namespace tavik::Analytics {

// Besides the event name, the enums here start with NONE, so a field nobody set can be told from a
// real answer. That makes _no the value 2, not 0: casting status_internet to bool would turn _no
// into true.
struct Feature_AD_STATUS {
  enum class EVENT_NAME { ad_status };
  enum class ACTION_NAME { NONE, _ads_reward, _force_ads, _ };
  enum class STATUS_RESULT { NONE, _fail, _succeed };
  enum class STATUS_INTERNET { NONE, _yes, _no };
  enum class STATUS_REMOVE_ADS { NONE, _yes, _no };

  EVENT_NAME eventName{};
  ACTION_NAME action_name{};
  std::string status_Ad_position;
  STATUS_RESULT status_result{};
  STATUS_INTERNET status_internet{};
  STATUS_REMOVE_ADS status_remove_ads{};
};

// Without a NONE value to mark what is unset, an empty action_name or value is the only sign that
// a field was not filled.
struct Feature_IAP {
  enum class EVENT_NAME { iap };

  EVENT_NAME eventName{};
  std::string action_name;
  std::string value;
};

struct Feature_DAILY_BONUS {
  enum class EVENT_NAME { daily_bonus };
  enum class ACTION_NAME { NONE, _watch_ads, _claim_reward };

  EVENT_NAME eventName{};
  ACTION_NAME action_name{};
};

struct Feature_DECORATION {
  enum class EVENT_NAME { decoration };
  enum class ACTION_TYPE { NONE, _start, _end, _action };
  enum class ACTION_NAME { NONE, _swap_decoration, _buy_decoration };
  // NONE takes 0, so the numbers match the names: _2 casts to 2. A new enumerator placed before _1
  // would break that match.
  enum class INDEX_DECORATION { NONE, _1, _2, _3 };
  enum class TYPE_UNLOCK { NONE, _coin, _gem, _watch_ads };

  EVENT_NAME eventName{};
  std::string name_decoration;
  std::string name_room;
  std::string duration;
  ACTION_TYPE action_type{};
  ACTION_NAME action_name{};
  std::string name_decortion;
  INDEX_DECORATION index_decoration{};
  TYPE_UNLOCK type_unlock{};
  std::string price;
};

struct Feature_SHOP {
  enum class EVENT_NAME { shop };
  enum class ACTION_TYPE { NONE, _start, _end, _action };
  enum class ACTION_NAME { NONE, _buy_item };
  enum class TYPE_ITEM { NONE, _gem, _pack };

  EVENT_NAME eventName{};
  std::string duration;
  ACTION_TYPE action_type{};
  ACTION_NAME action_name{};
  TYPE_ITEM type_item{};
  std::string name_item;
};

// A default record already reads as a start event, with no button and no status. Code that reports
// an action or an end has to set action_type itself.
struct level_tracking {
  enum class tracking_type { start, action, end };
  enum class tracking_button {
    none,
    select_booster,
    play,
    play_ads,
    replay,
    use_booster,
    addmove_gem,
    addmove_ads
  };
  enum class tracking_status { none, win, lose, replay };

  std::string tracking_lv_current;
  std::string tracking_booster_name;
  std::string tracking_move_count;
  tracking_type action_type{};
  tracking_button button{};
  tracking_status status{};
};

// No enum here has an empty value, so an untouched record reads as a failed ads_reward at wingame,
// with internet and remove_Ads both yes. Set all five fields. Note that yes is 0 and no is 1, the
// reverse of a cast from bool.
struct ad_tracking {
  enum class tracking_type { ads_reward, force_ads, banner };
  enum class tracking_position { wingame, endgame, home, replay, back_home, retry, booster };
  enum class tracking_result { fail, succeed };
  enum class tracking_internet { yes, no };
  enum class tracking_remove_ads { yes, no };

  tracking_type type{};
  tracking_position position{};
  tracking_result result{};
  tracking_internet internet{};
  tracking_remove_ads remove_Ads{};
};

struct iap_tracking {
  enum class result { start, fail, succeed };

  std::string iap_position;
  std::string iap_name;
  result iap_result{};
};

struct daily_task_tracking {
  enum class tracking_type { get_reward };
  enum class tracking_name { small, chest1, chest2 };

  tracking_type type{};
  tracking_name name{};
};

// The default type is input, so spending has to be marked as output explicitly.
struct gem_tracking {
  enum class tracking_type { input, output };

  std::string tracking_name;
  std::string tracking_item;
  std::string tracking_value;
  tracking_type type{};
};

// It has the same fields as gem_tracking, but its tracking_type is a separate scoped enum, so the
// compiler rejects a gem direction in a coin record.
struct coin_tracking {
  enum class tracking_type { input, output };

  std::string tracking_name;
  std::string tracking_item;
  std::string tracking_value;
  tracking_type type{};
};

struct lucky_wheel {
  enum class tracking_type { get_reward };

  std::string tracking_name;
  tracking_type type{};
};

struct Feature_LEVEL_STATUS {
  enum class EVENT_NAME { level_status };
  // The leading underscore lets a name such as 3moves be an identifier, since C++ names cannot
  // begin with a digit.
  enum class NAME_ITEM { NONE, _3moves, _rocket, _bomb };
  enum class ACTION_TYPE { NONE, _start, _break, _end };
  enum class STATUS_PLAY { NONE, _normal, _watch_ads };
  enum class RESULT { NONE, _win, _lose };
  enum class USE_ITEM { NONE, _magic_hammer, _horizontal_rocket, _vertical_rocket, _shuffe, _candy_pack };

  EVENT_NAME eventName{};
  std::string level;
  std::string lose_number;
  NAME_ITEM name_item{};
  ACTION_TYPE action_type{};
  STATUS_PLAY status_play{};
  RESULT result{};
  USE_ITEM use_item{};
};

// Unlike gem_tracking, the direction starts as NONE, so a forgotten type does not pass for income.
struct Feature_GEM {
  enum class EVENT_NAME { gem };
  enum class TYPE { NONE, _in, _out };
  enum class TARGET { NONE, _buy_item, _buy_heart, _buy_move };

  EVENT_NAME eventName{};
  TYPE type{};
  std::string value;
  TARGET target{};
  std::string id_room;
};

struct Feature_COIN {
  enum class EVENT_NAME { coin };
  enum class TYPE { NONE, _in, _out };
  enum class TARGET { NONE, _buy_decoration };

  EVENT_NAME eventName{};
  TYPE type{};
  std::string value;
  TARGET target{};
  std::string id_room;
};

struct Feature_ITEM {
  enum class EVENT_NAME { item };
  enum class TYPE { NONE, _in, _out };
  // The numbers are local to this enum: _shuffe is 7 here but 4 in Feature_LEVEL_STATUS::USE_ITEM,
  // so convert between the two by name and not by cast.
  enum class NAME_ITEM { NONE, _battery, _drill, _bomb, _hammer, _saw, _scraper, _shuffe };

  EVENT_NAME eventName{};
  TYPE type{};
  std::string placement_level;
  NAME_ITEM name_item{};
  std::string value;
};

struct Feature_STAMINA {
  enum class EVENT_NAME { stamina };
  enum class ACTION_TYPE { NONE, _start, _end, _action };
  enum class ACTION_NAME { NONE, _buy_stamina };

  EVENT_NAME eventName{};
  std::string duration;
  ACTION_TYPE action_type{};
  ACTION_NAME action_name{};
  std::string value;
};

}  // namespace tavik::Analytics
