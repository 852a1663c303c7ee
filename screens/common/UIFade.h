#pragma once

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"
#include "ui/UISprite.h"

// A full-screen fade to an opaque colour that closes itself when its time is up; its
// opener's follow-up is the dispose callback, so it runs once, after the close.
class UIFade : public Quillmark::SLayer {
  QM_COMPONENT(UIFade)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  // isWhite: opaque white instead of the template's colour; duringTime -1: kDURING.
  void UpdateUI(bool isWhite, float duringTime);
  bool IsPlay() const { return m_IsPlay; }
  float DuringTime() const { return m_DuringTime; }
  float Alpha() const;

  float kDURING = 1.5f;

 protected:
  void Update() override;

 private:
  engine::Ref<ui::UISprite> m_SpriteBG;
  float m_DuringTime = 0;
  float m_RemainTime = 0;
  bool m_IsPlay = false;
};
