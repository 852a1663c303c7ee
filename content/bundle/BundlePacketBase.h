#pragma once

#include <string>
#include <utility>

#include "content/packet/BasedPacket.h"
#include "engine/bundle/BundleHash.h"

namespace Quillmark {

// What the download and load packets share: the bundle's name, its expected hash and
// whether the bundle is let go right after the transfer. The address is the path.
class BundlePacketBase : public BasedPacket {
 public:
  void SetHash(const engine::BundleHash& hash) { m_Hash = hash; }
  void SetBundleAutoRelease(bool autoRelease) { m_IsAutoRelease = autoRelease; }
  const std::string& GetBundleName() const { return m_BundleName; }
  const engine::BundleHash& GetHash() const { return m_Hash; }
  bool IsAutoRelease() const { return m_IsAutoRelease; }

 protected:
  BundlePacketBase(std::string bundleName, std::string address)
      : m_BundleName(std::move(bundleName)) {
    SetPath(std::move(address));
  }

 private:
  std::string m_BundleName;
  engine::BundleHash m_Hash;
  bool m_IsAutoRelease = true;
};

}  // namespace Quillmark
