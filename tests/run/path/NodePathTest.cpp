/*
 * Checks a path built from three kinds of link, and the agents that travel along it. `Route` only
 * lets the scene text fill a `NodePath`; the tests then measure that path, or play agents on it
 * and let time pass.
 */
#include "engine/content/Fields.h"
#include "run/path/Link.h"
#include "run/path/Node.h"
#include "run/path/NodeAgent.h"
#include "run/path/NodePath.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

class Route : public Component {
public:
    void Describe(Fields& fields) override { path.Describe(fields); }

    NodePath path;
};

/// Two units to the right, a bend of about 1.62 upwards, then a jump.
class NodePathTest : public EngineTest {
protected:
    NodePathTest() {
        BootWith<Route, Node, NodeAgent, Link_Straight, Link_Bezier, Link_Teleport>();
        m_Root = &Spawn(R"(
Route: {path: [A, B, C, D], queueDistance: 0.5}
children:
  - {name: A, Node: {}, Link_Straight: {fromNode: ., toNode: B}}
  - {name: B, position: [2, 0], Node: {}, Link_Bezier: {fromNode: ., toNode: C, controlTr: Bend}}
  - {name: Bend, position: [3, 0]}
  - {name: C, position: [3, 1], Node: {}, Link_Teleport: {fromNode: ., toNode: D}}
  - {name: D, position: [9, 9], Node: {}}
  - {name: Slow, NodeAgent: {speed: 1}}
  - {name: Fast, NodeAgent: {speed: 4}}
)");
    }

    NodePath& Path() const { return m_Root->Get<Route>()->path; }
    NodeAgent& Agent(std::string_view name) const { return *m_Root->Find(name)->Get<NodeAgent>(); }

    SceneObject* m_Root;
};

TEST_F(NodePathTest, MeasuresItsLinksAndEndsBeyondAJump) {
    // The straight link gives 2, the bend about 1.623 and the jump nothing.
    EXPECT_NEAR(Path().GetLength(), 3.623f, 0.001f);
    EXPECT_EQ(Path().GetNodeDistance(*m_Root->Find("B")->Get<Node>()), 2);
    EXPECT_EQ(Path().GetPosByDistance(0.5f), Vec3(0.5f, 0, 0));
    // 2.8116 is half of the bend beyond B, where the curve passes through (2.75, 0.25).
    EXPECT_LT(glm::distance(Path().GetPosByDistance(2.8116f), Vec3(2.75f, 0.25f, 0)), 0.001f);

    int arrivals = 0;
    Agent("Fast").Play(Path(), 0, [&arrivals] { ++arrivals; });
    // At speed 4 the agent could cover 8 units, well over the 3.623 of the path.
    Seconds(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Agent("Fast").Object().Position(), Vec3(9, 9, 0));
}

TEST_F(NodePathTest, AnAgentRidesBesideThePathAndWaitsBehindASlowerOne) {
    Agent("Slow").Play(Path(), 0.25f, {});
    Agent("Fast").Play(Path(), 0, {});
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Agent("Slow").Object().Position().y, -0.25f);
    // Unhindered, the fast agent would be far ahead; it is held about the queue distance of 0.5
    // behind instead.
    EXPECT_THAT(Agent("Slow").GetDistance() - Agent("Fast").GetDistance(), testing::FloatNear(0.55f, 0.05f));

    Agent("Slow").Stop();
    Seconds(0.5f);
    // From about 0.95, half a second at speed 4 adds 2, which takes it past the stopped agent at
    // 1.5.
    EXPECT_GT(Agent("Fast").GetDistance(), 2.8f);
}

}  // namespace

}  // namespace brindlemar
