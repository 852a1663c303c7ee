#pragma once

#include <functional>

#include "data/tables/TutorialData.h"
#include "framework/core/Singleton.h"

// Decides whether a tutorial runs: an unfinished one opens the tutorial overlay, or waits
// behind the one showing (one queued type at most, the latest ask wins).
class TutorialManager : public Quillmark::SingletonGameObject<TutorialManager> {
 public:
  using kTYPE = TutorialData::kTYPE;

  // A finished lobby tutorial runs the callback at once; other finished ones do nothing.
  // A queued tutorial keeps its callback: it runs when the queued tutorial ends.
  void Play(kTYPE type, std::function<void()> disposeCallback);

  kTYPE Type() const { return m_Type; }
  void SetType(kTYPE type) { m_Type = type; }
  // The callback of the queued tutorial, handed over when it starts.
  std::function<void()> TakeQueuedCallback();

  void DisposeObject() override { SingletonGameObject::DisposeObject(); }

 private:
  kTYPE m_Type = kTYPE::None;
  std::function<void()> m_QueuedCallback;
};
