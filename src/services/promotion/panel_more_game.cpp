/*
 * Loads a page of five promoted games and tracks which of them the player has yet to open. Load
 * sorts the listed games into new, opened and repeated ones, fills the page in that order, and
 * sets the static marks and PanelPause::moreGameCount. ShowIcons draws from this state after a
 * load, on entry and after a click. DownLoad opens a game's link and records it in the
 * preferences. Load and DownLoad both emit onOpenMore after changing the count, so that listeners
 * read the new value.
 */
#include "services/promotion/panel_more_game.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "engine/assets/http.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "levelflow/older/panel_pause.h"
#include "platform/device.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "services/host/system_porting.h"
#include "services/promotion/promo_list.h"
#include "services/promotion/promo_picture.h"

namespace tavik {
namespace {

constexpr const char* kListPath = "/ad/new_more/new_more.php";
constexpr HttpOptions kListRequest{.timeout = 10, .maxBytes = 64 << 10};
constexpr HttpOptions kPictureRequest{.timeout = 20, .maxBytes = 2 << 20};
constexpr int kLargestSide = 1024;
constexpr std::string_view kBigPicture = "b.jpg";

bool Opened(const std::string& link) {
  // The link's text is the key, the same one that LoadIcon::Button sets, so a game opened from the
  // small icon counts as opened here too.
  return Prefs::GetInt(link) != 0;
}

/// A store link that may be opened and kept as a preference key: a web address naming another package.
bool IsUsableLink(const std::string& link) {
  const auto package = Promotion::PackageIdOf(link);
  return Promotion::IsWebAddress(link) && package && *package != Promotion::kOwnPackage;
}

}  // namespace

void PanelMoreGame::StartLoad() {
  const std::string server = Settings::Address("promotion.server");
  if (server.empty() || !PanelManager::instance) return;
  PanelManager::instance->StartRoutine(Load());
}

Routine PanelMoreGame::Load() {
  const Ref<PanelMoreGame> self = this;
  HttpRequest list = Http::Get(Settings::Address("promotion.server") + kListPath, kListRequest);
  while (!list.IsDone()) co_await NextFrame();
  if (!self) co_return;
  // A failed request goes through the same steps with an empty reply, so the page and its badge say so.
  const std::string reply = list.Ok() ? Promotion::Trimmed(list.Body()) : std::string();
  const std::vector<std::string> fields = Promotion::SplitPromoList(reply);

  isLoaded = false;
  std::vector<std::unique_ptr<PictureTexture>> textures;
  std::vector<Game> fresh, opened, repeated;
  std::vector<std::string> seen;
  bool bigTaken = false;
  // Each pair is a picture followed by its link, the reverse of the order in Promotion::PairAt. An
  // odd field at the end is left out.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    const std::string& picture = fields[i];
    const std::string link = Promotion::Trimmed(fields[i + 1]);
    if (!IsUsableLink(link) || !Promotion::IsWebAddress(picture)) continue;
    const bool big = picture.ends_with(kBigPicture);
    if (std::ranges::find(seen, link) != seen.end()) {
      // A game listed again is kept in reserve once the player has opened it, with its own picture.
      if (!Opened(link) || big) continue;
      for (const std::vector<Game>* list : {&fresh, &opened}) {
        const auto game = std::ranges::find(*list, link, &Game::link);
        if (game != list->end()) repeated.push_back(*game);
      }
      continue;
    }
    // At most one big picture is tried in each load.
    if (big && bigTaken) continue;
    bigTaken = bigTaken || big;

    HttpRequest download = Http::Get(picture, kPictureRequest);
    while (!download.IsDone()) co_await NextFrame();
    if (!self) co_return;
    if (!download.Ok()) continue;
    std::optional<Picture> decoded = Promotion::ReadPicture(download.Body(), kLargestSide);
    if (!decoded) continue;

    // Sprites hold the address of their texture. Owned through pointers, the textures stay in
    // place while the vector grows and is moved.
    textures.push_back(std::make_unique<PictureTexture>(Premultiplied(std::move(*decoded))));
    auto sprite = std::make_shared<Sprite>(Promotion::WholeSprite("more_game", *textures.back()));
    // A game counts as seen once its picture is decoded, so a later entry for the same link can
    // stand in for one that failed. An opened game goes into reserve, except the big one, which is
    // placed among the new.
    seen.push_back(link);
    (Opened(link) && !big ? opened : fresh).push_back({sprite, link});
  }

  // Games already opened fill the page when there are too few new ones, and then their repeats.
  for (std::vector<Game>* spare : {&opened, &repeated}) {
    // With 3 new games, 1 opened and 2 repeats, the page gets the 3, then the opened one, then the
    // first repeat.
    for (Game& each : *spare) {
      if (fresh.size() >= kShown) break;
      fresh.push_back(std::move(each));
    }
  }
  // The images still hold raw pointers to the old sprites until ShowIcons runs below, so no wait
  // may come in between.
  self->shown_ = std::move(fresh);
  self->texture_ = std::move(textures);

  PanelPause::moreGameCount = 0;
  isLoaded = self->shown_.size() >= kShown;
  if (isLoaded) {
    for (int i = 0; i < kShown; ++i) {
      showMark[i] = !Opened(self->shown_[i].link);
      if (showMark[i]) ++PanelPause::moreGameCount;
    }
  }
  self->ShowIcons();
  SystemPorting::onOpenMore.Emit();
  spdlog::info(isLoaded ? "更多游戏图标加载成功" : "更多游戏图标加载失败");
}

void PanelMoreGame::OnEnter() {
  PanelBase::OnEnter();
  ShowIcons();
}

void PanelMoreGame::ShowIcons() {
  for (int i = 0; i < kShown; ++i) {
    if (mark[i]) mark[i]->SetActive(showMark[i]);
    if (iconImage[i])
      iconImage[i]->sprite = i < static_cast<int>(shown_.size()) ? shown_[i].sprite.get() : nullptr;
  }
  if (count) {
    count->SetText(std::to_string(PanelPause::moreGameCount));
    if (Node* badge = count->node().Parent()) badge->SetActive(PanelPause::moreGameCount > 0);
  }
}

void PanelMoreGame::DownLoad(int index) {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  if (index < 0 || index >= static_cast<int>(shown_.size())) return;
  // The mark goes down with the count, so a second click on the same place does not lower the
  // count again.
  if (showMark[index]) {
    showMark[index] = false;
    --PanelPause::moreGameCount;
  }
  ShowIcons();
  const std::string& link = shown_[index].link;
  CurrentPlatform().device->OpenLink(link);
  Prefs::SetInt(link, 1);
  OndownLoad.Emit();
  SystemPorting::onOpenMore.Emit();
}

void PanelMoreGame::Exit() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

}  // namespace tavik
