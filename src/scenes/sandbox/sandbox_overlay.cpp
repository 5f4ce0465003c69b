// What the player sees of the stand-ins: test ads, their dialogs and the host's toast.

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ui/layers.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "platform/sandbox/sandbox.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"

namespace tavik {
namespace {

constexpr Color kAdColor = Rgb(0x2b2b36);
constexpr Color kAdLettering = Rgb(0xb4b4c2);
constexpr Color kAdTitle = Rgb(0xf1f1f6);
constexpr Color kSmallPrint = Rgb(0x9a7a5a);
constexpr float kToastTime = 2;
constexpr float kCountdownSlack = 0.05f;  // So that a whole second left reads as that second.
constexpr Vec2 kAdCardSize = {600, 760};
constexpr Vec2 kDialogSize = {620, 640};

// The label is 60 narrower than its parent and 1.6 times as high as its letters: on the 600 wide
// card, size 76 gives a box of 540 by 121.6.
Text& AddAdLabel(Node& parent, const std::string& name, const std::string& text, float y, float fontSize,
                 Color color = kAdLettering) {
  Text& label = Kit::AddLabel(parent, name, text, {0, y}, {parent.Size().x - 60, fontSize * 1.6f}, fontSize);
  label.color = color;
  return label;
}

Node& AddBanner(Node& canvas, const std::string& name, Vec2 size) {
  // Positions count from the centre of the canvas, so this height puts the banner on the bottom
  // edge: one that is 80 high has its centre 40 above that edge, one of 250 has it 125 above.
  Node& banner = Kit::AddSheet(canvas, name, kAdColor, {0, (size.y - kScreenSize.y) / 2}, size).node();
  AddAdLabel(banner, "Label", "Test ad", 0, 24);
  banner.SetActive(false);
  return banner;
}

std::string PictureOf(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "sandbox/picture_rewarded";
    case AdFormat::AppOpen:
      return "sandbox/picture_app_open";
    default:
      return "sandbox/picture_interstitial";
  }
}

// An empty name means that the dialog is built without an icon.
std::string IconOf(SheetKind kind) {
  switch (kind) {
    case SheetKind::Purchase:
      return "sandbox/store";
    case SheetKind::Consent:
      return "sandbox/privacy";
    case SheetKind::Exit:
      return "sandbox/exit";
    default:
      return "";
  }
}

// Mirrors the state of Sandbox on the screen. It keeps no copy of that state but reads it in each
// LateUpdate: banners are switched to match, a waiting toast is taken and shown, and the current
// sheet is rebuilt when its serial changes. The buttons and the back key only call
// Sandbox::Dismiss; the sheet's nodes go away when LateUpdate next sees another current sheet. The
// public fields must be set before the first LateUpdate, which uses them unchecked.
class SandboxOverlay : public Component {
 public:
  Ref<Node> banner;
  Ref<Node> rectangle;
  Ref<Node> sheets;
  Ref<CanvasGroup> toast;

  void OnCreate() override { node().KeepAcrossLoads(); }

  void Update() override {
    // Back counts as declining. It is consumed so that the same key press does not also reach the
    // game below the sheet.
    if (sheet_ && Input::KeyDown(Key::Back)) {
      Input::ConsumeKey(Key::Back);
      Dismiss(false);
    }
  }

  void LateUpdate() override {
    Sandbox& sandbox = Sandbox::Get();
    banner->SetActive(sandbox.bannerVisible);
    rectangle->SetActive(sandbox.rectangleVisible);
    // The exchange empties the waiting text, so each message is shown once and not again in the
    // next frame.
    if (!sandbox.toast.empty()) ShowToast(std::exchange(sandbox.toast, {}));

    const SandboxSheet* current = sandbox.CurrentSheet();
    // Serial 0 stands for no sheet, which is also the starting value of shownSerial_, so nothing
    // is built until a sheet with another number appears.
    const int serial = current ? current->serial : 0;
    // Sheets are told apart by serial and not by address, so a new one is rebuilt even if it takes
    // the place of the old one directly.
    if (std::exchange(shownSerial_, serial) != serial) Replace(current);
    if (current && countdown_) ShowCountdown(*current);
  }

 private:
  static void Dismiss(bool accepted) { Sandbox::Get().Dismiss(accepted); }

  // Clears all three references before building, because the countdown and the bar are children of
  // the old sheet. A dialog or an ad without a reward leaves them null, which keeps ShowCountdown
  // from running.
  void Replace(const SandboxSheet* sheet) {
    if (sheet_) sheet_->Destroy();
    sheet_ = nullptr;
    countdown_ = nullptr;
    progress_ = nullptr;
    if (sheet) sheet_ = sheet->kind == SheetKind::Ad ? AddAd(*sheet) : AddDialog(*sheet);
  }

  // A card on a dark screen, with the ad's kind, a picture of it and, for a video, its progress.
  Node& AddAd(const SandboxSheet& sheet) {
    Node& screen = Kit::AddSheet(*sheets, "TestAd", kAdColor).node();
    Node& tag = Kit::AddImage(screen, "Tag", "sandbox/ad_tag", {-292, 584}, {104, 52}).node();
    AddAdLabel(tag, "Label", "Ad", 2, 26, Kit::kBrown);

    Node& card = Kit::AddImage(screen, "Card", "sandbox/ad_card", {0, 0}, kAdCardSize).node();
    Kit::AddImage(card, "Picture", PictureOf(sheet.adFormat), {0, 175});
    AddAdLabel(card, "Title", sheet.title, -40, 76, kAdTitle);
    AddAdLabel(card, "Kind", sheet.text, -112, 34);
    // A reward callback at this moment decides the layout. The bar and the countdown are made
    // together, so a set countdown_ means that progress_ is set as well.
    if (sheet.onReward) {
      Kit::AddImage(card, "Bar", "sandbox/bar_back", {0, -200}, {440, 40});
      progress_ = Kit::AddImage(card, "Progress", "sandbox/bar_fill", {0, -200}, {428, 30});
      progress_->fill = Fill::Horizontal;
      countdown_ = AddAdLabel(card, "Countdown", "", -250, 30);
    } else {
      AddAdLabel(card, "Hint", "Close it to go on with the game.", -205, 30);
    }
    AddAdLabel(card, "Note", sheet.note, -320, 24);

    Kit::AddImage(screen, "Close", "ui/close", {296, 576}).node().Add<Button>().onClick.Connect([] {
      // Closing always passes false; a reward is not granted from here.
      Dismiss(false);
    });
    return screen;
  }

  // The game's own window, with a picture, the question, a price and the small print.
  Node& AddDialog(const SandboxSheet& sheet) {
    Node& dim = Kit::AddSheet(*sheets, "Dialog", {0, 0, 0, 0.7f}).node();
    Node& window = Kit::AddWindow(dim, sheet.title, kDialogSize).node;
    if (const std::string icon = IconOf(sheet.kind); !icon.empty()) {
      Kit::AddImage(window, "Icon", icon, {0, 150}, {130, 130});
    }
    // With a price the text moves up from 30 to 52 to leave room for the line at -8.
    Kit::AddLabel(window, "Text", sheet.text, {0, sheet.detail.empty() ? 30 : 52}, {520, 90}, 36);
    if (!sheet.detail.empty()) {
      Kit::AddHeading(window, "Price", sheet.detail, {0, -8}, {400, 60}, 44, Kit::Tone::Orange);
    }
    if (!sheet.note.empty()) {
      Kit::AddLabel(window, "Note", sheet.note, {0, -82}, {500, 70}, 24).color = kSmallPrint;
    }
    Kit::AddButton(window, "Decline", sheet.declineLabel, Kit::Tone::Rose, {-135, -200}, {250, 100})
        .onClick.Connect([] { Dismiss(false); });
    Kit::AddButton(window, "Accept", sheet.acceptLabel, Kit::Tone::Green, {135, -200}, {250, 100})
        .onClick.Connect([] { Dismiss(true); });
    return dim;
  }

  // Runs each frame while a reward ad is up. With a length of 5 and 3.02 seconds left, the number
  // is ceil(2.97) = 3 and the bar is filled to 1 - 0.604 = 0.396.
  void ShowCountdown(const SandboxSheet& sheet) {
    const auto seconds = static_cast<int>(std::ceil(sheet.secondsToReward - kCountdownSlack));
    // Once the callback is gone, or if the length is zero, nothing counts as left: the bar is full
    // and there is no division by zero.
    const float left =
        sheet.onReward && sheet.rewardLength > 0 ? sheet.secondsToReward / sheet.rewardLength : 0;
    progress_->fillAmount = std::clamp(1 - left, 0.0f, 1.0f);
    countdown_->SetText(sheet.onReward ? "Reward in " + std::to_string(seconds) + " s"
                                       : "Reward earned. You may close the ad.");
  }

  void ShowToast(const std::string& text) {
    toast->node().SetActive(true);
    toast->node().GetInChildren<Text>()->SetText(text);
    toast->alpha = 1;
    // A fade still running from an earlier toast would go on lowering the alpha and switch the
    // node off under the new text, so it is stopped before the next one starts.
    KillTweens(*toast);
    TweenFade(*toast, 0, 0.3f).Delay(kToastTime).OnComplete([this] { toast->node().SetActive(false); });
  }

  Ref<Node> sheet_;
  Ref<Text> countdown_;
  Ref<Image> progress_;
  int shownSerial_ = 0;
};

}  // namespace

// Builds the overlay with its own camera and canvas. The toast is made after the holder of the
// sheets, so sheets added later still come before it in the canvas.
void BuildSandboxOverlay(Node& node) {
  Camera& camera = Kit::AddCamera(node, "Camera", 5, CameraDepth::kSystem);
  Input::overlayCamera = camera;
  Node& canvas = Kit::AddCanvas(node, "Canvas", camera);

  auto& overlay = node.Add<SandboxOverlay>();
  overlay.banner = AddBanner(canvas, "Banner", {720, 80});
  overlay.rectangle = AddBanner(canvas, "Rectangle", {300, 250});
  overlay.sheets = Kit::AddBox(canvas, "Sheets", {}, kScreenSize);

  Node& toast = Kit::AddImage(canvas, "Toast", "ui/toast", {0, -330}, {560, 90}).node();
  Kit::AddLabel(toast, "Text", "", {0, 2}, {510, 64}, 28).color = kWhite;
  overlay.toast = toast.Add<CanvasGroup>();
  toast.SetActive(false);
}

}  // namespace tavik
