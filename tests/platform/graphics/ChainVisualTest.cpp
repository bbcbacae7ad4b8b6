// The drawn chain follows its links every frame step: each link's oval sits
// at the link's pose, a hidden link leaves its place empty, and a run with no
// renderer writes nothing.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/graphics/ChainVisual.h"
#include "platform/graphics/Mesh.h"

namespace {

class ChainVisualTest : public ::testing::Test {
 protected:
  ChainVisualTest() {
    tr::Mesh::drawing = true;
    for (int i = 0; i < 3; ++i) {
      tr::Object* link = engine.world().CreateObject("Link");
      link->transform.SetPosition({static_cast<float>(i) * 0.4f, 1, 0});
      links.push_back(link);
    }
    auto* visual = engine.world().CreateObject("ChainLook")->AddComponent<tr::ChainVisual>();
    visual->links = links;
    visual->mesh = &mesh;
  }
  ~ChainVisualTest() override { tr::Mesh::drawing = false; }
  tr::Engine engine;
  tr::Mesh mesh{"test chain"};
  std::vector<tr::Object*> links;
};

TEST_F(ChainVisualTest, TheMeshFollowsTheLinksAndDropsHiddenOnes) {
  engine.Frame(1.0 / 60);
  ASSERT_GT(mesh.TriangleCount(), 0u);
  size_t whole = mesh.TriangleCount();
  EXPECT_NEAR(mesh.boundsCenter().x, 0.4f, 0.05f);
  EXPECT_NEAR(mesh.boundsCenter().y, 1, 0.05f);
  // A link flies off (a break): the drawn one goes with it in the next frame.
  links[2]->transform.SetPosition({5, 3, 0});
  engine.Frame(1.0 / 60);
  EXPECT_GT(mesh.boundsMax().x, 5);
  EXPECT_GT(mesh.boundsMax().y, 2.9f);
  links[1]->SetActive(false);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(mesh.TriangleCount(), whole / 3 * 2);
}

TEST_F(ChainVisualTest, NothingIsWrittenWhenNothingDraws) {
  tr::Mesh::drawing = false;
  engine.Frame(1.0 / 60);
  EXPECT_TRUE(mesh.vertices.empty());
}

}  // namespace
