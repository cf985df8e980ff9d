/*
 * Chooses how a run's frames advance and supplies the two ways of doing it. MakeFrameDriver tries
 * a window first and falls back to plain stepping, so the caller gets a driver either way and
 * works only through FrameDriver.
 */
#include "app/frame_driver.h"

#include <exception>
#include <iomanip>

#include "engine/core/runtime.h"
#include "engine/present/game_window.h"

namespace app {

namespace {

// Advance never returns false here, so the caller needs its own limit to end the run.
class HeadlessFrames final : public FrameDriver {
 public:
  bool Advance(engine::Runtime& runtime) override {
    runtime.Step();
    return true;
  }
};

class WindowFrames final : public FrameDriver {
 public:
  // The window is built from the parameter, since the member is declared after it and not yet set.
  explicit WindowFrames(bool personPlays)
      : window_(engine::GameWindowOptions{.window = {}, .personPlays = personPlays, .sound = true}),
        personPlays_(personPlays) {}

  bool Advance(engine::Runtime& runtime) override { return window_.PacedFrame(runtime); }
  bool personPlays() const override { return personPlays_; }

  void Report(std::ostream& out) const override {
    const engine::FramePacer* pacer = window_.pacer();
    if (pacer == nullptr) return;
    // The period is in seconds: 1/60 prints as 60 per second, and 0.0042 of work as 4.2 ms.
    out << "window: " << pacer->frames() << " frames at " << std::lround(1.0 / pacer->period()) << " per second, "
        << std::fixed << std::setprecision(1) << pacer->averageWork() * 1000.0 << " ms of work a frame on average, "
        << pacer->worstWork() * 1000.0 << " ms at worst, " << pacer->lateFrames() << " late\n";
  }

 private:
  engine::GameWindow window_;
  bool personPlays_;
};

}  // namespace

std::unique_ptr<FrameDriver> MakeFrameDriver(const Options& options, std::ostream& err) {
  if (!options.headless && engine::Window::DisplayAvailable()) {
    try {
      return std::make_unique<WindowFrames>(!options.autopilot);
    } catch (const std::exception& error) {
      err << "arena: no window (" << error.what() << "), running headless\n";
    }
  }
  return std::make_unique<HeadlessFrames>();
}

}  // namespace app
