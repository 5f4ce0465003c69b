#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace tavik {

/// Lengths are in the node's units.
struct TextProperties {
  /// Null is the default font.
  const Font* font = nullptr;
  float fontSize = 32;
  TextAlignment alignment = TextAlignment::Center;
  float lineSpacing = 1;

  bool wrap = false;
  bool shrinkToFit = false;
  float minFontSize = 0;

  /// Whether color and size tags are read.
  bool richText = true;

  /// How far the outline reaches beyond the letters. A tenth of the font size suits a button.
  float outlineWidth = 0;
  Color outlineColor = kBlack;

  bool operator==(const TextProperties&) const = default;
};

/// A label in its node's rectangle, under a canvas or in the world. A side of length zero sets no limit.
class Text : public Graphic, public TextProperties {
 public:
  explicit Text(std::string text = {}) : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  /// The text without its tags.
  std::string PlainText() const;

  const Font& GetFont() const { return font ? *font : *Font::Default(); }

  /// Whether it reaches out of its rectangle, even after shrinking.
  bool Overflows() const { return Layout().overflows; }

  const TextLayout& Layout() const;

  Texture* MainTexture() const override;
  void Paint(Painter& painter) override;

  /// The letters carry their own colours, so that tags and the outline keep theirs.
  Color Tint() const override { return {1, 1, 1, color.a}; }

 protected:
  void BuildMesh(Mesh& mesh) override;
  bool HasChanged() const override;

 private:
  TextFormat Format() const;
  StyledText Parse() const;
  bool AddGlyphs(Mesh& mesh, float outline) const;

  std::string text_;

  mutable std::optional<TextLayout> layout_;
  mutable std::pair<TextFormat, bool> laidOutFor_;  // With `richText`.

  float pixelsPerUnit_ = 1;
  Mesh outline_;
  Ref<Texture> atlas_;
  TextProperties built_;
  Vec3 builtColor_{0};
};

}  // namespace tavik
