#include "decor/collection/collection_view.h"

#include "core/audio/audio_manager.h"
#include "core/core_signals.h"

namespace tavik {

void CollectionView::Show() {
  AnimatedPopup::Show();
  CoreSignals::hideBannerRectangle.Emit();
}

void CollectionView::Close(bool forceDestroying) {
  AudioManager::Instance().PlayCurrentMusic(false);  // a preview ends with the popup
  AnimatedPopup::Close(forceDestroying);
}

}  // namespace tavik
