/*
 * Assembles the boot scene: the title picture with its start controller, then the data, save and
 * audio nodes, the curtain, the overlays and finally the outside services. BuildBootScene fixes
 * the order in which these nodes are added, and later ones rely on earlier ones. The two helpers
 * add the title and the services.
 */
#include "core/audio/audio_manager.h"
#include "core/loading/game_start_controller.h"
#include "core/player/model.h"
#include "core/player/serialize_event_handler.h"
#include "core/remote/remote_config.h"
#include "core/store/data_manager.h"
#include "core/ui/layers.h"
#include "engine/tween/tweens.h"
#include "scenes/home/home_rooms.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/internet_tracking.h"
#include "services/consent/gdpr_consent_manager.h"
#include "services/notifications/game_notification_manager.h"
#include "services/purchases/iap_manager.h"

namespace tavik {
namespace {

// KeepAcrossLoads applies to the node, so the consent and internet checks that share it outlive
// the boot scene as well. Moved to another node, they would need a call of their own.
class ServiceStarter : public Component {
 public:
  void OnCreate() override { node().KeepAcrossLoads(); }
  void Start() override { GameNotificationManager::Instance().Initialize(); }
};

void AddTitle(Node& root) {
  Camera& camera = Kit::AddCamera(root, "Camera", 5, CameraDepth::kScene);
  camera.isMain = true;

  Node& canvas = Kit::AddCanvas(root, "Title", camera);
  Kit::AddImage(canvas, "Picture", "title/picture");
  Node& logo = Kit::AddImage(canvas, "Logo", "title/logo", {0, 390}).node();
  // The logo drifts from 390 up to 400 in 1.2 s and back in another 1.2 s, so one full swing takes
  // 2.4 s.
  TweenLocalMoveY(logo, 400, 1.2f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);

  canvas.Add<GameStartController>().versionText =
      Kit::AddHeading(canvas, "Version", "", {0, -580}, {400, 48}, 28, Kit::Tone::Green);
}

void AddServices(Node& root) {
  root.AddChild("RemoteServices").Add<RemoteServicesInit>();
  root.AddChild("AdvertisementManager").Add<AdvertisementManager>();
  root.AddChild("AppOpenAdManager").Add<AppOpenAdManager>();
  root.AddChild("IAPManager").Add<IAPManager>();
  root.AddChild("GameNotificationManager").Add<GameNotificationManager>();

  // Their answers may come after the boot scene is gone.
  Node& checks = root.AddChild("Checks");
  checks.Add<ServiceStarter>();
  checks.Add<GDPRConsentManager>();
  checks.Add<InternetTracking>();
}

}  // namespace

// The title comes first: its controller loads the player file and the texts that the others need.
void BuildBootScene(Node& root) {
  // Set ahead of AddTitle, so the room check is in place before the title's controller loads the
  // player file.
  if (!Model::Instance().roomExists) Model::Instance().roomExists = HomeRooms::Exists;  // unless set already
  AddTitle(root);
  root.AddChild("DataManager").Add<DataManager>();
  root.AddChild("SaveHandler").Add<SerializeEventHandler>();
  root.AddChild("AudioManager").Add<AudioManager>();
  BuildCurtain(root.AddChild("LoadSceneManager"));
  BuildSandboxOverlay(root.AddChild("Sandbox"));  // It sees the back key before the popups do.
  BuildPopupRoot(root.AddChild("PopupSystem"));
  AddServices(root);
}

}  // namespace tavik
