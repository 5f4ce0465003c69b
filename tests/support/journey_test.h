#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "decor/celebration/post_decor_complete_effect.h"
#include "decor/dialog/dialogue_controller.h"
#include "decor/dialog/dialogue_view.h"
#include "decor/tutorial/tutorial_controller.h"
#include "decor/tutorial/tutorial_manager.h"
#include "decor/tutorial/tutorial_view.h"
#include "driver/driver.h"
#include "engine/assets/prefs.h"
#include "support/temporary_folder.h"

namespace tavik {

/// The whole game, with its real scenes, on a simulated device with an empty data folder.
class JourneyTest : public testing::Test, protected TemporaryFolder, protected Driver {
 protected:
  using Json = nlohmann::ordered_json;
  using Names = std::vector<std::string>;

  JourneyTest() : Driver({.data = Folder()}) {}
  /// In a window of another size.
  explicit JourneyTest(PixelSize size) : Driver({.data = Folder(), .size = size}) {}

  /// Past a first launch's story and tutorial, which only the journeys about them follow.
  void BootToHome() {
    BootToStory();
    SkipStoryAndTutorials();
  }

  void BootToStory() {
    Boot();
    Wait(3);
  }

  /// Ends the home's story lines on screen and its tutorials, for good in this scene.
  void SkipStoryAndTutorials(double afterLines = 0.6) {
    Node* script = World::Get().Find("/Canvas/TutorialScript");
    Node* story = World::Get().Find("/Canvas/Dialogue");
    if (!script || !story) return;
    auto* tutorial = script->Get<TutorialController>();
    auto* lines = story->Get<DialogueController>();
    lines->FinishEvent.Disconnect(tutorial);
    if (lines->view->node().IsActive()) {
      lines->DialogueFinish();  // before its first line too: the run ends, and nothing of it comes later
      Wait(afterLines);
    }
    if (Node* party = World::Get().Find("/Canvas/Celebration")) {
      const auto* celebration = party->Get<PostDecorCompleteEffect>();
      WaitUntil([celebration] { return !celebration->IsPlaying(); }, 30);
      Wait(0.3);
    }
    if (TutorialManager::Instance().currentTask || tutorial->view->node().IsActive()) {
      tutorial->SkipTutorial();
      Wait(0.3);
    }
  }

  /// Runs a command of the driver, which must succeed.
  Json Do(const std::string& line) {
    const Json answer = Execute(line);
    EXPECT_TRUE(answer.at("ok")) << line << ": " << answer;
    return answer;
  }

  /// Where a tap reaches the target whose path ends like this, if one does.
  std::optional<Vec2> TargetAt(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (target.at("path").get<std::string>().ends_with(pathEnd)) {
        return Vec2{target.at("at")[0].get<float>(), target.at("at")[1].get<float>()};
      }
    }
    return std::nullopt;
  }

  /// Taps the target whose path ends like this, and lets the answer play.
  void TapOn(const std::string& pathEnd) {
    const std::optional<Vec2> point = TargetAt(pathEnd);
    if (!point)
      return ADD_FAILURE() << "no tap reaches " << pathEnd << " among " << Do("targets").at("targets");
    Tap(*point);
    Wait(0.4);
  }

  /// Pays for a room item by its lock icon and its bubble, and applies its free first look.
  void BuyItem(const std::string& id) {
    TapOn("items/" + id + "/icon");
    TapOn("ItemBubble");
    Wait(1);
    TapOn("VariantPicker/Variant0");
    TapOn("VariantPicker/Apply");
  }

  /// Stores a language and tells the screens, as the language chooser does: open ones follow at once.
  void SwitchLanguage(const std::string& language) {
    Prefs::SetString("Language", language);
    DataManager::OnChangeLanguage.Emit();
  }

  bool Shows(const std::string& text) {
    const Names texts = Do("texts").at("texts");
    return std::ranges::any_of(texts, [&](const std::string& each) { return each.find(text) != each.npos; });
  }

  Names OpenPopups() { return Do("state").at("popups"); }
  Names Panels() { return Do("state").at("panels"); }

  /// Closes the top popup by none of its buttons, as when it goes while a video plays over it.
  void WithdrawTopPopup() {
    const auto& stack = PopupSystem::Instance().popupInfoStack;
    if (stack.empty() || !stack.back().instance) return ADD_FAILURE() << "no popup is open";
    PopupSystem::Instance().Withdraw(*stack.back().instance);
  }

  /// The names of the sounds started since the last time. The answer is kept: a loop over the member of a
  /// temporary would read it after its end.
  Names Sounds() {
    const Json sounds = Do("sounds").at("sounds");
    Names names;
    for (const Json& each : sounds) names.push_back(each.at("name"));
    return names;
  }

  /// The calls to outside services since the last time, each as "service name params".
  Names Reports() {
    const Json reports = Do("reports").at("reports");
    Names lines;
    for (const Json& each : reports) {
      lines.push_back(each.at("service").get<std::string>() + " " + each.at("name").get<std::string>() + " " +
                      each.at("params").dump());
    }
    return lines;
  }

  Action Note(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }

  Names log;
};

}  // namespace tavik
