#pragma once

namespace engine {

// How a navigation mesh is built: the agent it is built for and the voxel resolution.
// Lengths in metres, the slope in degrees. Walkable floor is shrunk by agentRadius at its
// edges and around obstacles, so an agent's centre on the mesh keeps its body clear of both.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;   // highest step the agent walks up
  float agentSlope = 45.0f;  // steepest walkable floor
  // Powers of two keep box faces at whole-metre heights exactly on voxel boundaries.
  float cellSize = 0.25f;
  float cellHeight = 0.0625f;
  float minRegionArea = 2.0f;  // smaller islands are dropped (square metres)
};

}  // namespace engine
