#pragma once
// Draws a chain of physics links as thick oval steel links, every other one
// turned a quarter about the chain, all in one mesh rewritten after every
// frame step from the links' poses: the drawn chain sags, pulls taut and,
// when a joint gives, flies apart exactly as the physics has it, in one draw
// call, in the component's own space. Links on
// inactive objects are left out. With no renderer in the process (headless)
// the mesh is never written.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/graphics/Mesh.h"

namespace tr {

class Object;

class ChainVisual : public Component {
  TR_COMPONENT(ChainVisual)

 public:
  std::vector<Object*> links;  // player's end first; each one's local z runs along the chain
  float linkLength = 0.4f;     // joint to joint, metres
  float linkWidth = 0.26f;     // drawn, wider than the physics body so it reads at speed
  float wire = 0.07f;          // thickness of the steel
  Mesh* mesh = nullptr;        // written here; give the same mesh to a MeshRenderer beside it

  void LateUpdate() override;

 private:
  void BuildTemplate();
  std::vector<MeshVertex> template_;  // one link in its own space, lying flat (x across)
  std::vector<std::uint32_t> templateIndices_;
  size_t linksWritten_ = static_cast<size_t>(-1);
};

}  // namespace tr
