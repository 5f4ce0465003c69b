/*
 * Plays song previews in the music tab and keeps the player's chosen song. The page makes one cell
 * per song, and SetUp fills those whose clip is loaded. The cells share two static pointers in
 * SoundTabPage: currentPreview, the cell that is counting, and currentSelected, the cell with the
 * marked heart. Each change of either resets the previous cell, so one cell at a time shows as
 * playing or chosen.
 */
#include "decor/music/sound_tab_page.h"

#include "core/audio/audio_manager.h"
#include "core/player/model.h"
#include "core/player/player_data.h"
#include "core/utility/date_time_utility.h"

namespace tavik {
namespace {

constexpr float kPreviewFadeIn = 0.5f;

std::string MinutesAndSeconds(int seconds) {
  return DateTimeUtility::ToMinuteSecond(seconds);
}

CollectionData& Collection() {
  return PlayerData::current.collectionData;
}

}  // namespace

void SoundCollectionElement::SetFill(float share) {
  if (fillImage) fillImage->fillAmount = share;
}

void SoundCollectionElement::SetUp(const std::shared_ptr<SoundDataConfig>& entry) {
  soundConfig = entry;
  currentClip = entry->soundClip;
  if (demoImg && entry->DemoSprite) demoImg->sprite = entry->DemoSprite;
  if (playbtn) playbtn->sprite = waiting;
  SetFill(0);
  if (nameSong) nameSong->SetText(entry->name);
  if (songlenght) songlenght->SetText(MinutesAndSeconds(static_cast<int>(currentClip.Length())));
  if (songduration) songduration->SetText("00:00");
  const bool chosen = entry->soundId == Collection().currentSoundSelected;
  if (likeImg) likeImg->sprite = chosen ? likeSelected : likeNormal;
  // The saved choice is registered as the current selection, so that picking another song can find
  // this cell and clear its heart.
  if (chosen) SoundTabPage::currentSelected = this;
}

void SoundCollectionElement::Reload() {
  // Stops the counting routine before the texts are reset; left running, it would write its time
  // over them a second later.
  StopAllRoutines();
  if (songduration) songduration->SetText("00:00");
  SetFill(0);
  if (playbtn) playbtn->sprite = waiting;
}

void SoundCollectionElement::PlayDemo() {
  // When the same cell is played again this resets the cell itself: the old counter ends, and the
  // fill returns to 0, which Progress needs because a full bar ends it.
  if (SoundTabPage::currentPreview) SoundTabPage::currentPreview->Reload();
  SoundTabPage::currentPreview = this;
  if (playbtn) playbtn->sprite = playing;
  AudioManager& audio = AudioManager::Instance();
  audio.PlayMusic(currentClip, true);
  audio.CrossIn(kPreviewFadeIn);
  StartRoutine(Progress());
}

Routine SoundCollectionElement::Progress() {
  const float length = currentClip.Length();
  for (int elapsed = 0;; ++elapsed) {
    const float share = length > 0 ? elapsed / length : 1;
    // The test reads the fill set on the previous pass, so the full bar stays up for a second
    // before the background music returns. A clip of 180 seconds fills the bar at 180 and ends on
    // the pass after it. A length of 0 counts as full at once, which avoids dividing by zero.
    if (fillImage && fillImage->fillAmount >= 1) {
      AudioManager::Instance().PlayCurrentMusic(false);
      co_return;
    }
    if (songduration) songduration->SetText(MinutesAndSeconds(elapsed));
    SetFill(share);
    co_await Seconds(1);
  }
}

void SoundCollectionElement::SellectSong() {
  if (SoundTabPage::currentSelected && SoundTabPage::currentSelected->likeImg)
    SoundTabPage::currentSelected->likeImg->sprite = SoundTabPage::currentSelected->likeNormal;
  // The old heart is cleared before this line replaces the pointer. If this cell was already
  // chosen, its heart is marked again below.
  SoundTabPage::currentSelected = this;
  AudioManager::Instance().currentBGMusic = currentClip;
  if (likeImg) likeImg->sprite = likeSelected;
  Collection().currentSoundSelected = soundConfig->soundId;
  Model::Instance().Save();  // a choice outlasts a restart
  PlayDemo();
}

void SoundTabPage::OnInitialize() {
  if (initialized) return;
  initialized = true;
  const auto& songs = CloudStoreManager::Instance().soundLists;
  // The template is looked up before any cell is added; in a list that starts empty, the first
  // child would otherwise be a song's cell, and it would be hidden at the end.
  Node* templateCell = cellList->ChildCount() > 0 ? &cellList->Child(0) : nullptr;
  auto& saved = Collection().soundCollectionData;
  for (const std::shared_ptr<SoundDataConfig>& song : songs) {
    // A song gets a saved record only while there are fewer records than songs and none carries
    // its id, so reopening the tab adds no duplicates.
    if (saved.size() < songs.size() && std::ranges::none_of(saved, [&](const SoundCollectionData& record) {
          return record.sid == song->soundId;
        }))
      Collection().AddSoundData(song->soundId);
    Node& node = Instantiate(collectionElementPage, cellList.Get());
    node.name = "Song" + std::to_string(song->soundId);
    if (song->soundClip) {
      node.Get<SoundCollectionElement>()->SetUp(song);
    } else {
      node.SetActive(false);
    }
  }
  if (templateCell) templateCell->SetActive(false);
}

void SoundTabPage::OnSelected() {
  if (soundButton && activeSprite) soundButton->sprite = activeSprite;
}

void SoundTabPage::OnDeselected() {
  if (soundButton && deActiveSprite) soundButton->sprite = deActiveSprite;
  AudioManager::Instance().PlayCurrentMusic(false);
  // The song tried on has stopped: its cell must not go on counting as if it played.
  if (currentPreview) currentPreview->Reload();
  currentPreview = nullptr;
}

}  // namespace tavik
