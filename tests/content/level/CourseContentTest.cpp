// What a built course puts under its level root: the road and the terrain
// tagged "Ground" (the player's ground probe finding the road all along a
// hilly course), the save points, the finish tagged "LC", and the inactive AI
// set-up whose waypoints run from behind the start to past the finish. And
// the chain: jointed links only under its root, long enough to lie slack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/level/ChainRig.h"
#include "content/level/CourseGates.h"
#include "content/level/CourseLine.h"
#include "content/level/CourseStart.h"
#include "content/level/CourseTable.h"
#include "content/level/LevelCourses.h"
#include "game/level/ChainLink.h"
#include "game/level/CheckTrigger.h"
#include "game/level/SavePoint.h"
#include "game/level/SavePointHandler.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CoursePath.h"

namespace {

// Lays the level's line from the course table, apart from the built objects, so the tests have
// something to measure them against. Levels count from 1, so level 1 reads row 0. The level must
// be in the table, as the index is not checked here.
content::CourseLine LineOf(int level) {
  return content::LayCourse(content::ParsePieces(content::CourseTable()[level - 1].pieces, level));
}

// Looks at direct children only and keeps their order. It matches by prefix, so "SavePoint" also
// finds "SavePointHandler".
std::vector<tr::Object*> Named(const tr::Object& root, const std::string& prefix) {
  std::vector<tr::Object*> found;
  for (tr::Object* child : root.children()) {
    if (child->name.rfind(prefix, 0) == 0) found.push_back(child);
  }
  return found;
}

// Holds an engine but no PhysicsWorld: the tests on it read objects and components, while the
// probe test below, which casts rays, makes its own.
class CourseContentTest : public ::testing::TestWithParam<int> {
 protected:
  tr::Engine engine;
};

TEST_P(CourseContentTest, BuildsGatesTerrainAndAiSetupBelowTheLevelRoot) {
  int level = GetParam();
  tr::Object* root = engine.world().CreateObject("Level");
  root->SetActive(false);
  content::BuiltCourse course = content::BuildLevelCourse(engine.world(), level, *root);
  content::CourseLine line = LineOf(level);
  EXPECT_FLOAT_EQ(course.lengthMetres, line.finish);
  EXPECT_FLOAT_EQ(course.allowanceSeconds, content::CourseAllowance(level, line.finish));

  tr::Object* finish = root->Find("Finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->tag, "LC");
  EXPECT_TRUE(finish->GetComponent<tr::BoxCollider>()->isTrigger());
  EXPECT_NE(finish->GetComponent<CheckTrigger>(), nullptr);
  // Ties the trigger to the laid line: a gate more than a metre from the finish point would end
  // the level at a different distance from the reported length.
  EXPECT_LT(tr::Distance(finish->transform.position(), line.At(line.finish).position), 1.0f);

  EXPECT_NE(root->Find("SavePointHandler")->GetComponent<SavePointHandler>(), nullptr);
  std::vector<tr::Object*> savePoints = Named(*root, "SavePoint");
  // Relies on the handler coming before the gates among the root's children. In another order a
  // gate would be dropped here, and the handler would then fail the SavePoint check below.
  savePoints.erase(savePoints.begin());  // the handler
  ASSERT_EQ(savePoints.size(), line.savePoints.size());
  for (tr::Object* gate : savePoints) {
    auto* savePoint = gate->GetComponent<SavePoint>();
    ASSERT_NE(savePoint, nullptr) << gate->name;
    EXPECT_NE(savePoint->savepointSprite, nullptr) << gate->name;
    EXPECT_TRUE(gate->GetComponent<tr::BoxCollider>()->isTrigger()) << gate->name;
  }

  std::vector<tr::Object*> grounds = Named(*root, "Ground");
  ASSERT_FALSE(grounds.empty());
  for (tr::Object* ground : grounds) EXPECT_EQ(ground->tag, "Ground");
  // Road pieces must not carry "Ground", because that tag is how the probe test tells terrain from
  // road.
  for (tr::Object* road : Named(*root, "Road")) EXPECT_EQ(road->tag, "Untagged");

  ASSERT_EQ(course.aiSetup->parent(), root);
  EXPECT_FALSE(course.aiSetup->activeSelf());
  tr::CoursePath path = tr::CoursePath::FromChildren(*course.aiSetup);
  // The path has three stretches: the lead-in behind the start, the course up to the finish, and
  // the run past it. The sum may be off by 5 m.
  EXPECT_NEAR(path.length(), content::kLeadIn + line.finish + content::kPathPastFinish, 5.0f);
  // The course sets off along +z from about 0, so the first waypoint must lie at least the lead-in
  // less one metre behind it.
  EXPECT_LT(path.points().front().z, -content::kLeadIn + 1) << "the path starts behind the player's vehicle";
}

INSTANTIATE_TEST_SUITE_P(Levels, CourseContentTest, ::testing::Values(1, 3, 12, 26, 35));

// Level 36 is one past the last. The AI set-up must still exist, inactive, so code that uses it
// needs no special case. A plain TEST does not derive from the fixture above, hence its own
// engine.
TEST(CourseContentTest, ALevelOutsideTheTableStaysEmpty) {
  tr::Engine engine;
  tr::Object* root = engine.world().CreateObject("Level");
  content::BuiltCourse course = content::BuildLevelCourse(engine.world(), 36, *root);
  ASSERT_NE(course.aiSetup, nullptr);
  EXPECT_FALSE(course.aiSetup->activeSelf());
  EXPECT_EQ(root->children().size(), 1u);
}

// The player's air control counts the car as airborne when this probe misses:
// it must find the road from a resting car's height on every slope, bend and ramp.
TEST(CourseProbeTest, TheGroundProbeFindsTheRoadAllAlongHillyCourses) {
  for (int level : {3, 12, 35}) {
    tr::Engine engine;
    tr::PhysicsWorld physics(engine);
    tr::Object* root = engine.world().CreateObject("Level");
    content::BuildLevelCourse(engine.world(), level, *root);
    content::CourseLine line = LineOf(level);
    int misses = 0;
    for (float d = 0; d < line.finish; d += 2) {
      content::LineSample at = line.At(d);
      tr::Vec3 origin = at.position + tr::Vec3{0, 0.72f, 0};
      tr::RaycastHit hit;
      // The ray starts 0.72 above the line and is 1.2 long, so it reaches 0.48 below it. A road
      // surface lying deeper than that counts as a miss.
      bool found = tr::Physics::Raycast(origin, {0, -1, 0}, 1.2f, hit);
      // Terrain under a gap in the road does not count as road, so hitting "Ground" is a miss too.
      // The hit is read only when the ray found something.
      if (!found || hit.object()->tag == "Ground") ++misses;
    }
    EXPECT_EQ(misses, 0) << "level " << level;
  }
}

TEST(ChainRigTest, EveryDirectChildIsAJointedLinkAndTheChainLiesSlack) {
  tr::Engine engine;
  content::ChainParts chain = content::BuildChainRig(engine.world(), *engine.world().CreateObject("Vehicles"));
  tr::ChainSettings settings = content::LevelChainSettings();
  EXPECT_EQ(chain.left->name, "chainJointLeft");
  EXPECT_EQ(chain.right->name, "chainJointRight");
  // The anchors stay outside the chain's root so that its direct children are the links alone,
  // which the count and the loop below depend on.
  EXPECT_FALSE(chain.left->IsChildOf(*chain.root));
  EXPECT_TRUE(chain.left->GetComponent<tr::Rigidbody>()->isKinematic());
  EXPECT_NE(chain.root->GetComponent<ChainLink>(), nullptr);
  ASSERT_EQ(static_cast<int>(chain.root->children().size()), settings.linkCount);
  for (tr::Object* link : chain.root->children()) {
    EXPECT_NE(link->GetComponent<tr::Joint>(), nullptr) << link->name;
    EXPECT_EQ(link->layer(), content::kChainLayer) << link->name;
  }
  float length = settings.linkCount * settings.linkSize.z;
  // A chain that touches the road drops from one anchor, crosses the gap and climbs to the other.
  // With a gap of 4 and a height of 0.5, say, it would have to be longer than 5.
  EXPECT_GT(length, content::kAnchorGap + 2 * content::kAnchorHeight) << "the chain must reach the road and lie slack";
}

}  // namespace
