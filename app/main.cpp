#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace {
class HeadlessHost : public engine::Host {
 public:
  void PollEvents(engine::Application&) override {}
  void Present(engine::Scene&) override {}
  void WaitForNextFrame(double) override {}
};
}  // namespace

int main(int argc, char** argv) {
  uint64_t frames = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--frames" && i + 1 < argc)
      frames = std::strtoull(argv[++i], nullptr, 10);
  }
  engine::Scene scene;
  engine::Application app(scene);
  HeadlessHost host;
  app.Run(host, 1.0f / 60.0f, frames == 0 ? 60 : frames);
  return 0;
}
