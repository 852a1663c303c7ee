/*
 * Builds a bare scene around one template, without the start-up object.
 */
#include "app/ShowTemplate.h"

#include "app/StartupScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Templates.h"
#include "ui/UICamera.h"

bool BuildTemplateScene(engine::Scene& scene, const std::string& templatePath) {
  // Component types must be registered before the template that names them is instantiated.
  RegisterGameComponents();
  engine::GameObject* root = scene.CreateObject("UIRoot");
  scene.CreateObject("Camera", root)->AddComponent<ui::UICamera>();
  return engine::Templates::Instantiate(templatePath, root) != nullptr;
}
