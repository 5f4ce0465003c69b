#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/graphic.h"

namespace tavik::Brisolt::UIExtensions {

/// Bends the graphic on its node along a curve: each vertex rises by the curve at its share of the width,
/// times the height.
class CurvedText : public MeshModifier {
 public:
  Curve curveForText;

  void ModifyMesh(Mesh& mesh) override;
};

}  // namespace tavik::Brisolt::UIExtensions
