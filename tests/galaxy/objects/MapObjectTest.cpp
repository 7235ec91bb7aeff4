// The map object base: coordinates, placing, layers, visibility and the model load with
// the object losing its scene object, or being cleared and reused, while it loads.
#include <gtest/gtest.h>

#include "galaxy/objects/GalaxyPort.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

class MapObjectTest : public GalaxyObjectsTest {};

TEST_F(MapObjectTest, CoordWritesAFlatPositionAndCoord3DKeepsItsDepth) {
    GalaxyPort port;
    port.SetCoord3D(Vector3(1, 2, 9));
    EXPECT_EQ(port.Coord3D(), Vector3(1, 2, 9));
    // A flat coordinate also sets the depth to 0, so the 9 written before is lost. Code that needs
    // a depth has to use SetCoord3D.
    port.SetCoord(engine::Vector2(3, 4));
    EXPECT_EQ(port.Coord3D(), Vector3(3, 4, 0));
    EXPECT_EQ(port.Priority(), 1);
}

TEST_F(MapObjectTest, PlacingAttachesUnderTheParentWithItsLayerAtTheCoordinate) {
    GameObject* parent = GameObject::Create("GalaxyPort");
    parent->SetLayer(9);
    // The parent stands away from the origin to tell world from local placing. The port must end
    // at world (3, 4, 0); writing the coordinate as a local position would put it at (103, 4, 0).
    parent->transform()->SetPosition(Vector3(100, 0, 0));
    GalaxyPort port;
    port.SetGameObject(GameObject::Create("port"));
    GameObject* child = GameObject::Create("child");
    GameObject* grandchild = GameObject::Create("grandchild");
    child->transform()->SetParent(port.gameObject()->transform());
    grandchild->transform()->SetParent(child->transform());
    port.SetCoord(engine::Vector2(3, 4));
    port.SetParent(nullptr);
    EXPECT_EQ(port.gameObject()->transform()->parent(), nullptr) << "no parent: not placed";

    port.SetParent(parent);
    EXPECT_EQ(port.gameObject()->transform()->parent(), parent->transform());
    EXPECT_EQ(port.gameObject()->transform()->position(), Vector3(3, 4, 0));
    EXPECT_EQ(grandchild->layer(), 9) << "every descendant takes the layer";
    // A null object must be accepted and do nothing.
    GalaxyObject::SetLayer(nullptr, 3);

    port.SetActive(false);
    EXPECT_FALSE(port.gameObject()->activeSelf());
    // The grandchild is switched off through the hierarchy, which is why activeInHierarchy is
    // asked here and not activeSelf.
    EXPECT_FALSE(grandchild->activeInHierarchy());
    port.SetActive(true);
    EXPECT_TRUE(port.gameObject()->activeSelf());
}

TEST_F(MapObjectTest, AModelArrivesUnderTheObjectWithItsLayerAndThePortScalesAndSortsIt) {
    assets->held.insert("port1.prefab");
    // The template starts at position (5, 5, 5) with a sorting order of 7, so the zeros checked
    // below can only come from the port resetting them on arrival.
    assets->templates["port1.prefab"] =
        R"({"name": "m", "transform": {"position": [5, 5, 5]}, "children": [{"name": "s", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 7}}]}]})";
    GalaxyPortManager ports(&room);
    ports.Init({StarPort(1)});
    GalaxyPort* port = ports.Get(1);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->gameObject()->name(), "port_1");
    // Name and scale belong to the port's own object and are there at once, while the model is
    // still loading.
    EXPECT_EQ(port->gameObject()->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(port->isModelLoading());
    EXPECT_EQ(port->model(), nullptr);

    // Completing the load runs the waiting code right away, so the checks that follow need no
    // frame in between.
    assets->Complete("port1.prefab");
    EXPECT_FALSE(port->isModelLoading());
    ASSERT_NE(port->model(), nullptr);
    EXPECT_EQ(port->model()->transform()->parent(), port->gameObject()->transform());
    EXPECT_EQ(port->model()->transform()->localPosition(), Vector3(0, 0, 0));
    ASSERT_NE(port->render.get(), nullptr);
    EXPECT_EQ(port->render->sortingOrder(), 0);

    // Clearing one port by itself leaves it in the manager, whose own Clear then has to cope with
    // a port that is already empty.
    port->Clear();
    EXPECT_EQ(port->model(), nullptr);
    ports.Clear();
    EXPECT_EQ(ports.Parent(), nullptr);
    EXPECT_EQ(ports.Get(1), nullptr);
}

TEST_F(MapObjectTest, AModelThatArrivesTooLateIsDestroyedAndNeverCompletes) {
    assets->held.insert("port1.prefab");
    assets->templates["port1.prefab"] =
        R"({"name": "m", "children": [{"name": "s", "components": [{"type": "SpriteRenderer"}]}]})";
    {
        GalaxyPort port;
        ASSERT_TRUE(port.Init(StarPort(1)));
        // The scene object goes at once while the port lives on, so the finished load has nothing
        // to attach its model to. The loading flag must still fall, or the port would seem to load
        // forever.
        engine::Object::DestroyImmediate(port.gameObject());
        assets->Complete("port1.prefab");
        EXPECT_EQ(port.model(), nullptr);
        EXPECT_EQ(port.render.get(), nullptr) << "no OnLoadComplete";
        EXPECT_FALSE(port.isModelLoading());
    }
    {
        // Cleared and filled again before the first model came: only the second model stays.
        GalaxyPort port;
        ASSERT_TRUE(port.Init(StarPort(1)));
        // Clear does not take the first load out of the loader. Two loads of the same path are now
        // pending, and Complete finishes the oldest first, so the stale model arrives before the
        // wanted one.
        port.Clear();
        ASSERT_TRUE(port.Init(StarPort(1)));
        EXPECT_TRUE(port.isModelLoading());
        assets->Complete("port1.prefab");
        EXPECT_EQ(port.model(), nullptr) << "the stale model is dropped";
        // The flag now belongs to the second load, and the stale arrival must not lower it.
        EXPECT_TRUE(port.isModelLoading());
        assets->Complete("port1.prefab");
        ASSERT_NE(port.model(), nullptr);
        // A frame lets a delayed destruction of the stale model take effect before the children
        // are counted.
        Frames(1, 0.02f);
        EXPECT_EQ(port.gameObject()->transform()->childCount(), 1);
    }
}

TEST_F(MapObjectTest, PortsBuildInListOrderAndAPortWithoutARowIsLoggedAndSkipped) {
    GalaxyPortManager ports(&room);
    // Port 2 comes twice: the second replaces the first but keeps its place in front, so the keys
    // read 2, 1. Only id 99, which has no row, logs an error; the repeated id does not.
    ports.Init({StarPort(2), StarPort(99), StarPort(1), StarPort(2)});
    std::vector<std::int32_t> keys;
    for (const auto& [key, port] : ports.GetAll()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(log->Errors().size(), 1u);
    Frames(1, 0.02f);
    EXPECT_EQ(ports.Parent()->transform()->childCount(), 2) << "the repeated key's earlier port left the map";

    ports.Pause();
    EXPECT_FALSE(ports.Parent()->activeSelf());
    ports.Resume();
    EXPECT_TRUE(ports.Parent()->activeSelf());
    ports.Clear();
    // The parent is gone after Clear, so Resume has to accept that there is nothing to switch on.
    ports.Resume();
}

}  // namespace
}  // namespace game::testing
