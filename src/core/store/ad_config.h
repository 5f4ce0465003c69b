#pragma once

#include <optional>
#include <string_view>

namespace tavik {

/// What the ad-configuration server answers. The initial values apply when it does not.
struct AdConfigReply {
  bool showFullAd = true;
  int showFullAdRate = 3;
  int showFullAdLevel = 8;
  int showDownloadAdRate = 3;
  int showDownloadAdLevel = 10;
  int showAdTime = 1;

  /// Reads the six fields, separated by '*'. Nothing unless all of them are there and well formed.
  static std::optional<AdConfigReply> Parse(std::string_view text);

  bool operator==(const AdConfigReply&) const = default;
};

}  // namespace tavik
