/*
 * Advances a clip's clock by the frame time and moves decoded frames into m_Pixels as they fall
 * due. Play resets the clock and opens a decoder; Update then runs ShowDueFrames, which decodes
 * one frame ahead into m_Next until that frame lies in the future or the end is reached. Play only
 * records a failure, which the next Update acts on.
 */
#include "engine/media/VideoPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/VideoDecoder.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::VisitFields(FieldVisitor& visitor) {
  Component::VisitFields(visitor);
  visitor.Field("clip", m_ClipPath);
  visitor.Field("playOnAwake", playOnAwake);
  visitor.Field("isLooping", isLooping);
}

void VideoPlayer::Awake() {
  // A clip given through SetClip beforehand is kept over the path.
  if (!m_ClipPath.empty() && !m_Clip) m_Clip = Resources::Shared().Load<VideoClip>(m_ClipPath);
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
  Stop();
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  Stop();
  m_Clip = std::move(clip);
}

void VideoPlayer::Play() {
  if (m_Playing) return;
  m_Playing = true;
  m_Time = 0;
  m_EndTime = -1;
  m_LastFrameTime = -1;
  m_HasNext = false;
  if (!m_Clip) {
    m_PendingError = m_ClipPath.empty() ? "no clip" : "no clip at " + m_ClipPath;
    return;
  }
  std::string error;
  if (m_Decoder && m_Decoder->Rewind()) return;
  m_Decoder = VideoDecoder::Open(m_Clip, &error);
  if (!m_Decoder) {
    m_PendingError = error;
    return;
  }
  m_Width = m_Decoder->Width();
  m_Height = m_Decoder->Height();
}

void VideoPlayer::Stop() {
  m_Playing = false;
  m_PendingError.clear();
  m_HasNext = false;
  m_Decoder.reset();
}

void VideoPlayer::Update() {
  if (!m_Playing) return;
  if (!m_PendingError.empty()) return Fail(m_PendingError);
  m_Time += GetScene().GetTime().DeltaTime();
  ShowDueFrames();
}

bool VideoPlayer::ShowDueFrames() {
  // At 25 frames a second and m_Time 0.10, the frames at 0, 0.04 and 0.08 are shown in turn and
  // 0.12 waits in m_Next.
  while (m_Playing) {
    if (m_EndTime >= 0) {
      if (m_Time < m_EndTime) return true;
      if (!ReachEnd()) return false;
      continue;
    }
    if (!m_HasNext) {
      if (!DecodePending()) return false;
      continue;  // a frame, or the end, is known now
    }
    if (m_NextTime > m_Time) return true;
    std::swap(m_Pixels, m_Next);
    m_LastFrameTime = m_NextTime;
    m_HasNext = false;
    ++m_FrameCount;
  }
  return false;
}

bool VideoPlayer::DecodePending() {
  std::string error;
  switch (m_Decoder->Next(m_Next, m_NextTime, &error)) {
    case VideoDecoder::Result::Frame:
      m_HasNext = true;
      return true;
    case VideoDecoder::Result::End:
      // The last frame keeps its full time: one at 2.96 lasting 0.04 puts the end at 3.0.
      m_EndTime = m_LastFrameTime < 0 ? 0 : m_LastFrameTime + m_Decoder->FrameDuration();
      return true;
    case VideoDecoder::Result::Error:
      break;
  }
  Fail(m_Clip->Name() + ": " + error);
  return false;
}

bool VideoPlayer::ReachEnd() {
  // An end of 0 would make the fmod below NaN.
  if (m_EndTime <= 0) {
    Fail(m_Clip->Name() + ": no frames to show");
    return false;
  }
  if (isLooping && m_Decoder->Rewind()) {
    // Time past the end carries over: 7.5 with an end of 3.0 leaves 4.5 mod 3.0 = 1.5, and a whole
    // turn skipped this way raises no event of its own.
    m_Time = std::fmod(m_Time - m_EndTime, m_EndTime);  // each turn lasts m_EndTime
    m_EndTime = -1;
    m_LastFrameTime = -1;
  } else {
    m_Playing = false;
    m_Decoder.reset();
  }
  // The state is settled before the event, so a handler may call Play or Stop. On a false result
  // ShowDueFrames returns without touching a member.
  const Ref<VideoPlayer> self(this);
  m_LoopPointReached.Raise(*this);
  return static_cast<bool>(self);  // a handler may have destroyed the player
}

void VideoPlayer::Fail(const std::string& reason) {
  Log::Warning("VideoPlayer on " + gameObject().Path() + ": " + reason);
  Stop();
  m_ErrorReceived.Raise(*this, reason);
}

}  // namespace engine
