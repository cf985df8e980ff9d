#pragma once

#include <memory>
#include <ostream>

#include "app/options.h"

namespace engine {
class Runtime;
}

namespace app {

// How a run advances its frames. Headless: one step after another, as fast as the machine
// goes. In a window: the person's input (none while they watch the autopilot), one step, the
// sound and the drawing, 60 frames a second. The steps are the same either way.
class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // One frame; false, without a step, once the person has closed the window.
  virtual bool Advance(engine::Runtime& runtime) = 0;
  // A person plays, rather than the autopilot.
  virtual bool personPlays() const { return false; }
  // A closing line on the frames shown (nothing headless).
  virtual void Report(std::ostream& /*out*/) const {}
};

// A window when a display is present and --headless is not given; else headless. A window that
// cannot be opened falls back to headless, saying why on `err`.
std::unique_ptr<FrameDriver> MakeFrameDriver(const Options& options, std::ostream& err);

}  // namespace app
