// The collection's tab strip as the player walks it: what each page leaves behind when another tab is
// chosen, the tick that moves from back to back, and the dot that says a back can be bought.

#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/popups/popup_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class CollectionTabs : public JourneyTest {
 protected:
  static constexpr Vec2 kThemesTab{160, 250};
  static constexpr Vec2 kMusicTab{360, 250};
  static constexpr Vec2 kCardsTab{560, 250};

  void OpenCollection(int coins) {
    BootToHome();
    Do("home");
    Wait(3);
    PlayerData::current.cointCount = coins;
    Do("popup PopupCollection");
    Wait(0.6);
  }

  void TapAt(Vec2 point) {
    Tap(point);
    Wait(0.5);
  }

  static Node& InPopup(const std::string& path) {
    const auto& open = PopupSystem::Instance().popupInfoStack;
    Node* node = open.empty() ? nullptr : open.back().instance->node().Find("Window/" + path);
    if (!node) throw std::runtime_error("no " + path + " in the collection");
    return *node;
  }

  static std::string TabFace(const std::string& tab) {
    const Sprite* face = InPopup("Tabs/" + tab).Get<Image>()->sprite;
    return face == Sprites::Get("ui/tab_on") ? "on" : face == Sprites::Get("ui/tab_off") ? "off" : "?";
  }

  static std::vector<std::string> TabFaces() {
    return {TabFace("Themes"), TabFace("Music"), TabFace("Cards")};
  }

  /// The backs whose tick shows.
  static std::vector<int> Ticked() {
    std::vector<int> ticked;
    for (int skin = 0; skin < 6; ++skin) {
      const Node& tick = InPopup("Cards/List/Skin" + std::to_string(skin) + "/Frame/Selected");
      if (tick.IsActiveInHierarchy()) ticked.push_back(skin);
    }
    return ticked;
  }

  static std::string MusicPlaying() {
    const AudioManager& audio = AudioManager::Instance();
    return audio.musicSource->Clip() == audio.currentBGMusic ? "home music"
                                                             : audio.musicSource->Clip().Name();
  }
};

TEST_F(CollectionTabs, EachPageStepsDownWhenAnotherTabIsChosen) {
  using testing::ElementsAre;
  OpenCollection(1200);
  EXPECT_THAT(TabFaces(), ElementsAre("on", "off", "off"));

  TapAt(kCardsTab);
  EXPECT_THAT(TabFaces(), ElementsAre("off", "off", "on"));
  EXPECT_THAT(Ticked(), ElementsAre(0));
  TapOn("Skin1/Frame/Lock/Coins");
  EXPECT_THAT(Ticked(), ElementsAre(1));  // the tick leaves the back in use before
  TapOn("Skin2/Frame/Lock/Coins");
  EXPECT_THAT(Ticked(), ElementsAre(2));
  TapOn("Skin0/Frame");
  EXPECT_THAT(Ticked(), ElementsAre(0));
  EXPECT_EQ(Do("pref CardSkin")["value"], 0);

  // A song tried on the music page stops when the player turns to another page.
  TapAt(kMusicTab);
  EXPECT_THAT(TabFaces(), ElementsAre("off", "on", "off"));
  TapOn("Song2/Play");
  Wait(1);
  EXPECT_EQ(MusicPlaying(), "Moonlit Lotus");
  TapAt(kCardsTab);
  EXPECT_THAT(TabFaces(), ElementsAre("off", "off", "on"));
  EXPECT_EQ(MusicPlaying(), "home music");

  Wait(2);
  TapAt(kMusicTab);  // and its cell no longer counts as if it played
  EXPECT_EQ(InPopup("Music/List/Song2/Elapsed").Get<Text>()->GetText(), "00:00");
  EXPECT_EQ(InPopup("Music/List/Song2/Play/Glyph").Get<Image>()->sprite, Sprites::Get("ui/glyph_play"));
  EXPECT_EQ(MusicPlaying(), "home music");

  TapAt(kThemesTab);
  EXPECT_THAT(TabFaces(), ElementsAre("on", "off", "off"));
  TapAt(kCardsTab);
  EXPECT_THAT(Ticked(), ElementsAre(0));  // still there when the cards come back
}

TEST_F(CollectionTabs, TheCardTabWearsADotWhileABackCanBeBoughtWithCoins) {
  for (const auto& [coins, dot] : {std::pair{500, true}, {499, false}, {0, false}, {20000, true}}) {
    OpenCollection(coins);
    EXPECT_EQ(InPopup("Tabs/Cards/Dot").IsActiveInHierarchy(), dot) << coins;
    TapOn("Window/Close");
    Wait(0.5);
  }
}

}  // namespace
}  // namespace tavik
