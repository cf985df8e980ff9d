#pragma once

#include <functional>
#include <memory>

#include "engine/present/frame_pacer.h"
#include "engine/present/frame_renderer.h"
#include "engine/present/input_bridge.h"
#include "engine/present/sound_player.h"
#include "engine/present/window.h"

namespace engine {

class Runtime;

struct GameWindowOptions {
  WindowOptions window;
  // A person plays with mouse, touch and keyboard; off, they only watch (the window still closes).
  bool personPlays = true;
  bool sound = true;
};

// A runtime played in a window: each frame takes the window's events as the person's input,
// steps the runtime once (its fixed frame step, exactly as a headless run), brings the sound up
// to date and draws, at the runtime's frame rate.
class GameWindow {
 public:
  explicit GameWindow(const GameWindowOptions& options = {});

  // One frame without waiting. False, without a step, once the window has been closed.
  bool Frame(Runtime& runtime);
  // One frame, then the wait for the end of its period (the first call starts the clock).
  bool PacedFrame(Runtime& runtime);
  // Paced frames while `keepGoing()` holds and the window is open; returns the frames run.
  long long Run(Runtime& runtime, const std::function<bool()>& keepGoing);

  bool closed() const { return closed_; }
  Window& window() { return window_; }
  FrameRenderer& renderer() { return renderer_; }
  InputBridge& input() { return input_; }
  const SoundPlayer* sound() const { return sound_.get(); }
  // The paced frames' timing; none before the first.
  const FramePacer* pacer() const { return pacer_.get(); }

 private:
  void PollEvents();

  Window window_;
  FrameRenderer renderer_;
  InputBridge input_;
  std::unique_ptr<SoundPlayer> sound_;
  std::unique_ptr<FramePacer> pacer_;
  bool personPlays_;
  bool closed_ = false;
};

}  // namespace engine
