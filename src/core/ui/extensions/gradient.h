#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/graphic.h"

namespace tavik::Brisolt::UIExtensions {

using Color32 = glm::u8vec4;

/// Colours each glyph, or each quad, from `bottomColor` at its foot to `topColor` at its head. The graphic's
/// own colour takes no part.
class Gradient : public MeshModifier {
 public:
  Color32 topColor{255, 162, 56, 255};
  Color32 bottomColor{255, 255, 255, 255};

  void ModifyMesh(Mesh& mesh) override;
};

/// The colour of eight bits a channel as vertices hold it, and back again.
Color ToColor(Color32 color);
Color32 ToColor32(Color color);

}  // namespace tavik::Brisolt::UIExtensions
