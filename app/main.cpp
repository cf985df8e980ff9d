#include <cstdio>
#include <exception>

#include "app/demo_scene.h"
#include "app/options.h"
#include "engine/core/engine.h"

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::ParseOptions(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "arena: %s\n%s", error.what(), app::UsageText());
    return 2;
  }
  if (options.help) {
    std::printf("%s", app::UsageText());
    return 0;
  }

  engine::Runtime runtime;
  app::RegisterDemoScene(runtime, 0);
  runtime.LoadScene(0);
  if (options.seconds) {
    runtime.RunSeconds(*options.seconds);
  } else {
    runtime.RunFrames(options.frames.value_or(120));
  }
  runtime.Quit();
  std::printf("ran %lld frames, %.3f s of game time\n", static_cast<long long>(runtime.time().frameCount),
              runtime.time().time);
  return 0;
}
