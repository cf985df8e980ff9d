/*
 * Switches the shader family between detail levels by looking shaders up by name and setting or
 * reading their limit.
 */
#include "game/core/velmora.h"

#include "engine/core/log.h"
#include "engine/render/shader.h"

void Velmora::SetShaderLOD(int lod) {
  for (const char* name : {STANDARD_SHADER, STANDARD_URP_SHADER, TRIPLANAR_SHADER, TRIPLANAR_URP_SHADER}) {
    if (auto shader = engine::Shader::Find(name)) shader->set_maximumLOD(lod);
  }
}

bool Velmora::IsFallbackShader() {
  auto shader = engine::Shader::Find(STANDARD_SHADER);
  if (!shader) shader = engine::Shader::Find(STANDARD_URP_SHADER);
  if (!shader) {
    engine::Log::Warning("Velmora: Cannot find Velmora/Standard");
    return false;
  }
  // A limit of 100 counts as fallback; 200, zero or a negative one does not.
  return shader->maximumLOD() > 0 && shader->maximumLOD() < NORMAL_LOD;
}
