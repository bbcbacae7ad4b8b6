#pragma once
// Hands the scene's fog (RenderSettings) to a shader that uses the shared
// fog function: its mode, its density and distances, and its colour.
namespace tr {

// 0 no fog, 1 linear, 2 exponential, 3 exponential squared.
int CurrentFogMode();
void SetFogUniforms(int modeUniform, int paramsUniform, int colorUniform);
// The distance past which the fog hides everything (leaves under 1/10000 of
// its colour), or infinity when it never does.
float FullyFoggedDistance();

}  // namespace tr
