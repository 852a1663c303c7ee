/*
 * Makes the toolkit's components known to the registry by name and hooks the texture and atlas
 * loaders into the shared resources. It has to run before anything looks these types or loaders
 * up.
 */
#include "ui/RegisterUiComponents.h"

#include "engine/media/RegisterMediaComponents.h"
#include "engine/render/TextureLoader.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "ui/BoxCollider.h"
#include "ui/Tweens.h"
#include "ui/UIButton.h"
#include "ui/UICamera.h"
#include "ui/UIGrid.h"
#include "ui/UIInput.h"
#include "ui/UILabel.h"
#include "ui/UIPanel.h"
#include "ui/UIParticleRenderer.h"
#include "ui/UIProgressBar.h"
#include "ui/UIScrollView.h"
#include "ui/UISprite.h"
#include "ui/UITable.h"
#include "ui/UITexture.h"
#include "ui/UIToggle.h"
#include "ui/UIVideoTexture.h"

namespace ui {
namespace {

// Expands to one Add per type, in list order. TypeName is a member function, so a temporary
// instance supplies the name; each type must therefore be default constructible, with a
// constructor that works before the component belongs to an object.
template <typename... T>
void AddAll(engine::ComponentRegistry& registry) {
  (registry.Add<T>(T().TypeName()), ...);
}

}  // namespace

void RegisterUiComponents() {
  AddAll<UIPanel, UIWidget, UISprite, UITexture, UILabel, BoxCollider, UICamera, UIButton,
         UIScrollView, UIDragScrollView, UIGrid, UITable, UIProgressBar, UISlider, UIInput,
         UIToggle, UIParticleRenderer, UIVideoTexture, TweenScale, TweenPosition, TweenAlpha,
         TweenColor>(engine::ComponentRegistry::Instance());
  // Particle systems and video players are drawn by the toolkit, so its templates use them.
  engine::RegisterMediaComponents();
  engine::Resources& resources = engine::Resources::Shared();
  engine::RegisterTextureLoader(resources);
  UIAtlas::RegisterLoader(resources);
}

}  // namespace ui
