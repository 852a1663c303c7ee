/*
 * Picks the mesh builder for the fill type and passes on only what it uses: the border matters
 * only when sliced, and direction, amount and invert only when filled.
 */
#include "ui/PictureFill.h"

#include "engine/templates/Fields.h"

namespace ui {

void PictureFill::VisitFields(engine::FieldVisitor& v) {
  v.Field("type", type);
  // Visitors see this name and fillAmount, not the member names.
  v.Field("fillDirection", direction);
  v.Field("fillAmount", amount);
  v.Field("invert", invert);
}

void PictureFill::Build(engine::Mesh& mesh, engine::Rect local, engine::Rect uv,
                        engine::Border border, engine::Vec2 pixelsToUv, engine::Color color) const {
  switch (type) {
    case Type::Simple:
      return engine::AppendSimple(mesh, local, uv, color);
    case Type::Sliced:
      return engine::AppendSliced(mesh, local, uv, border, pixelsToUv, color);
    case Type::Filled:
      return engine::AppendFilled(mesh, local, uv, direction, amount, invert, color);
  }
}

}  // namespace ui
