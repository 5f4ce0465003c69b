#pragma once

#include <memory>

#include "decor/collection/tab_group.h"
#include "decor/music/cloud_store_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// One song: its picture, name and length, a preview with its progress, and the mark of the chosen one.
class SoundCollectionElement : public Component {
 public:
  std::shared_ptr<SoundDataConfig> soundConfig;
  AudioClip currentClip;
  Ref<Image> demoImg;
  Ref<Text> nameSong;
  Ref<Text> songlenght;
  Ref<Text> songduration;
  Ref<Image> fillImage;
  Ref<Image> playbtn;
  const Sprite* waiting = nullptr;
  const Sprite* playing = nullptr;
  Ref<Image> likeImg;
  const Sprite* likeNormal = nullptr;
  const Sprite* likeSelected = nullptr;

  void SetUp(const std::shared_ptr<SoundDataConfig>& entry);
  void SetComingSoon() {}
  void Reload();

  // Bound to the cell's controls.
  void PlayDemo();
  void SellectSong();

 private:
  Routine Progress();
  void SetFill(float share);
};

/// The songs that have been loaded.
class SoundTabPage : public TabPage {
 public:
  Template collectionElementPage;
  Ref<Node> cellList;
  Ref<Image> soundButton;
  const Sprite* activeSprite = nullptr;
  const Sprite* deActiveSprite = nullptr;
  bool initialized = false;

  static inline Ref<SoundCollectionElement> currentPreview;
  static inline Ref<SoundCollectionElement> currentSelected;

  void OnInitialize() override;
  void OnSelected() override;
  void OnDeselected() override;
};

}  // namespace tavik
