// Agents on a navigation mesh.
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "support/world_test.h"

namespace engine {
namespace {

// Lays flat floors centred on the origin, sets agents and obstacles on them and measures after
// some frames how far each stands from a point. Agents are warped into place, given a destination
// and moved by the running frames, so positions are read after RunFrames or RunSeconds. The wall
// is part of the mesh, while obstacles and other agents are steered around.
class NavigationTest : public test::WorldTest {
 protected:
  static NavMesh& AddFloor(Vec2 size, std::vector<Bounds> blocked = {}) {
    return CreateObject("Floor").Add<NavMesh>(size, std::move(blocked));
  }
  // Also used for NavObstacle, which can be warped in the same way.
  template <class Agent = NavAgent>
  static Agent& AddAgent(Vec3 position) {
    auto& agent = CreateObject("Agent").Add<Agent>();
    agent.Warp(position);
    return agent;
  }
  static float Gap(const NavAgent& agent, Vec3 point) { return glm::distance(agent.Owner().Position(), point); }
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndAnObstacleAndStopsShort) {
  AddFloor({12, 22}, {{{0, 0, -3}, {3, 1, 0.5f}}});
  AddAgent<NavObstacle>({1, 0, 3}).radius = 0.8f;
  NavAgent& agent = AddAgent({0, 0, -6});
  agent.stoppingDistance = 1;
  EXPECT_EQ(agent.RemainingDistance(), 0);
  agent.SetDestination({0, 0, 7});
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    // The straight way to the goal runs through the wall's centre, so this distance shows the
    // detour. The check runs every frame, since the end position alone would not reveal a
    // shortcut.
    ASSERT_GT(Gap(agent, {0, 0, -3}), 2);
    // The obstacle's radius is 0.8; the rest is room for the agent's own body.
    ASSERT_GT(Gap(agent, {1, 0, 3}), 0.95f);
  }
  // The agent may halt anywhere from 0.55 to 1.05 short of the goal, around its stopping distance
  // of 1.
  EXPECT_NEAR(Gap(agent, {0, 0, 7}), 0.8f, 0.25f);
  EXPECT_EQ(agent.Owner().Position().y, 0);
  EXPECT_GT(agent.Owner().Forward().z, 0.7f);
}

TEST_F(NavigationTest, MovesAndNearestPointsStayOnTheFloor) {
  AddFloor({4, 4});
  NavAgent& agent = AddAgent({});
  agent.Move({9, 0, 0});
  // A floor 4 wide ends at 2, where the move of 9 is stopped.
  EXPECT_LT(Gap(agent, {2, 0, 0}), 0.01f);
  EXPECT_LT(glm::distance(NavMesh::NearestPoint({0, 1, 5}, 6).value(), Vec3(0, 0, 2)), 0.01f);
  // The floor's edge is 7 away from this point, beyond the search radius of 6.
  EXPECT_FALSE(NavMesh::NearestPoint({0, 0, 9}, 6));

  agent.SetEnabled(false);
  // A disabled agent can still be placed exactly.
  agent.Warp({1, 0, 1});
  EXPECT_EQ(Gap(agent, {1, 0, 1}), 0);
}

TEST_F(NavigationTest, AnAgentThatDoesNotDriveItsObjectHoldsItsGround) {
  AddFloor({8, 8});
  NavAgent& held = AddAgent({});
  held.updatePosition = false;
  held.SetDestination({3, 0, 0});
  NavAgent& pusher = AddAgent({-0.2f, 0, 0});
  RunSeconds(1);
  EXPECT_EQ(Gap(held, {}), 0);
  // The pusher starts 0.2 away, inside the other's space, and is the one that has to give way.
  EXPECT_GT(Gap(pusher, {}), 0.55f);

  // The destination set while the object was held still counts once the agent drives it again.
  held.updatePosition = true;
  RunSeconds(3);
  EXPECT_LT(Gap(held, {3, 0, 0}), 0.2f);
}

TEST_F(NavigationTest, AnAirborneAgentPassesOverThoseOnTheGround) {
  AddFloor({8, 8});
  AddAgent<NavObstacle>({}).radius = 1;
  NavAgent& flyer = AddAgent({});
  flyer.airborne = true;
  flyer.Warp({-3, 0, 0});
  // The goal is the obstacle's centre, which an agent on the ground could not reach.
  flyer.SetDestination({});
  RunSeconds(2);
  EXPECT_LT(Gap(flyer, {}), 0.2f);
}

TEST_F(NavigationTest, AgentsKeepTheirDestinationsWhenTheCrowdGrowsOrTheirMeshComesLate) {
  NavAgent& first = AddAgent({0, 0, -9});
  // The destination is given before there is a mesh and has to wait for one.
  first.SetDestination({5, 0, -9});
  NavMesh& floor = AddFloor({20, 20});
  RunFrames(2);
  // Integer division makes ten rows of fifteen, x from -7 to 7 and z from -3 to 6, clear of the
  // first agent's path at z = -9.
  for (int i = 0; i < 150; ++i) EXPECT_TRUE(AddAgent({i % 15 - 7, 0, i / 15 - 3}).IsOnNavMesh());
  floor.Rebuild({22, 22});
  RunSeconds(4);
  EXPECT_LT(Gap(first, {5, 0, -9}), 0.2f);
}

}  // namespace
}  // namespace engine
