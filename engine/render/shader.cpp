/*
 * Keeps shaders in the current runtime's registry but property ids in one process-wide table, so
 * ids stay the same across runtimes.
 */
#include "engine/render/shader.h"

#include <unordered_map>

#include "engine/render/render_module.h"

namespace engine {

std::shared_ptr<Shader> Shader::Register(std::string_view name) {
  auto& shaders = RenderModule::Current().shaders;
  auto it = shaders.find(name);
  if (it != shaders.end()) return it->second;
  auto shader = std::make_shared<Shader>(std::string(name));
  shaders.emplace(shader->name(), shader);
  return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  auto& shaders = RenderModule::Current().shaders;
  auto it = shaders.find(name);
  return it == shaders.end() ? nullptr : it->second;
}

int Shader::globalMaximumLOD() { return RenderModule::Current().globalMaximumLOD; }

void Shader::set_globalMaximumLOD(int lod) { RenderModule::Current().globalMaximumLOD = lod; }

int Shader::PropertyToID(std::string_view name) {
  static std::unordered_map<std::string, int> ids;
  // The size is read before the insertion, so ids count up from 0: the third new name gets 2, and
  // a known name keeps its id.
  return ids.try_emplace(std::string(name), static_cast<int>(ids.size())).first->second;
}

}  // namespace engine
