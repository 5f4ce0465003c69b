// The room pager and the gift of a new room.

#include "decor/rooms/popup_reward_new_room.h"
#include "decor/rooms/room_scroll_page_view.h"
#include "economy/reward/video_request.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "scenes/home/home_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

// Close enough that the next room's page stands half on the screen beside the one in the middle, where a
// tap, and the tutorial's hand, can reach it.
constexpr float kPageSpacing = 310;
// With pages 310 apart, discs of 290 leave 20 between neighbours at full size.
constexpr Vec2 kPageSize{290, 290};
constexpr float kRowHeight = 420;

// Makes one page in its locked look: grey, with the lock shown and the progress pill hidden. The
// page is named by the children already there, so the first one is "Page0".
Node& BuildPage(Node& parent) {
  Node& holder =
      Kit::AddBox(parent, "Page" + std::to_string(parent.ChildCount()), {}, {kPageSpacing, kRowHeight});

  // The holder keeps the full step of the row, while the page, its button and its picture live on
  // the smaller face inside it.
  Node& face = Kit::AddImage(holder, "Face", "ui/white_circle", {}, kPageSize).node();
  auto& page = face.Add<RoomPageElement>();
  page.button = face.Add<Button>();
  page.button->onClick.Connect(&page, [&page] { page.OnPress(); });
  page.boderImage = *face.Get<Image>();

  // The room's own picture, cut to a disc inside the white rim.
  Node& window = Kit::AddImage(face, "Window", "ui/white_circle", {}, kPageSize - Vec2(24)).node();
  window.Add<Mask>(false);
  // The picture is 290 by about 516, larger than the 266 window, so the mask cuts it to the disc.
  // Moved down by 40, it still covers the window and shows more of its upper part.
  page.roomImage =
      Kit::AddImage(window, "Picture", "ui/white_circle", {0, -40}, {kPageSize.x, kPageSize.x * 16 / 9});
  // The picture and the rim share this material, so both are grey together.
  const auto locked = Material::Make({.shader = Shader::Grey});
  page.roomImage->material = locked;
  page.boderImage->material = locked;
  page.lockImg = Kit::AddImage(face, "Lock", "ui/lock", {0, 0}, {120, 120}).node();

  // Centred on the lower rim of the disc, half inside it and half below.
  Node& count = Kit::AddImage(face, "Progress", "ui/pill", {0, -kPageSize.y / 2}, {170, 58}).node();
  page.unlockCountText = Kit::AddLabel(count, "Count", "", {0, 3}, {140, 44}, 30);
  count.SetActive(false);
  return holder;
}

}  // namespace

// Builds the pager without any pages: the view receives BuildPage and the parent to put them in.
// The whole screen is handed back hidden.
RoomScrollPageView& BuildRoomPager(Node& canvas) {
  Image& sheet = Kit::AddSheet(canvas, "RoomPager", Rgb(0x2b1a0e, 0.95f));
  Node& pager = sheet.node();
  auto& view = pager.Add<RoomScrollPageView>();
  // Tied to the step between pages, so that it follows when the spacing is changed.
  view.distanceToMinScale = kPageSpacing;

  Kit::AddHeading(pager, "Title", "Rooms", {0, 470}, {500, 90}, 64, Kit::Tone::Rose);
  view.lightImage = Kit::AddImage(pager, "Light", "ui/rays", {0, 80}, {620, 620});

  Node& row = Kit::AddBox(pager, "Row", {0, 80}, {720, kRowHeight});
  // An invisible surface for the finger, so that a drag can also begin between the discs or above
  // them.
  Image& dragArea = row.Add<Image>();
  dragArea.color = kClear;
  dragArea.raycastTarget = true;
  Node& content = Kit::AddBox(row, "Pages", {}, {720, kRowHeight});
  auto& layout = content.Add<LayoutGroup>(LayoutGroup::Kind::Row);
  layout.fitWidth = true;
  // The first and last pages can come to the middle only with this much room beside them.
  layout.padding.left = layout.padding.right = (kScreenSize.x - kPageSpacing) / 2;
  // The scroll sits on the fixed row and moves the child "Pages", which holds the layout.
  auto& scroll = row.Add<ScrollSnapView>();
  scroll.content = content;
  view.scroll = scroll;
  view.pagesParent = content;
  view.sampleRoomPage = BuildPage;

  view.roomNameText = Kit::AddHeading(pager, "Name", "", {0, -220}, {600, 70}, 52, Kit::Tone::Orange);
  Text& description = Kit::AddLabel(pager, "Description", "", {0, -300}, {560, 90}, 30);
  description.color = Rgb(0xfff3dc);
  view.descriptionText = description;

  view.enterButton = Kit::AddButton(pager, "Enter", "Enter", Kit::Tone::Green, {0, -420}, {280, 104});
  Button& close = Kit::AddRoundButton(pager, "Exit", "back", Kit::Tone::Rose, {-290, 470});
  view.exitButton = close;

  // Hidden only after all its parts are in place.
  pager.SetActive(false);
  return view;
}

// Fills a given node with the gift popup. No close button is added, so the buttons wired here are
// Claim and ClaimX2.
void BuildNewRoomGift(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<PopupRewardNewRoom>();
  // The video request lives on the popup's own node, and the popup is handed a reference to it.
  popup.video = node.Add<VideoRequest>();
  const Kit::Window window = Kit::AddWindow(node, "A new room!", {620, 640});

  Kit::AddImage(window.node, "Gift", "ui/gift", {0, 110}, {170, 170}).preserveAspect = true;
  // The amounts are plain text and are not passed to the popup; if the gift changes, this sentence
  // must change too.
  Kit::AddLabel(window.node, "Message",
                "A present for your new room: 2000 coins and 30 minutes of unlimited lives.", {0, -40},
                {520, 120}, 30);
  Button& claim = Kit::AddButton(window.node, "Claim", "Claim", Kit::Tone::Green, {-135, -200}, {250, 100});
  // Buttons of 250 at -135 and 135 leave a gap of 20 between them.
  Button& twice = Kit::AddButton(window.node, "ClaimX2", "x2", Kit::Tone::Blue, {135, -200}, {250, 100});
  Kit::AddImage(twice.node(), "Video", "ui/video", {-70, 4}, {56, 56}).preserveAspect = true;
  claim.onClick.Connect(&popup, [&popup] { popup.Claim(); });
  twice.onClick.Connect(&popup, [&popup] { popup.ClaimX2(); });
}

}  // namespace tavik
