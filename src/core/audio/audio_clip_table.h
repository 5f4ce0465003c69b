#pragma once

#include <string_view>
#include <vector>

#include "core/audio/audio_clip_id.h"
#include "engine/audio/audio_clip.h"

namespace tavik {

/// The clip of each `AudioClipId`.
struct AudioClipTable {
  struct AudioClipWithKey {
    AudioClipId key;
    AudioClip clip;
  };

  /// The game's table, loaded on first use.
  static const AudioClipTable& Instance();

  std::vector<AudioClipWithKey> data;
};

/// A missing sound is logged, and gives a clip that plays nothing.
AudioClip LoadClipOrSilence(std::string_view path);

}  // namespace tavik
