#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Fields.h"
#include "ui/Easing.h"

namespace ui {

// A tween runs while its component is enabled, stepped by the frame's duration.
// Progress carries the time left over past an end: a loop or ping-pong wraps by the
// excess, and a finished one-shot reports it in LeftoverTime, so long frames do not
// make chained motion drift. A one-shot disables itself when it ends and then raises
// OnFinished.
class UITweener : public engine::Component {
 public:
  enum class Style { Once, Loop, PingPong };

  void VisitFields(engine::FieldVisitor& v) override;

  float Duration() const { return m_Duration; }
  void SetDuration(float seconds) { m_Duration = seconds; }
  float Delay() const { return m_Delay; }
  void SetDelay(float seconds) { m_Delay = seconds; }
  Style GetStyle() const { return m_Style; }
  void SetStyle(Style style) { m_Style = style; }
  Easing GetEasing() const { return m_Easing; }
  void SetEasing(Easing easing) { m_Easing = easing; }

  // Linear progress 0..1 and the direction it moves in.
  float TweenFactor() const { return m_Factor; }
  bool Forward() const { return m_Direction > 0; }
  float LeftoverTime() const { return m_Leftover; }
  engine::Event<>& OnFinished() { return m_OnFinished; }

  // Enables the tween moving forward or back from where it is.
  void Play(bool forward = true);
  // Back to the start of the current direction, delay included.
  void ResetToBeginning();
  // Puts the value at a progress (eased here), without moving the tween.
  void Sample(float factor);

 protected:
  void Update() override;
  // Applies the eased progress to the tweened value.
  virtual void Apply(float eased) = 0;

 private:
  void Step(float deltaTime);
  void Finish(float excess);

  float m_Duration = 1;
  float m_Delay = 0;
  Style m_Style = Style::Once;
  Easing m_Easing = Easing::Linear;
  float m_Factor = 0;
  float m_Direction = 1;
  float m_DelayLeft = 0;
  float m_Leftover = 0;
  engine::Event<> m_OnFinished;
};

// A tween of one value from `from` to `to`. Subclasses read and write the value.
template <typename T>
class ValueTween : public UITweener {
 public:
  T From() const { return m_From; }
  T To() const { return m_To; }
  void SetFrom(T from) { m_From = from; }
  void SetTo(T to) { m_To = to; }
  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;

  void VisitFields(engine::FieldVisitor& v) override {
    UITweener::VisitFields(v);
    v.Field("from", m_From);
    v.Field("to", m_To);
  }

  // Gets (or adds) the tween on `object` and runs it from the current value to `to`
  // over `duration` seconds; a duration of 0 or less puts the end value at once.
  template <typename Tween>
  static Tween* Begin(engine::GameObject& object, float duration, T to) {
    Tween* tween = object.GetComponent<Tween>();
    if (!tween) tween = object.AddComponent<Tween>();
    tween->SetFrom(tween->Value());
    tween->SetTo(to);
    tween->SetDuration(duration);
    tween->SetStyle(Style::Once);
    tween->SetDelay(0);
    tween->ResetToBeginning();
    if (duration <= 0) {
      tween->Sample(1);
      tween->SetEnabled(false);
    } else {
      tween->Play(true);
    }
    return tween;
  }

 protected:
  void Apply(float eased) override { SetValue(Mix(m_From, m_To, eased)); }

 private:
  static T Mix(T a, T b, float t) { return engine::Lerp(a, b, t); }

  T m_From{};
  T m_To{};
};

}  // namespace ui
