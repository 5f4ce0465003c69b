/*
 * Reads the ad server's one-line answer by cutting fields off the front of the text, a flag first
 * and then the numbers in a fixed order.
 */
#include "core/store/ad_config.h"

#include <charconv>

namespace tavik {
namespace {

// Cuts the next field off `text` and returns it without the blanks around it.
std::string_view TakeField(std::string_view& text) {
  constexpr std::string_view kBlanks = " \t\r\n";

  std::string_view field = text.substr(0, text.find('*'));
  // Also removes the '*'. The last field has none after it, so the minimum stops at the end of the
  // text.
  text.remove_prefix(std::min(text.size(), field.size() + 1));

  // For a field of blanks alone the search gives npos, and the minimum then empties the field.
  field.remove_prefix(std::min(field.size(), field.find_first_not_of(kBlanks)));
  return field.substr(0, field.find_last_not_of(kBlanks) + 1);
}

bool ReadInt(std::string_view field, int& value) {
  const char* end = field.data() + field.size();
  // The whole field must be digits with an optional minus: "12x" stops early and an empty field is
  // an error, so both are refused.
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

std::optional<AdConfigReply> AdConfigReply::Parse(std::string_view text) {
  AdConfigReply reply;
  reply.showFullAd = TakeField(text) == "true";
  // The order of these pointers is the order of the fields: "true*3*8*3*10*1" gives a full-ad rate
  // of 3 and a level of 8.
  for (int* number : {&reply.showFullAdRate, &reply.showFullAdLevel, &reply.showDownloadAdRate,
                      &reply.showDownloadAdLevel, &reply.showAdTime}) {
    if (!ReadInt(TakeField(text), *number)) return std::nullopt;
  }
  return reply;
}

}  // namespace tavik
