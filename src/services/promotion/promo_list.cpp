/*
 * Splits a reply of the promotion server into fields and checks the links in them. The loaders
 * call SplitPromoList first, pick fields by position, and put them through IsWebAddress and
 * PackageIdOf before using them. The functions share no state, and text that does not fit gives
 * false, an empty value or none.
 */
#include "services/promotion/promo_list.h"

#include <algorithm>
#include <cctype>

namespace tavik::Promotion {
namespace {

constexpr std::size_t kLongestPackage = 150;
constexpr std::size_t kLongestAddress = 2048;
constexpr std::size_t kFewestFields = 3;

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  // Only the text is lowered, so start must be given in lower case.
  return std::equal(start.begin(), start.end(), text.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool IsWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

std::vector<std::string> SplitPromoList(std::string_view reply) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    // Empty fields are kept: "a*b*" gives "a", "b" and "", and an empty reply gives one empty
    // field, so the result has at least one.
    const std::size_t star = reply.find('*', start);
    fields.emplace_back(
        reply.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
    if (star == std::string_view::npos) return fields;
    start = star + 1;
  }
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

bool IsWebAddress(std::string_view url) {
  if (url.empty() || url.size() > kLongestAddress) return false;
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
  // A bare scheme puts host at the end of the text, and a third slash leaves no host name; both
  // are refused.
  const std::size_t host = url.find("//") + 2;
  if (host >= url.size() || url[host] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ' || c == '\\';
  });
}

std::optional<std::string> PackageIdOf(std::string_view storeLink) {
  const std::size_t equals = storeLink.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view id = storeLink.substr(equals + 1);
  // Without an '&', find gives npos and the rest is kept. For "id=ab.c_1&x=2" this leaves
  // "ab.c_1".
  id = id.substr(0, id.find('&'));
  while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.remove_suffix(1);
  if (id.empty() || id.size() > kLongestPackage) return std::nullopt;

  bool wordStart = true;
  int dots = 0;
  for (const char c : id) {
    if (c == '.') {
      if (wordStart) return std::nullopt;
      wordStart = true;
      ++dots;
    } else if (wordStart) {
      if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
      wordStart = false;
    } else if (!IsWordCharacter(c)) {
      return std::nullopt;
    }
  }
  // "ab." ends with wordStart still set, and "ab" has no dot, so both are refused here.
  if (wordStart || dots == 0) return std::nullopt;
  return std::string(id);
}

std::filesystem::path CachedPicture(const std::filesystem::path& dataFolder, std::string_view packageId) {
  // The id is not checked here: it must come from PackageIdOf, which lets no slash through.
  return dataFolder / (std::string(packageId) + "DownLoad.png");
}

Pair PairAt(const std::vector<std::string>& fields, int pair) {
  // Pair 2 takes fields 2 and 3. For pair 0 the unsigned value wraps round, but the test for pair
  // < 1 comes first.
  const std::size_t first = 2 * static_cast<std::size_t>(pair) - 2;
  if (pair < 1 || first + 1 >= fields.size()) return {};
  return {fields[first], fields[first + 1]};
}

std::optional<int> NextPair(const std::vector<std::string>& fields, int adCount) {
  if (fields.size() < kFewestFields) return std::nullopt;
  const int pairs = static_cast<int>(fields.size() / 2);
  // Seven fields make 3 pairs, so pair 3 is followed by pair 1. A stored count beyond a list that
  // has become shorter also goes back to 1.
  int next = adCount + 1;
  if (next > pairs) next = 1;
  if (PackageIdOf(PairAt(fields, next).link) == std::string(kOwnPackage)) {
    ++next;
    if (next > pairs) next = 1;
  }
  return next;
}

}  // namespace tavik::Promotion
