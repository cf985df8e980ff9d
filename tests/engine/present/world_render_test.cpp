/*
 * Builds a small 3D scene, draws it through the shared window and checks the colour at the points
 * where the camera projects chosen world positions. Pixels show that the right things appear in
 * the right places, and the renderer's counts show how many were drawn. The camera that projects
 * the points is the one the frame is drawn with, so the checks follow if it is moved, provided
 * nothing then stands in front of them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/present/name_color.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "tests/engine/present/window_fixture.h"

using engine::Color;
using engine::GameObject;
using present_test::kSky;
using present_test::Near;
using present_test::ScreenPixel;

namespace {


engine::Ref<GameObject> Place(const char* name, glm::vec3 position) {
  auto object = GameObject::Create(name);
  object->transform().set_position(position);
  return object;
}

void AddShape(const char* name, glm::vec3 position, engine::Shape shape, glm::vec3 size, Color color) {
  Place(name, position)->AddComponent<engine::MeshRenderer>(shape, size, color);
}

// The box is centred on its object: the floor, 1 high at y = -0.5, has its top at y = 0.
engine::Ref<engine::BoxCollider> AddBox(const char* name, glm::vec3 position, glm::vec3 size) {
  return Place(name, position)->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), size);
}

// Asks for a lead of 0.15 over both other channels rather than an exact colour, so a shape drawn
// darker than its own colour still passes. Blue (0.1, 0.2, 0.9) at half brightness still leads by
// 0.35; any grey fails.
bool Dominant(const Color& c, int channel) {
  const float v[3] = {c.r, c.g, c.b};
  for (int other = 0; other < 3; ++other) {
    if (other != channel && v[channel] < v[other] + 0.15f) return false;
  }
  return true;
}

// A small arena seen from behind and above, as the fight camera sees it.
class WorldRenderTest : public ::testing::Test {
 protected:
  WorldRenderTest() {
    auto eye = Place("Main Camera", {0.0f, 6.0f, -12.0f});
    eye->set_tag(engine::Camera::kMainCameraTag);
    // The direction is worked out from where the eye stands, so the position has to be set first.
    eye->transform().LookAt(glm::vec3(0.0f));
    camera = eye->AddComponent<engine::Camera>();
  }

  // Drops the depth and keeps the screen point, in the coordinates ScreenPixel expects.
  glm::vec2 OnScreen(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

  engine::Runtime runtime;
  engine::Ref<engine::Camera> camera;
};

TEST_F(WorldRenderTest, ShapesCollidersAndParticlesAreDrawnWhereTheCameraSeesThem) {
  AddShape("Red box", {0.0f, 1.0f, 0.0f}, engine::Shape::Box, glm::vec3(2.0f), {0.9f, 0.1f, 0.1f, 1.0f});
  AddShape("Blue sphere", {4.0f, 1.0f, 2.0f}, engine::Shape::Sphere, glm::vec3(1.6f), {0.1f, 0.2f, 0.9f, 1.0f});
  // A white model coloured by its material only (how a game tags parts by colour).
  auto tinted = Place("Tinted capsule", {-4.0f, 1.0f, 2.0f});
  // The model itself is white, so any green seen comes from the material.
  auto capsule = tinted->AddComponent<engine::MeshRenderer>(engine::Shape::Capsule, glm::vec3(1.0f, 2.0f, 1.0f), Color::White());
  auto material = std::make_shared<engine::Material>("Green");
  material->set_color({0.1f, 0.85f, 0.1f, 1.0f});
  capsule->set_sharedMaterial(material);
  // Map geometry as plain colliders: the floor is drawn; triggers, bodies and hidden models are not.
  AddBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
  // The trigger, the crate and the hidden model stand at y = 9, above the camera's 6. The line of
  // sight to them rises and never meets the floor, so an undrawn one leaves sky.
  AddBox("Trigger", {-6.0f, 9.0f, 14.0f}, glm::vec3(3.0f))->set_isTrigger(true);
  auto body = AddBox("Falling crate", {6.0f, 9.0f, 14.0f}, glm::vec3(3.0f));
  // Having a body is what keeps the crate from being drawn; being kinematic keeps it from falling
  // away from the checked point during the frames below.
  body->owner().AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  auto hidden = Place("Hidden", {0.0f, 9.0f, 14.0f});
  hidden->AddComponent<engine::MeshRenderer>(engine::Shape::Box, glm::vec3(3.0f), Color::Black());
  hidden->SetActive(false);
  auto sparks = Place("Sparks", {0.0f, 4.5f, 0.0f})->AddComponent<engine::ParticleSystem>();
  // Without speed the particles stay at the emitter, where the check looks for them.
  sparks->set_startSpeed(0.0f);
  sparks->set_emissionRate(60.0f);
  // Gives the emitter time to make particles before the frame is drawn.
  runtime.RunFrames(5);

  const engine::RgbaImage image = present_test::SharedWindow::Get().Render();
  present_test::KeepImage(image, "world");

  struct Case {
    const char* what;
    glm::vec2 screen;
    std::function<bool(const Color&)> expect;
  };
  // Each point needs a clear line of sight. The one to the floor at z = 8 passes the box's far
  // edge, z = 1, at y = 6 - 6 * 13 / 20 = 2.1, just over its top at 2. The red box is checked at
  // the middle of the face turned to the camera, z = -1.
  const Case cases[] = {
      {"the red box at the centre", OnScreen({0.0f, 1.0f, -1.0f}), [](const Color& c) { return Dominant(c, 0); }},
      {"the blue sphere", OnScreen({4.0f, 1.0f, 2.0f}), [](const Color& c) { return Dominant(c, 2); }},
      {"the material-tinted capsule", OnScreen({-4.0f, 1.0f, 2.0f}), [](const Color& c) { return Dominant(c, 1); }},
      {"the floor behind the box", OnScreen({0.0f, 0.0f, 8.0f}), [](const Color& c) { return !Near(c, kSky, 0.1f); }},
      {"the trigger is not drawn", OnScreen({-6.0f, 9.0f, 14.0f}), [](const Color& c) { return Near(c, kSky); }},
      {"the hidden model is not drawn", OnScreen({0.0f, 9.0f, 14.0f}), [](const Color& c) { return Near(c, kSky); }},
      {"the moving body is not drawn", OnScreen({6.0f, 9.0f, 14.0f}), [](const Color& c) { return Near(c, kSky); }},
      {"the particles", OnScreen({0.0f, 4.5f, 0.0f}),
       [](const Color& c) { return Near(c, engine::NameColor("Sparks"), 0.15f); }},
      {"sky at the top", {540.0f, 1900.0f}, [](const Color& c) { return Near(c, kSky); }},
  };
  for (const Case& c : cases) {
    const Color seen = ScreenPixel(image, c.screen);
    EXPECT_TRUE(c.expect(seen)) << c.what << " at (" << c.screen.x << ", " << c.screen.y << ") shows " << seen.r
                                << " " << seen.g << " " << seen.b;
  }
  const auto& counts = present_test::SharedWindow::Get().renderer.worldCounts();
  // The box, the sphere and the capsule; the inactive model is not counted. The one collider is
  // the floor.
  EXPECT_EQ(counts.shapes, 3);
  EXPECT_EQ(counts.colliders, 1);
  EXPECT_GT(counts.billboards, 0);
}

TEST_F(WorldRenderTest, WithoutAMainCameraOnlyTheBackgroundShows) {
  AddShape("Red box", {0.0f, 1.0f, 0.0f}, engine::Shape::Box, glm::vec3(2.0f), {0.9f, 0.1f, 0.1f, 1.0f});
  // The camera component stays in the scene; losing the tag alone is enough for the world not to
  // be drawn.
  camera->owner().set_tag("Untagged");
  const engine::RgbaImage image = present_test::SharedWindow::Get().Render();
  EXPECT_TRUE(Near(ScreenPixel(image, {540.0f, 960.0f}), kSky));
  // The renderer is shared between tests, so zero also shows that shapes counted for an earlier
  // frame do not linger.
  EXPECT_EQ(present_test::SharedWindow::Get().renderer.worldCounts().shapes, 0);
}

}  // namespace
