/*
 * Prepares one full-screen promotion picture ahead of the panel's next opening and ties its
 * buttons to the store link. Closing the panel calls StartLoad, whose routine fetches the list,
 * takes the next pair, reads its picture from the data folder or the network, and hands it to
 * Show. The pair's number is kept in the preferences, where OpenStoreLink reads it again to find
 * the link in fields_. A load that stops early leaves isLoaded false.
 */
#include "services/promotion/panel_download.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <iterator>

#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "engine/assets/http.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "engine/render/texture.h"
#include "platform/device.h"
#include "platform/file_system.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "services/promotion/promo_list.h"
#include "services/promotion/promo_picture.h"

namespace tavik {
namespace {

constexpr const char* kListPath = "/newgame/bigad.php?id=0&lang=zh";
constexpr const char* kAdCountKey = "AdCount";
constexpr HttpOptions kListRequest{.timeout = 10, .maxBytes = 64 << 10};
constexpr HttpOptions kPictureRequest{.timeout = 20, .maxBytes = 4 << 20};
constexpr int kLargestSide = 2048;
constexpr float kShowDelay = 0.3f;
constexpr float kRaisedOnMain = 30;

bool OnMainScreen() {
  return SolitaireSceneManager::instance && SolitaireSceneManager::instance->nowScene == SceneType::Main;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  // Binary mode keeps the picture's bytes unchanged on platforms that translate line ends in text
  // mode.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string PanelDownload::ListAddress() {
  const std::string server = Settings::Address("promotion.server");
  return server.empty() ? std::string() : server + kListPath;
}

void PanelDownload::OnEnter() {
  PanelBase::OnEnter();
  const bool main = OnMainScreen();
  if (cancel) cancel->SetActive(main);
  if (exit) exit->SetActive(main);
  panel->SetLocalPosition({0, main ? kRaisedOnMain : 0, 0});
}

void PanelDownload::OnExit() {
  PanelBase::OnExit();
  StartLoad();
}

void PanelDownload::Exit() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

void PanelDownload::ExitButton() {
  CurrentPlatform().device->Quit();
}

void PanelDownload::StartLoad() {
  if (ListAddress().empty() || !PanelManager::instance) return;
  PanelManager::instance->StartRoutine(Load());
}

Routine PanelDownload::Load() {
  // The panel may be gone after any wait, since the routine runs on the panel manager. self then
  // tests false, so it is checked after each wait before the panel's members are used.
  const Ref<PanelDownload> self = this;
  isLoaded = false;
  HttpRequest list = Http::Get(ListAddress(), kListRequest);
  while (!list.IsDone()) co_await NextFrame();
  if (!self || !list.Ok()) co_return;

  std::vector<std::string> fields = Promotion::SplitPromoList(list.Body());
  const std::optional<int> pair = Promotion::NextPair(fields, Prefs::GetInt(kAdCountKey));
  if (!pair) co_return;
  // Stored before the link and the picture are checked, so the next load counts on from this pair
  // even if it proves unusable.
  Prefs::SetInt(kAdCountKey, *pair);
  const Promotion::Pair chosen = Promotion::PairAt(fields, *pair);
  const std::optional<std::string> package = Promotion::PackageIdOf(chosen.link);
  if (!package || !Promotion::IsWebAddress(Promotion::Trimmed(chosen.link))) {
    spdlog::warn("The promotion's pair {} has no usable store link", *pair);
    co_return;
  }

  const std::filesystem::path cached =
      Promotion::CachedPicture(CurrentPlatform().files->DataFolder(), *package);
  std::optional<Picture> picture;
  // A kept file that cannot be decoded or is too large counts as missing, and is downloaded and
  // written anew. One that reads well is used without a download, even if the list now names
  // another picture for that package.
  if (const auto bytes = ReadFile(cached)) picture = Promotion::ReadPicture(*bytes, kLargestSide);
  if (!picture) {
    if (!Promotion::IsWebAddress(chosen.picture)) co_return;
    HttpRequest download = Http::Get(chosen.picture, kPictureRequest);
    while (!download.IsDone()) co_await NextFrame();
    if (!self || !download.Ok()) co_return;
    picture = Promotion::ReadPicture(download.Body(), kLargestSide);
    if (!picture) co_return;
    try {
      SavePng(*picture, cached);
    } catch (const std::exception& error) {
      spdlog::warn("The promotion picture could not be kept: {}", error.what());
    }
  }

  self->fields_ = std::move(fields);
  for (const Ref<Button>& each : self->adbutton) {
    if (!each) continue;
    // Each load connects the buttons again; without the clearing, one click would open the link
    // several times.
    each->onClick.Clear();
    each->onClick.Connect(self.Get(), [self] {
      if (self) self->OpenStoreLink();
    });
  }
  co_await Seconds(kShowDelay);
  if (!self) co_return;
  self->Show(std::make_unique<PictureTexture>(Premultiplied(std::move(*picture))));
}

void PanelDownload::Show(std::unique_ptr<PictureTexture> texture) {
  texture_ = std::move(texture);
  // The image points at sprite_ and sprite_ at the texture, so both are members that last as long
  // as the panel. isLoaded is set once they are in place.
  sprite_ = Promotion::WholeSprite("promotion", *texture_);
  if (adImage) adImage->sprite = &sprite_;
  isLoaded = true;
}

void PanelDownload::OpenStoreLink() {
  // A number outside the list gives an empty pair, whose link fails the check below, so nothing is
  // opened.
  const Promotion::Pair pair = Promotion::PairAt(fields_, Prefs::GetInt(kAdCountKey));
  const std::string link = Promotion::Trimmed(pair.link);
  if (Promotion::IsWebAddress(link)) CurrentPlatform().device->OpenLink(link);
}

}  // namespace tavik
