/*
 * Fetches a list of promoted games and shows one at a time as an icon on the level bar. OnEnable
 * starts two routines: LoadList fills texts_, and Pulse makes the slot swell now and then. Once
 * texts_ has fields, Update advances an index kept in the preferences, and ShowCurrentIcon turns
 * that index into a picture download and a click handler. The badge in MenuButton takes its number
 * from PanelPause::moreGameCount and redraws on SystemPorting::onOpenMore.
 */
#include "services/promotion/load_icon.h"

#include <spdlog/spdlog.h>

#include "core/store/data_manager.h"
#include "engine/assets/http.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "levelflow/older/panel_pause.h"
#include "platform/device.h"
#include "platform/file_system.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "services/host/system_porting.h"
#include "services/promotion/promo_list.h"
#include "services/promotion/promo_picture.h"

namespace tavik {
namespace {

constexpr const char* kListPath = "/ad/get_games_from_cocos2d.php?id=0&lang=zh";
constexpr const char* kIndexKey = "LoadIconIndex";
constexpr HttpOptions kListRequest{.timeout = 10, .maxBytes = 64 << 10};
constexpr HttpOptions kIconRequest{.timeout = 20, .maxBytes = 1 << 20};
constexpr int kLargestSide = 512;
constexpr int kFieldsPerGame = 5;
constexpr float kRotation = 45;
constexpr float kPulseWait = 3, kPulseTime = 0.5f, kPulseScale = 1.1f, kPulseRest = 12;
// A yoyo leg goes one way, so an even number is needed to end at the starting scale.
constexpr int kPulseLegs = 6;
constexpr Vec3 kToolsAlone[] = {{-160, 45, 0}, {0, 45, 0}, {160, 45, 0}};
constexpr Vec3 kToolsBesideIcon[] = {{-180, 45, 0}, {-60, 45, 0}, {60, 45, 0}};

bool Unlocked() {
  return !DataManager::GetStageStatus(LoadIcon::kFromLevel);
}

}  // namespace

void LoadIcon::OnEnable() {
  for (const Ref<Image>& each : image) each->SetEnabled(false);
  PlaceTools(false);
  if (!Unlocked() || Settings::Address("promotion.server").empty()) return;
  StartRoutine(LoadList());
  StartRoutine(Pulse());
}

void LoadIcon::PlaceTools(bool withIcon) {
  if (tool.size() < 3) return;
  for (int i = 0; i < 3; ++i) tool[i]->SetLocalPosition(withIcon ? kToolsBesideIcon[i] : kToolsAlone[i]);
}

Routine LoadIcon::LoadList() {
  HttpRequest list = Http::Get(Settings::Address("promotion.server") + kListPath, kListRequest);
  while (!list.IsDone()) co_await NextFrame();
  // A failed request is split as empty text, which gives one empty field; ShowCurrentIcon then
  // finds neither an icon nor a link.
  texts_ = Promotion::SplitPromoList(list.Ok() ? list.Body() : std::string());
  // Every field moves one place to the front, so that game n has its icon at 5n + 1 and its link at 5n + 2.
  for (std::size_t i = 0; i + 1 < texts_.size(); ++i) texts_[i] = texts_[i + 1];
  timer = 0;
  ShowCurrentIcon();
}

void LoadIcon::Update() {
  if (!Unlocked() || texts_.empty()) return;
  timer += Time::Delta();
  if (timer <= kRotation) return;
  timer = 0;
  Prefs::SetInt(kIndexKey, Prefs::GetInt(kIndexKey) + 1);
  ShowCurrentIcon();
}

void LoadIcon::ShowCurrentIcon() {
  int game = Prefs::GetInt(kIndexKey);
  // The size is made signed before 6 is taken away, so a short list gives a negative bound and
  // index 0, where an unsigned subtraction would wrap round. With 21 fields the bound is 15: games
  // 0, 1 and 2 take turns, and index 3 goes back to 0.
  if (kFieldsPerGame * game >= static_cast<int>(texts_.size()) - 6) {
    Prefs::SetInt(kIndexKey, 0);
    game = 0;
  }
  const std::size_t iconAt = kFieldsPerGame * game + 1, linkAt = kFieldsPerGame * game + 2;
  if (iconAt < texts_.size() && Promotion::IsWebAddress(texts_[iconAt])) {
    StartRoutine(DownloadIcon(texts_[iconAt], game));
  }
  if (linkAt >= texts_.size()) return;
  const std::string link = texts_[linkAt];
  if (!Promotion::IsWebAddress(link) || !Promotion::PackageIdOf(link)) return;
  if (tip) tip->SetActive(Prefs::GetInt(link) == 0);
  if (button) {
    // Without the clearing, each turn would add one more handler, and a click would open the links
    // of earlier games too.
    button->onClick.Clear();
    button->onClick.Connect(this, [this, link] { Button(link); });
  }
}

// The url is taken by value because the routine outlives the call that starts it. The images stay
// hidden if it ends early.
Routine LoadIcon::DownloadIcon(std::string url, int index) {
  for (const Ref<Image>& each : image) each->SetEnabled(false);
  HttpRequest download = Http::Get(url, kIconRequest);
  while (!download.IsDone()) co_await NextFrame();
  // Only a picture of 32-bit ARGB pixels is shown; any other, and any failure here, is logged as "E".
  std::optional<Picture> picture;
  if (download.Ok()) {
    picture = Promotion::ReadPicture(download.Body(), kLargestSide, Promotion::Pixels::Argb32);
  }
  if (!picture) {
    spdlog::error("E");
    co_return;
  }
  try {
    // This must come before the picture is moved into the texture below. A failed write does not
    // keep the icon from being shown.
    SavePng(*picture, CurrentPlatform().files->DataFolder() / ("Icon" + std::to_string(index) + ".png"));
  } catch (const std::exception& error) {
    spdlog::error("E");
    spdlog::debug("The promotion icon could not be kept: {}", error.what());
  }
  // sprite_ holds the address of this texture, so the two are replaced together with no wait
  // between them.
  texture_ = std::make_unique<PictureTexture>(Premultiplied(std::move(*picture)));
  sprite_ = Promotion::WholeSprite("promotion_icon", *texture_);
  if (!image.empty()) image[0]->sprite = &sprite_;
  for (const Ref<Image>& each : image) each->SetEnabled(true);
  PlaceTools(true);
}

void LoadIcon::Button(const std::string& url) {
  // The link itself is the preference key. It is set before ShowCurrentIcon, which reads it to
  // hide the dot; the index has not moved, so the same game stays.
  Prefs::SetInt(url, 1);
  CurrentPlatform().device->OpenLink(url);
  ShowCurrentIcon();
}

Routine LoadIcon::Pulse() {
  for (;;) {
    co_await Seconds(kPulseWait);
    // Three pulses, over the first seconds of the rest: a burst every fifteen seconds.
    if (slot) TweenScale(*slot, kPulseScale, kPulseTime).Ease(Ease::Linear).Loops(kPulseLegs, Loop::Yoyo);
    co_await Seconds(kPulseRest);
  }
}

void MenuButton::Start() {
  ShowCount();
  SystemPorting::onOpenMore.Connect(this, [this] { ShowCount(); });
}

void MenuButton::ShowCount() {
  const int games = PanelPause::moreGameCount;
  if (count) count->SetActive(games > 0 && Unlocked());
  if (countValue) countValue->SetText(std::to_string(games));
}

}  // namespace tavik
