#pragma once

#include <openssl/evp.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/bundle/BundleHash.h"

namespace engine {

// Takes the bundle hash of a byte stream on a thread of its own while the stream arrives, so
// the producer only copies each chunk into a block and a finished download need not be read
// back to be checked. One thread calls Add, then Finish once; a producer that gets ahead
// waits for a free block, so memory stays bounded.
class BackgroundBundleHasher {
 public:
  BackgroundBundleHasher();
  // Stops the thread; bytes not yet hashed are dropped.
  ~BackgroundBundleHasher();
  BackgroundBundleHasher(const BackgroundBundleHasher&) = delete;
  BackgroundBundleHasher& operator=(const BackgroundBundleHasher&) = delete;

  void Add(std::span<const uint8_t> bytes);
  // The hash of every byte added, once the thread has taken them all.
  BundleHash Finish();

 private:
  void Run();
  void HandOver();
  void Stop();

  EVP_MD_CTX* m_Context = nullptr;
  std::vector<uint8_t> m_Filling;  // the producer's block
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::deque<std::vector<uint8_t>> m_Full;  // waiting to be hashed, in order
  std::vector<std::vector<uint8_t>> m_Free;
  size_t m_Blocks = 1;  // blocks made so far, m_Filling included
  bool m_Ending = false;
  std::thread m_Thread;
};

}  // namespace engine
