#pragma once

#include <functional>
#include <utility>

namespace engine {

// What a tween moves: it reads its start value when the tween starts and writes the value for
// an eased progress. The runner knows nothing of value types; each kind of tween brings a track.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Begin() = 0;
  virtual void Apply(double eased) = 0;
  // The exact end value (not an interpolation that might miss it by rounding).
  virtual void ApplyEnd() = 0;
};

// A track of one value type: start from `start()` (a getter, or a fixed from-value), end at `end`.
template <class T>
class ValueTrack final : public TweenTrack {
 public:
  using Interpolate = T (*)(const T& from, const T& to, double eased);

  ValueTrack(std::function<T()> start, std::function<void(T)> set, T end, Interpolate interpolate)
      : start_(std::move(start)), set_(std::move(set)), end_(std::move(end)), interpolate_(interpolate) {}

  void Begin() override { from_ = start_(); }
  void Apply(double eased) override { set_(interpolate_(from_, end_, eased)); }
  void ApplyEnd() override { set_(end_); }

 private:
  std::function<T()> start_;
  std::function<void(T)> set_;
  T end_;
  T from_{};
  Interpolate interpolate_;
};

}  // namespace engine
