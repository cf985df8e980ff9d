/*
 * Runs a frame as events, input, simulation step, sound, drawing and buffer swap, in that order,
 * so the step sees this frame's input and the picture shows its result. Run repeats PacedFrame,
 * which adds the pacer's wait to Frame, and a closed window ends the loop by making Frame return
 * false.
 */
#include "engine/present/game_window.h"

#include <SDL2/SDL.h>

#include "engine/core/runtime.h"

namespace engine {

GameWindow::GameWindow(const GameWindowOptions& options)
    : window_(options.window), input_(renderer_.screenSize()), personPlays_(options.personPlays) {
  if (options.sound) sound_ = std::make_unique<SoundPlayer>();
  input_.set_windowSize(window_.size());
}

void GameWindow::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      closed_ = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      input_.set_windowSize(window_.size());
    } else if (personPlays_) {
      input_.Handle(event);
    }
  }
}

bool GameWindow::Frame(Runtime& runtime) {
  PollEvents();
  if (closed_) return false;
  if (personPlays_) input_.BeginFrame();
  runtime.Step();
  if (sound_) sound_->Update();
  renderer_.Draw(window_.drawableSize());
  window_.Swap();
  return true;
}

bool GameWindow::PacedFrame(Runtime& runtime) {
  // Made on the first call, because the period comes from the runtime.
  if (!pacer_) {
    pacer_ = std::make_unique<FramePacer>(FramePacer::RealTime(runtime.frameDeltaTime()));
    pacer_->Start();
  }
  // Returning before Wait keeps the refused frame out of the pacer's counts.
  if (!Frame(runtime)) return false;
  pacer_->Wait();
  return true;
}

long long GameWindow::Run(Runtime& runtime, const std::function<bool()>& keepGoing) {
  long long frames = 0;
  while (keepGoing() && PacedFrame(runtime)) ++frames;
  return frames;
}

}  // namespace engine
