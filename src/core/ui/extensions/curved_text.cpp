/*
 * Shifts vertices up or down by a curve and leaves their x alone.
 */
#include "core/ui/extensions/curved_text.h"

namespace tavik::Brisolt::UIExtensions {

void CurvedText::ModifyMesh(Mesh& mesh) {
  const Node& rect = node();
  const Vec2 size = rect.Size();
  if (mesh.vertices.empty() || size.x <= 0) return;
  for (Vertex& vertex : mesh.vertices) {
    // At width 200 and pivot 0.5, x from -100 to 100 becomes 0 to 1.
    const float share = (vertex.position.x + size.x * rect.Pivot().x) / size.x;
    vertex.position.y += curveForText(share) * size.y;
  }
}

}  // namespace tavik::Brisolt::UIExtensions
