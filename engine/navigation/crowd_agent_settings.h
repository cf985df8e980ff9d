#pragma once

namespace engine {

// How hard an agent works at steering around the others (more samples cost more time).
enum class ObstacleAvoidance { None, Low, Medium, Good, High };

// What the crowd needs to know of one agent.
struct CrowdAgentSettings {
  float radius = 0.5f;
  float height = 2.0f;
  float maxSpeed = 3.5f;
  float acceleration = 8.0f;
  ObstacleAvoidance avoidance = ObstacleAvoidance::High;
};

}  // namespace engine
