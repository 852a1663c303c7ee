#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/media/VideoClip.h"

namespace engine {

class VideoDecoder;

// Plays a video clip into an RGBA picture (rows from the top) that drawing uploads
// whenever FrameCount changes. The clip's time advances with the scene's frame time,
// showing the latest frame that is due. When the clip's end is reached it raises
// LoopPointReached, then starts over when looping or stops. A clip that is missing or
// cannot be decoded raises ErrorReceived (from the frame update that follows Play) and
// stops; it never waits for frames that will not come.
//
// Template fields: "clip" (resource path), "playOnAwake" (plays whenever the player
// becomes enabled and active), "isLooping". Becoming inactive stops it.
class VideoPlayer final : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  std::string TypeName() const override { return "VideoPlayer"; }
  void VisitFields(FieldVisitor& visitor) override;

  bool playOnAwake = true;
  bool isLooping = false;

  const std::shared_ptr<VideoClip>& Clip() const { return m_Clip; }
  // A new clip stops the old one.
  void SetClip(std::shared_ptr<VideoClip> clip);

  // From the clip's start, unless it plays already.
  void Play();
  void Stop();
  bool IsPlaying() const { return m_Playing; }

  double Time() const { return m_Time; }
  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  const std::vector<uint8_t>& Pixels() const { return m_Pixels; }
  // Frames shown since the player was made; grows by one for each new picture.
  uint64_t FrameCount() const { return m_FrameCount; }

  Event<VideoPlayer&>& LoopPointReached() { return m_LoopPointReached; }
  Event<VideoPlayer&, const std::string&>& ErrorReceived() { return m_ErrorReceived; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Shows every frame due by m_Time; false once playing ended or failed this frame.
  bool ShowDueFrames();
  bool DecodePending();
  // Raises the end; false when the player failed or a handler destroyed it.
  bool ReachEnd();
  void Fail(const std::string& reason);

  std::shared_ptr<VideoClip> m_Clip;
  std::string m_ClipPath;
  std::unique_ptr<VideoDecoder> m_Decoder;
  bool m_Playing = false;
  std::string m_PendingError;
  double m_Time = 0;
  double m_EndTime = -1;        // known once the last frame is decoded
  double m_LastFrameTime = -1;  // of the present turn; -1 before its first frame
  std::vector<uint8_t> m_Pixels;
  std::vector<uint8_t> m_Next;
  double m_NextTime = 0;
  bool m_HasNext = false;
  int m_Width = 0;
  int m_Height = 0;
  uint64_t m_FrameCount = 0;
  Event<VideoPlayer&> m_LoopPointReached;
  Event<VideoPlayer&, const std::string&> m_ErrorReceived;
};

}  // namespace engine
