/*
 * Cuts an incoming byte stream into blocks of 1 MiB and feeds them to SHA-256 on a second thread.
 * Add fills m_Filling without the lock, as only the producer touches it. HandOver queues the full
 * block on m_Full; Run hashes it and gives the buffer back through m_Free. Finish queues the
 * partly filled last block, and only after Stop has joined the thread does it read the digest.
 */
#include "engine/bundle/BackgroundBundleHasher.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kBlockSize = 1u << 20;
// m_Blocks starts at 1 and stops growing here, so the buffers hold about 8 * 1 MiB = 8 MiB at
// most.
constexpr size_t kMaxBlocks = 8;

}  // namespace

BackgroundBundleHasher::BackgroundBundleHasher() : m_Context(EVP_MD_CTX_new()) {
  EVP_DigestInit_ex(m_Context, EVP_sha256(), nullptr);
  m_Filling.reserve(kBlockSize);
  m_Thread = std::thread([this] { Run(); });
}

BackgroundBundleHasher::~BackgroundBundleHasher() {
  {
    std::lock_guard lock(m_Mutex);
    // With the queue emptied, Run finishes at most the block in its hands before it sees m_Ending
    // and returns.
    m_Full.clear();
  }
  Stop();
  EVP_MD_CTX_free(m_Context);
}

void BackgroundBundleHasher::Add(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const size_t taken = std::min(bytes.size(), kBlockSize - m_Filling.size());
    m_Filling.insert(m_Filling.end(), bytes.begin(), bytes.begin() + taken);
    bytes = bytes.subspan(taken);
    if (m_Filling.size() == kBlockSize) HandOver();
  }
}

// Queues the filled block and takes an empty one, waiting while every block is in use.
void BackgroundBundleHasher::HandOver() {
  std::unique_lock lock(m_Mutex);
  m_Full.push_back(std::move(m_Filling));
  m_Changed.notify_all();
  if (m_Free.empty() && m_Blocks < kMaxBlocks) {
    ++m_Blocks;
    m_Filling = {};
    m_Filling.reserve(kBlockSize);
    return;
  }
  m_Changed.wait(lock, [this] { return !m_Free.empty(); });
  m_Filling = std::move(m_Free.back());
  m_Free.pop_back();
  m_Filling.clear();
}

BundleHash BackgroundBundleHasher::Finish() {
  {
    std::lock_guard lock(m_Mutex);
    if (!m_Filling.empty()) m_Full.push_back(std::move(m_Filling));
  }
  Stop();
  std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
  EVP_DigestFinal_ex(m_Context, digest.data(), nullptr);
  BundleHash hash;
  std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
  return hash;
}

void BackgroundBundleHasher::Stop() {
  {
    std::lock_guard lock(m_Mutex);
    m_Ending = true;
  }
  m_Changed.notify_all();
  if (m_Thread.joinable()) m_Thread.join();
}

void BackgroundBundleHasher::Run() {
  std::unique_lock lock(m_Mutex);
  while (true) {
    m_Changed.wait(lock, [this] { return !m_Full.empty() || m_Ending; });
    if (m_Full.empty()) return;  // ending with everything hashed
    std::vector<uint8_t> block = std::move(m_Full.front());
    m_Full.pop_front();
    // Hashing runs unlocked so the producer can queue meanwhile; no other thread uses m_Context
    // until the join.
    lock.unlock();
    EVP_DigestUpdate(m_Context, block.data(), block.size());
    lock.lock();
    m_Free.push_back(std::move(block));
    m_Changed.notify_all();
  }
}

}  // namespace engine
