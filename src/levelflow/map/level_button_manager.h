#pragma once

#include <array>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "levelflow/map/level_box.h"
#include "levelflow/map/map_sliced.h"

namespace tavik {

/// The level map: 500 levels on three painted slices that take turns as the player scrolls. It lives on the
/// scrolled content of the Level group. Each time the map is shown, `Next` opens at most one panel.
class LevelButtonManager : public Component {
 public:
  static constexpr int levelCount = 500;
  static inline Ref<LevelButtonManager> instance;

  int nowLevel = 0;
  std::array<Ref<MapSliced>, 3> mapSliced;  ///< Bottom, middle and top, as built.
  Ref<MapSliced> downMap;
  Ref<MapSliced> midMap;
  Ref<MapSliced> topMap;
  std::array<Vec3, 3> mapPos = {Vec3{0, -35785.01f, 500}, Vec3{0, -33830.01f, 500}, Vec3{0, -31900.01f, 500}};
  float height = 5761.5f;  ///< Of one block: the three slices together.
  float topPos = 36088.05f;
  float bottomPos = -24416.45f;
  float distance = 0;  ///< Button steps of the first scroll, which brings the current level to the middle.
  int buttonCount = MapSliced::kLevelsPerBlock;
  float posY = 0;
  int index = 0;

  static inline bool isRetry = false;
  static inline bool isSale = false;
  static inline int enterLevelSceneCount = 0;

  std::vector<Ref<LevelBox>> levelBox;

  /// The scroll view whose content this is: its glide stops at the ends.
  Ref<ScrollView> scrollView;

  void OnCreate() override;
  void OnEnable() override;

  void GetNowLevel();
  void ShowMap(int level);
  void OnMove();
  void Next();
  bool IsOpenBox();

 private:
  Routine SettleFirstScroll();
  float StepsToCentre(int level) const;
  void RecycleTowardLowerLevels();
  void RecycleTowardHigherLevels();
  void OrderSlices();
  float ContentY() const { return node().LocalPosition().y; }
  void SetContentY(float y);
};

}  // namespace tavik
