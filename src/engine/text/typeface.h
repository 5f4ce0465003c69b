#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace tavik {

/// The coverage of one glyph, top row first. `left` and `top` place it relative to the pen, y up.
struct GlyphBitmap {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// One font file. It is opened at its first use; a file that cannot be opened is an error that names it.
class Typeface {
 public:
  /// Every face is kept at one size, so that measures are the same whatever the window's scale.
  static constexpr float kUnitsPerEm = 256 * 64;

  /// `extraWeight`, in ems, thickens a family that has no bold cut.
  explicit Typeface(std::string path, float extraWeight = 0);

  bool Has(char32_t character) const;
  float Advance(char32_t character) const;  // in ems

  /// With an `outline` above zero, the glyph grown by that many pixels on every side, with round corners.
  GlyphBitmap Rasterize(unsigned glyph, float pixelsPerEm, float outline) const;

  FT_FaceRec_* Face() const;

  /// The face as HarfBuzz shapes with it, kept so that it plans the shaping of each script only once.
  hb_font_t* ShapingFont() const;

 private:
  std::string path_;
  float extraWeight_;
  mutable std::shared_ptr<FT_FaceRec_> face_;
  mutable std::shared_ptr<hb_font_t> shapingFont_;
};

}  // namespace tavik
