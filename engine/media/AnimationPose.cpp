/*
 * Works in two passes: ApplyPose first gathers one Blend for each pair of path and property over
 * all the states, then writes the results to the objects. The second pass reads only the blends,
 * because setting an active flag may run hooks that remove the states and clips the first pass
 * read.
 */
#include "engine/media/AnimationPose.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/AnimationState.h"
#include "engine/media/ColorAnimatable.h"

namespace engine {
namespace {

struct Blend {
  std::string path;  // a copy: applying the active flag may run hooks that drop clips
  AnimatedProperty property;
  float weightedSum = 0;
  float totalWeight = 0;
  float heaviestValue = 0;
  // Below any weight that ApplyPose lets through, so the first state always sets heaviestValue.
  float heaviestWeight = -1;

  float Value() const {
    if (property == AnimatedProperty::Active) return heaviestValue;
    // Values 0 and 100 at weights 0.25 and 0.75 give 75, while a lone state at 0.25 still gives
    // its full value.
    return weightedSum / totalWeight;
  }
};

// The reference holds only until the next call, which may grow the vector and move its elements.
Blend& Entry(std::vector<Blend>& blends, const std::string& path, AnimatedProperty property) {
  for (Blend& b : blends) {
    if (b.path == path && b.property == property) return b;
  }
  return blends.emplace_back(Blend{path, property});
}

void ApplyColor(GameObject& target, AnimatedProperty property, float value) {
  for (ColorAnimatable* c : target.GetComponents<ColorAnimatable>()) {
    if (property == AnimatedProperty::Alpha) {
      c->SetAnimatedAlpha(value);
      continue;
    }
    // Read afresh for each channel, so channels written earlier in the same pose are kept.
    Color color = c->AnimatedColor();
    switch (property) {
      case AnimatedProperty::ColorR:
        color.r = value;
        break;
      case AnimatedProperty::ColorG:
        color.g = value;
        break;
      case AnimatedProperty::ColorB:
        color.b = value;
        break;
      default:
        color.a = value;
        break;
    }
    c->SetAnimatedColor(color);
  }
}

void Apply(GameObject& target, AnimatedProperty property, float value) {
  Transform& t = target.transform();
  switch (property) {
    case AnimatedProperty::PositionX:
      t.localPosition.x = value;
      break;
    case AnimatedProperty::PositionY:
      t.localPosition.y = value;
      break;
    case AnimatedProperty::PositionZ:
      t.localPosition.z = value;
      break;
    case AnimatedProperty::ScaleX:
      t.localScale.x = value;
      break;
    case AnimatedProperty::ScaleY:
      t.localScale.y = value;
      break;
    case AnimatedProperty::ScaleZ:
      t.localScale.z = value;
      break;
    case AnimatedProperty::RotationX:
      t.localEulerAngles.x = value;
      break;
    case AnimatedProperty::RotationY:
      t.localEulerAngles.y = value;
      break;
    case AnimatedProperty::RotationZ:
      t.localEulerAngles.z = value;
      break;
    case AnimatedProperty::Active:
      // Calls SetActive only on a change, so a held value does not repeat the call every frame.
      if (target.ActiveSelf() != (value >= 0.5f)) target.SetActive(value >= 0.5f);
      break;
    default:
      ApplyColor(target, property, value);
      break;
  }
}

}  // namespace

void ApplyPose(GameObject& root, const std::vector<const AnimationState*>& states) {
  std::vector<Blend> blends;
  for (const AnimationState* state : states) {
    const float weight = state->Weight();
    // Also keeps totalWeight above 0 for the division in Value.
    if (weight <= 0) continue;
    const float time = state->LocalTime();
    for (const AnimationCurve& curve : state->Clip().Curves()) {
      Blend& b = Entry(blends, curve.path, curve.property);
      const float value = curve.Evaluate(time);
      b.weightedSum += weight * value;
      b.totalWeight += weight;
      // On equal weights the earlier state in the list wins.
      if (weight > b.heaviestWeight) {
        b.heaviestWeight = weight;
        b.heaviestValue = value;
      }
    }
  }
  for (const Blend& b : blends) {
    // Looked up only now, since a hook run by an earlier blend may have changed the objects.
    GameObject* target = b.path.empty() ? &root : root.Find(b.path);
    if (target) Apply(*target, b.property, b.Value());
  }
}

}  // namespace engine
