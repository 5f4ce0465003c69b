// What the player sees of the stand-ins: test ads, their dialogs and the host's toast.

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
constexpr float kToastTime = 2;

Text& AddAdLabel(Node& parent, const std::string& name, const std::string& text, float y, float fontSize) {
  Text& label = Kit::AddLabel(parent, name, text, {0, y}, {parent.Size().x - 40, fontSize * 1.6f}, fontSize);
  label.color = kAdLettering;
  return label;
}

Node& AddBanner(Node& canvas, const std::string& name, Vec2 size) {
  Node& banner = Kit::AddSheet(canvas, name, kAdColor, {0, (size.y - kScreenSize.y) / 2}, size).node();
  AddAdLabel(banner, "Label", "Test ad", 0, 24);
  banner.SetActive(false);
  return banner;
}

class SandboxOverlay : public Component {
 public:
  Ref<Node> banner;
  Ref<Node> rectangle;
  Ref<Node> sheets;
  Ref<CanvasGroup> toast;

  void OnCreate() override { node().KeepAcrossLoads(); }

  void Update() override {
    if (sheet_ && Input::KeyDown(Key::Back)) {
      Input::ConsumeKey(Key::Back);
      Dismiss(false);
    }
  }

  void LateUpdate() override {
    Sandbox& sandbox = Sandbox::Get();
    banner->SetActive(sandbox.bannerVisible);
    rectangle->SetActive(sandbox.rectangleVisible);
    if (!sandbox.toast.empty()) ShowToast(std::exchange(sandbox.toast, {}));

    const SandboxSheet* current = sandbox.CurrentSheet();
    const int serial = current ? current->serial : 0;
    if (std::exchange(shownSerial_, serial) != serial) Replace(current);
    if (current && countdown_) ShowCountdown(*current);
  }

 private:
  static void Dismiss(bool accepted) { Sandbox::Get().Dismiss(accepted); }

  void Replace(const SandboxSheet* sheet) {
    if (sheet_) sheet_->Destroy();
    sheet_ = nullptr;
    countdown_ = nullptr;
    if (sheet) sheet_ = sheet->isAd ? AddAd(*sheet) : AddDialog(*sheet);
  }

  Node& AddAd(const SandboxSheet& sheet) {
    Node& card = Kit::AddSheet(*sheets, "TestAd", kAdColor).node();
    AddAdLabel(card, "Title", sheet.title, 80, 72);
    AddAdLabel(card, "Kind", sheet.text, 0, 32);
    if (sheet.onReward) countdown_ = AddAdLabel(card, "Countdown", "", -120, 36);
    Kit::AddImage(card, "Close", "ui/close", {296, 576}).node().Add<Button>().onClick.Connect([] {
      Dismiss(false);
    });
    return card;
  }

  Node& AddDialog(const SandboxSheet& sheet) {
    Node& dim = Kit::AddSheet(*sheets, "Dialog", {0, 0, 0, 0.7f}).node();
    Node& window = Kit::AddWindow(dim, sheet.title, {620, 500}).node;
    Kit::AddLabel(window, "Text", sheet.text, {0, 40}, {520, 220}, 32);
    Kit::AddButton(window, "Decline", sheet.declineLabel, Kit::Tone::Rose, {-135, -145}, {250, 100})
        .onClick.Connect([] { Dismiss(false); });
    Kit::AddButton(window, "Accept", sheet.acceptLabel, Kit::Tone::Green, {135, -145}, {250, 100})
        .onClick.Connect([] { Dismiss(true); });
    return dim;
  }

  void ShowCountdown(const SandboxSheet& sheet) {
    const auto seconds = static_cast<int>(std::ceil(sheet.secondsToReward));
    countdown_->SetText(sheet.onReward ? "Reward in " + std::to_string(seconds) : "Reward earned");
  }

  void ShowToast(const std::string& text) {
    toast->node().SetActive(true);
    toast->node().GetInChildren<Text>()->SetText(text);
    toast->alpha = 1;
    KillTweens(*toast);
    TweenFade(*toast, 0, 0.3f).Delay(kToastTime).OnComplete([this] { toast->node().SetActive(false); });
  }

  Ref<Node> sheet_;
  Ref<Text> countdown_;
  int shownSerial_ = 0;
};

}  // namespace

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
