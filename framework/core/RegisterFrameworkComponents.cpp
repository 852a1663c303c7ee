/*
 * Puts the two fitting components into the shared registry, then hands over to the widgets' own
 * registration, so one call covers both groups.
 */
#include "framework/core/RegisterFrameworkComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/fit/FixedPosition.h"
#include "framework/fit/FixedRatio.h"
#include "framework/widgets/RegisterFrameworkWidgets.h"

namespace Quillmark {

void RegisterFrameworkComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<FixedPosition>();
  registry.Add<FixedRatio>();
  RegisterFrameworkWidgets();
}

}  // namespace Quillmark
