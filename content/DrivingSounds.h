#pragma once
// Synthesised driving sounds (see DrivingSounds.cpp): "tyres" and "wind"
// loop and are faded with the car's slip and speed; "impact", "chain_clank"
// and "chain_snap" are one-shots.
#include <vector>

namespace tr {

std::vector<float> TyreSqueal(int sampleRate);
std::vector<float> Wind(int sampleRate);
std::vector<float> Impact(int sampleRate);
std::vector<float> ChainClank(int sampleRate);
std::vector<float> ChainSnap(int sampleRate);

}  // namespace tr
