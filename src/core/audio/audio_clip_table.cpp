/*
 * Pairs each sound id with its asset path and loads them all into one table the first time it is
 * asked for. The home's AudioManager copies the rows into a map when it is created, and the card
 * game's player uses the same loading function for its own files.
 */
#include "core/audio/audio_clip_table.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace tavik {
namespace {

// A new id needs a row here, or AudioManager::GetClip finds nothing for it. If an id stood twice,
// the first row would win, since the map is filled with emplace.
constexpr std::pair<AudioClipId, std::string_view> kClipPaths[] = {
    {AudioClipId::DecorMusic, "music/home"},
    {AudioClipId::ItemApply, "sound/home/ItemApply"},
    {AudioClipId::ItemSelect, "sound/home/ItemSelect"},
    {AudioClipId::CoinFly, "sound/home/CoinFly"},
    {AudioClipId::CoinFlyUnlock, "sound/home/CoinFlyUnlock"},
    {AudioClipId::PanelIn, "sound/home/PanelIn"},
    {AudioClipId::PanelOut, "sound/home/PanelOut"},
    {AudioClipId::ClickFailed, "sound/home/ClickFailed"},
    {AudioClipId::BrightStart, "sound/home/BrightStart"},
    {AudioClipId::AddCoin, "sound/home/AddCoin"},
    {AudioClipId::LevelPass, "sound/home/LevelPass"},
    {AudioClipId::Confetti, "sound/home/Confetti"},
    {AudioClipId::GameWin, "sound/home/GameWin"},
    {AudioClipId::GameFail, "sound/home/GameFail"},
    {AudioClipId::DecorComplete, "sound/home/DecorComplete"},
    {AudioClipId::PopupOpen, "sound/home/PopupOpen"},
    {AudioClipId::PopupClose, "sound/home/PopupClose"},
    {AudioClipId::DailyBonus, "sound/home/DailyBonus"},
    {AudioClipId::Purchased, "sound/home/Purchased"},
    {AudioClipId::AddGem, "sound/home/AddGem"},
    {AudioClipId::AddReward, "sound/home/AddReward"},
    {AudioClipId::ScrollRoomChage, "sound/home/ScrollRoomChage"},
    {AudioClipId::LoadingOpen, "sound/home/LoadingOpen"},
    {AudioClipId::LoadingClose, "sound/home/LoadingClose"},
    {AudioClipId::PiggyBankCollect, "sound/home/PiggyBankCollect"},
    {AudioClipId::Buttonclick, "sound/home/Buttonclick"},
    {AudioClipId::CollectLamp, "sound/home/CollectLamp"},
};

}  // namespace

const AudioClipTable& AudioClipTable::Instance() {
  // A function-local static: the loading runs once, on the first call, and later calls return the
  // same table.
  static const AudioClipTable instance = [] {
    AudioClipTable table;
    // A missing file still gets its row, with an empty clip, so the error is logged at loading and
    // not at each lookup.
    for (const auto& [key, path] : kClipPaths) table.data.push_back({key, LoadClipOrSilence(path)});
    return table;
  }();
  return instance;
}

AudioClip LoadClipOrSilence(std::string_view path) {
  AudioClip clip = AudioClip::TryLoad(path);
  if (!clip) spdlog::error("The sound {} is missing", path);
  return clip;
}

}  // namespace tavik
