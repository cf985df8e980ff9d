/*
 * Times drawing a fixed fight scene, drawing an empty one, and a whole played frame. The
 * benchmarks share one window, created on first use, while each makes a runtime of its own. Where
 * there is a fight, it is built and run for 30 frames before timing starts. Each timed pass ends
 * with glFinish, so the measured time covers the GL work and not just the queuing of it. Without a
 * display the benchmarks report an error and return before touching a runtime.
 */
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/present/game_window.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using engine::GameObject;
using engine::Shape;

// A fighter as the game draws one: head, body, arms, legs, tail, wings and a sword with its trail.
void AddFighter(int index) {
  // Spreads 16 fighters evenly round a circle of radius 8, facing its centre: index 4 is a quarter
  // turn, at x 0, z 8.
  const float angle = static_cast<float>(index) / 16.0f * 6.2831853f;
  auto root = GameObject::Create("Fighter " + std::to_string(index));
  root->transform().set_position({std::cos(angle) * 8.0f, 0.0f, std::sin(angle) * 8.0f});
  root->transform().LookAt(glm::vec3(0.0f));
  // Red rises and blue falls with the index, so each fighter has its own colour; at index 15 they
  // are 0.9 and 0.35, still within 0 to 1.
  const engine::Color skin{0.3f + 0.04f * static_cast<float>(index), 0.5f, 0.8f - 0.03f * static_cast<float>(index), 1.0f};
  struct Part {
    Shape shape;
    glm::vec3 position;
    glm::vec3 size;
  };
  // Positions are relative to the root, which stands at ground level. One wide capsule serves as
  // both arms and one quad as the wings; the last entry is a flat disc at the feet. Nine parts
  // each make 144 mesh renderers for 16 fighters.
  const Part parts[] = {
      {Shape::Sphere, {0, 1.75f, 0}, {0.5f, 0.5f, 0.5f}},   {Shape::Box, {0, 1.15f, 0}, {0.6f, 0.7f, 0.35f}},
      {Shape::Capsule, {0, 1.15f, 0}, {1.2f, 0.18f, 0.18f}}, {Shape::Capsule, {-0.15f, 0.45f, 0}, {0.2f, 0.9f, 0.2f}},
      {Shape::Capsule, {0.15f, 0.45f, 0}, {0.2f, 0.9f, 0.2f}}, {Shape::Capsule, {0, 0.8f, -0.25f}, {0.12f, 0.12f, 0.5f}},
      {Shape::Quad, {0, 1.3f, -0.2f}, {1.4f, 0.6f, 0.02f}},  {Shape::Box, {0.6f, 1.1f, 0.5f}, {0.08f, 0.08f, 1.2f}},
      {Shape::Cylinder, {0, 0.01f, 0}, {1.2f, 0.02f, 1.2f}},
  };
  for (const Part& part : parts) {
    auto object = GameObject::Create("Part", root->transformRef());
    object->transform().set_localPosition(part.position);
    object->AddComponent<engine::MeshRenderer>(part.shape, part.size, skin);
  }
  // The sword is 1.2 long and centred at z 0.5, so it ends at 1.1; the trail sits just short of
  // that tip.
  auto blade = GameObject::Create("Blade", root->transformRef());
  blade->transform().set_localPosition({0.6f, 1.1f, 1.0f});
  blade->AddComponent<engine::TrailRenderer>()->set_time(0.3f);
}

// A 16-fighter fight: an arena of boxes, the fighters, a few effects and the fight's HUD.
void BuildFight() {
  auto eye = GameObject::Create("Main Camera");
  eye->set_tag(engine::Camera::kMainCameraTag);
  eye->transform().set_position({0.0f, 14.0f, -16.0f});
  eye->transform().LookAt(glm::vec3(0.0f));
  eye->AddComponent<engine::Camera>();
  // Map boxes get a collider and no mesh renderer, which is why the shape counter in
  // BM_PresentFightFrame adds the colliders to the shapes.
  auto box = [](glm::vec3 position, glm::vec3 size) {
    auto object = GameObject::Create("Map");
    object->transform().set_position(position);
    object->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), size);
  };
  // One unit thick and centred at -0.5, so its top lies at height 0, where the fighters stand.
  box({0, -0.5f, 0}, {30, 1, 30});
  // Each pass adds two walls, using `side` once as x and once as z, so two passes close the
  // square.
  for (float side : {-15.0f, 15.0f}) {
    box({side, 1, 0}, {1, 3, 30});
    box({0, 1, side}, {30, 3, 1});
  }
  // Eight crates in a row at z 4, from x -10 to x 11.
  for (int i = 0; i < 8; ++i) box({-10.0f + 3.0f * static_cast<float>(i), 0.5f, 4.0f}, {1.2f, 1, 1.2f});
  for (int i = 0; i < 16; ++i) AddFighter(i);
  for (int i = 0; i < 4; ++i) {
    auto effect = GameObject::Create("Hit effect");
    effect->transform().set_position({-6.0f + 4.0f * static_cast<float>(i), 1.0f, 0.0f});
    effect->AddComponent<engine::ParticleSystem>()->set_startLifetime(0.5f);
  }

  auto canvas = engine::Canvas::Create("HUD");
  // Both anchors take the same point of the canvas, so the element has a fixed size and its
  // position is an offset from that point: anchor {0.5, 1} with y -80 is 80 below the middle of
  // the top edge.
  auto element = [&](const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) -> engine::RectTransform& {
    auto object = GameObject::CreateWith<engine::RectTransform>(name, canvas->owner().transformRef());
    auto& rect = static_cast<engine::RectTransform&>(object->transform());
    rect.set_anchorMin(anchor);
    rect.set_anchorMax(anchor);
    rect.set_sizeDelta(size);
    rect.set_anchoredPosition(position);
    return rect;
  };
  auto text = [](engine::RectTransform& rect, std::string value) {
    rect.owner().AddComponent<engine::Text>()->set_text(std::move(value));
  };
  text(element("Clock", {0.5f, 1}, {300, 100}, {0, -80}), "00:42");
  text(element("Kills", {0, 1}, {300, 100}, {180, -80}), "KILLS 3");
  // Rows are 50 high and 55 apart, leaving gaps of 5; they run from y -200 to y -1025. Each row is
  // a translucent backing and a text at the same place, and row 0 reads "1. Fighter 0". With the
  // clock, the kills, the level bar and the attack button, the HUD has 36 graphics.
  for (int row = 0; row < 16; ++row) {
    auto& rank = element("Rank", {1, 1}, {320, 50}, {-180, -200.0f - 55.0f * static_cast<float>(row)});
    rank.owner().AddComponent<engine::Image>()->set_color({0, 0, 0, 0.4f});
    auto& name = element("Name", {1, 1}, {300, 50}, {-180, -200.0f - 55.0f * static_cast<float>(row)});
    name.owner().AddComponent<engine::Text>()->set_text(std::to_string(row + 1) + ". Fighter " + std::to_string(row));
  }
  auto& level = element("Level bar", {0.5f, 0}, {800, 40}, {0, 400});
  auto bar = level.owner().AddComponent<engine::Image>();
  bar->set_type(engine::Image::Type::Filled);
  bar->set_fillAmount(0.6f);
  auto& attack = element("Attack", {1, 0}, {240, 240}, {-180, 180});
  attack.owner().AddComponent<engine::Image>()->set_sprite(
      std::make_shared<engine::Sprite>(engine::Sprite{"AttackButton", "Controls", 240, 240}));
}

// The window, once for the benchmark program: the software renderer on a virtual display.
engine::GameWindow* Window(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  // An empty DISPLAY counts as none. The check comes before the static below, so no window is
  // attempted without a display.
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("needs a display: run through scripts/with-xvfb.sh");
    return nullptr;
  }
  // Built on the first call that gets here and kept until the program exits, so the cost of
  // opening it stays out of the timed loops.
  static engine::GameWindow window(engine::GameWindowOptions{.window = {}, .personPlays = false, .sound = false});
  return &window;
}

// Drawing one frame of the fight (world and HUD, finished by the GL driver).
void BM_PresentFightFrame(benchmark::State& state) {
  engine::GameWindow* window = Window(state);
  if (window == nullptr) return;
  engine::Runtime runtime;
  BuildFight();
  // Gives components their start-up and some frames of updates before timing. The loop then only
  // draws, so each iteration shows the same moment of the fight.
  runtime.RunFrames(30);
  for (auto _ : state) {
    window->renderer().Draw(window->window().drawableSize());
    glFinish();
  }
  // Read after the loop, so the counts describe the last frame drawn.
  state.counters["shapes"] = window->renderer().worldCounts().shapes + window->renderer().worldCounts().colliders;
  state.counters["billboards"] = window->renderer().worldCounts().billboards;
  state.counters["ui"] = window->renderer().uiCounts().graphics;
}
BENCHMARK(BM_PresentFightFrame)->Unit(benchmark::kMillisecond);

// The fixed cost of a frame: clearing and the bars, with nothing to draw.
void BM_PresentEmptyFrame(benchmark::State& state) {
  engine::GameWindow* window = Window(state);
  if (window == nullptr) return;
  engine::Runtime runtime;
  for (auto _ : state) {
    window->renderer().Draw(window->window().drawableSize());
    glFinish();
  }
}
BENCHMARK(BM_PresentEmptyFrame)->Unit(benchmark::kMillisecond);

// What a person waits for each frame: the step and the drawing, shown in the window (no pacing).
void BM_PlayedFightFrame(benchmark::State& state) {
  engine::GameWindow* window = Window(state);
  if (window == nullptr) return;
  engine::Runtime runtime;
  BuildFight();
  runtime.RunFrames(30);
  for (auto _ : state) {
    // Here the fight moves on with each iteration, so the work can vary from frame to frame,
    // unlike in BM_PresentFightFrame.
    window->Frame(runtime);
    glFinish();
  }
}
BENCHMARK(BM_PlayedFightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
