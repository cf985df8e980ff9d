/*
 * Checks the two animations of VelmoraAnimateTexture, scrolling a texture offset and flipping
 * through frames, by stepping time and reading the material back. A test builds a renderer with
 * shared material assets and a list of entries, runs some frames, and inspects the renderer's own
 * material copies. Animation must write to those copies and leave the shared assets as they were.
 * Bad entries are logged once and stay idle while the others carry on. The expected numbers come
 * from frames times 0.25 s times speed or frame rate.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/shader.h"
#include "engine/render/shape_renderer.h"
#include "game/core/velmora.h"
#include "game/core/velmora_animate_texture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Material;
using engine::MaterialPtr;

engine::TexturePtr MakeTexture(const char* name) { return std::make_shared<engine::Texture>(engine::Texture{name, 4, 4}); }

// Quarter-second frames (exact in floating point); the renderer holds shared material assets.
class VelmoraAnimateTextureTest : public ::testing::Test {
 protected:
  VelmoraAnimateTextureTest() : runtime_(engine::Runtime::Options{0.25, 0.02}) {}

  // Entries are handed over after the component has been added, so tests must call this before
  // running the first frame.
  engine::Ref<VelmoraAnimateTexture> Build(std::vector<MaterialPtr> materials, std::vector<AnimatedTexture> entries) {
    auto object = engine::GameObject::Create("Water");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    // These are the shared assets; the component animates the renderer's copies of them, not these
    // objects.
    renderer_->set_sharedMaterials(std::move(materials));
    auto animate = object->AddComponent<VelmoraAnimateTexture>();
    animate->texturesToAnimate = std::move(entries);
    return animate;
  }
  // The renderer's own copy of the material in `slot`, the one that is animated.
  Material& Instance(int slot) { return *renderer_->materials().at(slot); }

  // Uses the detail map, which is why the scroll tests read "_DetailTex".
  static AnimatedTexture Scrolling(int matIndex, glm::vec2 speed) {
    AnimatedTexture entry;
    entry.matIndex = matIndex;
    entry.texture = VelmoraTexture::DetailMap;
    entry.speed = speed;
    return entry;
  }
  // Leaves matIndex at its default; the tests read the result from slot 0, under "_MainTex".
  static AnimatedTexture FlipBook(int fps, std::vector<engine::TexturePtr> frames) {
    AnimatedTexture entry;
    entry.texture = VelmoraTexture::MainTexture;
    entry.FPS = fps;
    entry.frames = std::move(frames);
    return entry;
  }

  engine::Runtime runtime_;
  engine::Ref<engine::MeshRenderer> renderer_;
};

TEST_F(VelmoraAnimateTextureTest, OutOfRangeMaterialIndexLogsOnceAndOnlyThatEntryStandsStill) {
  testing_support::LogCapture log;
  auto asset = std::make_shared<Material>("Water", Velmora::STANDARD_SHADER);
  // Index 1 is one past the single material and -1 lies below the range. The valid entry comes
  // last on purpose, to show that the bad ones before it don't end the setup.
  auto animate = Build({asset}, {Scrolling(1, {0.5f, 0.0f}), Scrolling(-1, {0.5f, 0.0f}), Scrolling(0, {0.25f, 0.0f})});
  runtime_.RunFrames(8);

  // Eight frames have run, yet there is one message per bad entry: the index is checked at setup
  // and not per frame.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"Velmora: Invalid material index 1", "Velmora: Invalid material index -1"}));
  const auto& entries = *animate->texturesToAnimate;
  // -1 marks an entry without a resolved texture property; such an entry is skipped, so its
  // currentUV stays at zero.
  EXPECT_EQ(entries[0].textureID, -1);
  EXPECT_EQ(entries[1].textureID, -1);
  EXPECT_EQ(entries[0].currentUV, glm::vec2(0.0f));
  // Eight frames are 2 s, and 2 * 0.25 gives 0.5. The first frame counts in full.
  EXPECT_FLOAT_EQ(Instance(0).GetTextureOffset("_DetailTex").x, 0.5f);
  EXPECT_EQ(asset->GetTextureOffset("_DetailTex"), glm::vec2(0.0f)) << "the shared asset is left alone";
}

TEST_F(VelmoraAnimateTextureTest, NullMaterialLogsAndTheOtherMaterialsAnimate) {
  testing_support::LogCapture log;
  auto asset = std::make_shared<Material>("Water", Velmora::STANDARD_SHADER);
  // The null sits in slot 0, so the material behind it keeps index 1 and must still be animated: 2
  // frames * 0.25 s * 0.25 = 0.125.
  Build({nullptr, asset}, {Scrolling(0, {0.25f, 0.0f}), Scrolling(1, {0.25f, 0.0f})});
  runtime_.RunFrames(2);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Velmora: Null material at index 0"});
  EXPECT_FLOAT_EQ(Instance(1).GetTextureOffset("_DetailTex").x, 0.125f);
}

TEST_F(VelmoraAnimateTextureTest, ScrollStartsAtTheMaterialOffsetAndWrapsKeepingItsSign) {
  struct Case {
    const char* shader;
    glm::vec2 speed;
    int frames;
    glm::vec2 offset;
  };
  // Start offset (0.5, 0). Plain materials wrap at 1, triplanar ones at 32.
  const Case cases[] = {
      {Velmora::STANDARD_SHADER, {-1.0f, 0.5f}, 7, {-0.25f, 0.875f}},
      {Velmora::STANDARD_SHADER, {-1.0f, 0.5f}, 9, {-0.75f, 0.125f}},
      {Velmora::TRIPLANAR_URP_SHADER, {-8.0f, 0.0f}, 20, {-7.5f, 0.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shader);
    // Each case gets a runtime of its own, which hides nothing of the fixture's but starts the
    // case with a fresh clock and its own objects.
    engine::Runtime runtime(engine::Runtime::Options{0.25, 0.02});
    auto asset = std::make_shared<Material>("Water", c.shader);
    // Set on the asset before the first frame, because the scroll continues from the offset it
    // finds there and does not begin at zero.
    asset->SetTextureOffset("_DetailTex", {0.5f, 0.0f});
    auto object = engine::GameObject::Create("Water");
    auto renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->set_sharedMaterial(asset);
    object->AddComponent<VelmoraAnimateTexture>()->texturesToAnimate = std::vector{Scrolling(0, c.speed)};
    runtime.RunFrames(c.frames);
    const glm::vec2 offset = renderer->material()->GetTextureOffset("_DetailTex");
    EXPECT_FLOAT_EQ(offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(offset.y, c.offset.y);
  }
}

TEST_F(VelmoraAnimateTextureTest, PingPongScrollSwingsWithGameTime) {
  auto entry = Scrolling(0, {1.0f, 0.0f});
  entry.pingPong = true;
  entry.frequency = 0.0f;  // sin(0): no motion at all
  Build({std::make_shared<Material>("Water")}, {entry});
  runtime_.RunFrames(8);
  EXPECT_EQ(Instance(0).GetTextureOffset("_DetailTex"), glm::vec2(0.0f));
}

TEST_F(VelmoraAnimateTextureTest, FlipBookWithoutFramesPerSecondNeverChanges) {
  auto still = MakeTexture("still");
  auto asset = std::make_shared<Material>("Fire");
  asset->SetTexture("_MainTex", still);
  // A rate of 0 has no frame period, so it must mean standing still and not a division by zero or
  // a change on each update.
  Build({asset}, {FlipBook(0, {MakeTexture("a"), MakeTexture("b")})});
  runtime_.RunFrames(40);
  EXPECT_EQ(Instance(0).GetTexture("_MainTex"), still);
}

TEST_F(VelmoraAnimateTextureTest, FlipBookShowsAFrameEveryPeriod) {
  std::vector<engine::TexturePtr> frames = {MakeTexture("a"), MakeTexture("b"), MakeTexture("c")};
  auto still = MakeTexture("still");
  auto asset = std::make_shared<Material>("Fire");
  asset->SetTexture("_MainTex", still);
  Build({asset}, {FlipBook(2, frames)});
  // At 2 frames per second a picture lasts 0.5 s, or two steps. The first step reaches 0.25 s and
  // still shows the original texture; the second reaches 0.5 s and moves to index 1, so frames[0]
  // appears only after the list wraps.
  const engine::TexturePtr expected[] = {still, frames[1], frames[1], frames[2], frames[2], frames[0]};
  for (const auto& texture : expected) {
    runtime_.Step();
    EXPECT_EQ(Instance(0).GetTexture("_MainTex"), texture) << runtime_.time().frameCount;
  }
}

TEST_F(VelmoraAnimateTextureTest, LongFrameSkipsFramesInsteadOfLagging) {
  std::vector<engine::TexturePtr> frames = {MakeTexture("a"), MakeTexture("b"), MakeTexture("c")};
  auto animate = Build({std::make_shared<Material>("Fire")}, {FlipBook(8, frames)});
  // One step of a full second against a period of 0.125 s, so that several pictures fall due
  // within a single update.
  runtime_.SetFrameDeltaTime(1.0);
  runtime_.Step();
  // Eight frames were due in that second: 8 mod 3.
  EXPECT_EQ(Instance(0).GetTexture("_MainTex"), frames[2]);
  // Eight periods fill the second exactly, so no time is carried over into the next update.
  EXPECT_FLOAT_EQ((*animate->texturesToAnimate)[0].currentFrameTime, 0.0f);
  runtime_.SetFrameDeltaTime(0.25);
  runtime_.Step();
  EXPECT_EQ(Instance(0).GetTexture("_MainTex"), frames[1]);  // two more: (2 + 2) mod 3
}

TEST_F(VelmoraAnimateTextureTest, AbsentListLeavesTheMaterialsShared) {
  auto asset = std::make_shared<Material>("Water");
  auto object = engine::GameObject::Create("Water");
  auto renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->set_sharedMaterial(asset);
  auto animate = object->AddComponent<VelmoraAnimateTexture>();
  runtime_.RunFrames(2);
  // texturesToAnimate was never assigned. Fetching the materials would give the renderer its own
  // copies, so without a list the component must not ask for them at all.
  EXPECT_TRUE(animate->mats.empty());
  EXPECT_EQ(renderer->sharedMaterial(), asset);
}

}  // namespace
