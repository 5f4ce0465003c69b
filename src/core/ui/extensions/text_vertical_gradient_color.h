#pragma once

#include "engine/ui/graphic.h"

namespace tavik::Brisolt::UIExtensions {

/// Colours each glyph in three bands, top, centre and bottom, by splitting it across the middle.
class TextVerticalGradientColor : public MeshModifier {
 public:
  Color colorTop{1, 1, 1, 1};
  Color colorCenter{0.5f, 0.5f, 0.5f, 1};
  Color colorBottom{0, 0, 0, 1};

  /// Multiplies the text's own colours by the gradient, where otherwise the gradient replaces them.
  bool MultiplyTextColor = false;

  void ModifyMesh(Mesh& mesh) override;
};

}  // namespace tavik::Brisolt::UIExtensions
