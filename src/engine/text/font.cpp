/*
 * Offers a fixed set of fonts, each an ordered list of typefaces shared among them. Get builds
 * them all on its first call and afterwards only searches by name; TypefaceFor walks a font's list
 * for each character, and Advance measures with the typeface it picks.
 */
#include "engine/text/font.h"

#include <stdexcept>

#include "engine/text/typeface.h"

namespace tavik {
namespace {

constexpr float kCjkExtraWeight = 0.035f;

Typeface Installed(const char* file, float extraWeight = 0) {
  return Typeface(std::string("/usr/share/fonts/truetype/") + file, extraWeight);
}

}  // namespace

Font::Font(std::string name, std::vector<const Typeface*> typefaces)
    : name_(std::move(name)), typefaces_(std::move(typefaces)) {}

const Font* Font::Default() {
  static const Font* const font = Get("Quicksand");
  return font;
}

const Font* Font::Get(std::string_view name) {
  static const Typeface quicksand = Installed("quicksand/Quicksand-Bold.ttf");
  static const Typeface noto = Installed("noto/NotoSans-Bold.ttf");
  static const Typeface arabic = Installed("noto/NotoSansArabic-Bold.ttf");
  static const Typeface devanagari = Installed("noto/NotoSansDevanagari-Bold.ttf");
  static const Typeface cjk = Installed("wqy/wqy-microhei.ttc", kCjkExtraWeight);
  // The fonts hold the addresses of the typefaces above, which are static so that these stay
  // valid. The order within a list decides which typeface is asked first.
  static const Font fonts[] = {
      {"Quicksand", {&quicksand, &noto, &arabic, &devanagari, &cjk}},
      {"Noto Sans", {&noto, &arabic, &devanagari, &cjk}},
      {"WenQuanYi Micro Hei", {&cjk, &noto, &arabic, &devanagari}},
  };

  for (const Font& font : fonts) {
    if (font.name_ == name) return &font;
  }
  throw std::runtime_error("missing font: " + std::string(name));
}

const Typeface& Font::TypefaceFor(char32_t character) const {
  for (const Typeface* typeface : typefaces_) {
    if (typeface->Has(character)) return *typeface;
  }
  // Needs a list with at least one typeface.
  return *typefaces_.front();
}

float Font::Advance(char32_t character, float fontSize) const {
  // The typeface's advance is for size 1: 0.5 at size 32 moves the pen by 16.
  return TypefaceFor(character).Advance(character) * fontSize;
}

}  // namespace tavik
