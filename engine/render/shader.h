#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A shader known by name, with its level-of-detail limit. Shaders are registered with the
// current runtime (the game does so at start); Find answers only registered names.
class Shader {
 public:
  // A level-of-detail limit of -1 means no limit.
  static constexpr int kNoLimit = -1;

  explicit Shader(std::string name) : name_(std::move(name)) {}

  // The registered shader of that name (made on first registration).
  static std::shared_ptr<Shader> Register(std::string_view name);
  // The registered shader, or none.
  static std::shared_ptr<Shader> Find(std::string_view name);

  static int globalMaximumLOD();
  static void set_globalMaximumLOD(int lod);

  // A process-wide id for a material property name; the same name always gives the same id.
  static int PropertyToID(std::string_view name);

  const std::string& name() const { return name_; }
  int maximumLOD() const { return maximumLOD_; }
  void set_maximumLOD(int lod) { maximumLOD_ = lod; }

 private:
  std::string name_;
  int maximumLOD_ = kNoLimit;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace engine
