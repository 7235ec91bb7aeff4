// The universe map: nodes and labels at their table coordinates, the links each pair of
// galaxies gets once, the stored name toggles, the union badges, the marker of the
// room's galaxy, clicks and the disposal.
#include <gtest/gtest.h>

#include "battle/core/BattlePlayerPrefs.h"
#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/world/UniverseMapEventClick.h"
#include "galaxy/world/UniverseMapScene.h"
#include "network/PlayerManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/core/LogCapture.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"
#include "tests/lua/ScriptFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// SetUp gives the player this union, so a sun held by it counts as the player's own; 77 and 78 in
// the tests stand for other unions.
constexpr std::int64_t kOwnUnion = 500;

// A galaxy mode whose room is in the galaxy the test names (none by default).
class UniverseWorld final : public IGalaxyWorld {
public:
    // HasRoom and RoomGalaxyId read the same optional, so the two answers cannot disagree. The
    // other overrides do nothing, as the map tests need only the room's galaxy.
    bool HasRoom() const override { return roomGalaxy.has_value(); }
    void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>&) override {}
    void RecreateRoomMine(const pb::ProtoGalaxyMineInfo&) override {}
    void RemoveRoomMine(std::int32_t) override {}
    std::int32_t GetMaxGalaxyBagLoad() const override { return 0; }
    std::optional<std::int32_t> RoomGalaxyId() const override { return roomGalaxy; }
    std::optional<std::int32_t> roomGalaxy;
};

// Galaxy 1 lists 2 (line 2), 3 (a wider than high curve), 9 (no node), 6 (a diagonal
// curve) and 4 (no line id left). Galaxy 2 lists 1 back with line 1, 3 lists 6 twice, 5
// names the missing line 7. Constellation 1 holds 1 and 2, constellation 2 the rest.
constexpr const char* kGalaxies =
    "{ [1] = Row{ GalaxyID = 1, Name = 11, Belong = 1, IsOpne = 1, IconPath = 'icon1.png', IconSize = 1.5,"
    "             Coordinate = {0, 0}, ConnectedGalaxy = {2, 3, 9, 6, 4}, lineID = {2, 2, 2, 2} },"
    "  [2] = Row{ GalaxyID = 2, Name = 12, Belong = 1, IsOpne = 0, Coordinate = {0, 100},"
    "             ConnectedGalaxy = {1}, lineID = {1} },"
    "  [3] = Row{ GalaxyID = 3, Name = 13, Belong = 2, IsOpne = 1, Coordinate = {300, 100, 5},"
    "             ConnectedGalaxy = {6, 6}, lineID = {2, 2} },"
    "  [4] = Row{ GalaxyID = 4, Name = 14, Belong = 2, IsOpne = 1, Coordinate = {40, 50, 1, 2},"
    "             IconPath = 'UI/Icons/star/star_zero.png', IconSize = 2 },"
    "  [5] = Row{ GalaxyID = 5, Name = 15, Belong = 2, IsOpne = 1, Coordinate = {-50, 0},"
    "             ConnectedGalaxy = {1}, lineID = {7} },"
    "  [6] = Row{ GalaxyID = 6, Name = 16, Belong = 2, IsOpne = 1, Coordinate = {100, 100},"
    "             ConnectedGalaxy = {1}, lineID = {2} } }";

// The child names are the paths that Child looks up, and links are hung under lines. unionName is
// a child of unionIcon, so hiding the badge also takes its text off the screen.
constexpr const char* kNodeModel = R"({"name": "galaxy", "children": [
    {"name": "name", "components": [{"type": "Text"}]},
    {"name": "lines"},
    {"name": "pos"},
    {"name": "icon", "components": [{"type": "SpriteRenderer"}]},
    {"name": "unionIcon", "components": [{"type": "SpriteRenderer"}],
     "children": [{"name": "unionName", "components": [{"type": "Text"}]}]}]})";

constexpr const char* kLineTemplate = R"({"name": "links", "children": [
    {"name": "1", "children": [
        {"name": "a", "components": [{"type": "LineRenderer", "fields": {"positionCount": 2}}]},
        {"name": "b", "transform": {"position": [0.5, 0, 0]},
         "components": [{"type": "LineRenderer", "fields": {"positionCount": 2}}]}]},
    {"name": "2", "children": [
        {"name": "a", "components": [{"type": "LineRenderer", "fields": {"positionCount": 2}}]}]}]})";

// Runs the map controller against tables, models and scripts held in memory. Tests fill the owner
// table, the stored toggles or the room's galaxy first, then call Build, then read the nodes
// through Node, Child and Links.
class UniverseMapTest : public GalaxyObjectsTest {
protected:
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        GalaxyObjectsServices::InstallWorld(&universeWorld);
        // Stored toggles outlive a test, so they are wiped here and again in TearDown; a leftover
        // 0 would hide names and badges in the next test.
        engine::PlayerPrefs::DeleteAll();
        BattlePlayerPrefs::Install();
        // The id becomes part of the stored toggle keys, which start with 42_ in these tests.
        Player::PlayerManager::Instance().SetPlayerID(42);
        Player::PlayerManager::Instance().SetGensId(kOwnUnion);
        // lang puts T: before its key, so a label reading T:11 proves that the name went through
        // the script and not straight from the table. Toast collects its texts for Toasts to read.
        scripts.files["main"] = R"(
            function lang(key) return 'T:' .. tostring(key) end
            toasts = {}
            function Toast(text) toasts[#toasts + 1] = text end
        )";
        LuaScriptManager& lua = LuaScriptManager::Instance();
        lua.SetScriptLoader(&scripts);
        lua.Init();
        lua.StartGame();
        // Each opened window is kept as its path and galaxy id with a space between, so one string
        // compare checks both.
        GalaxyPoint::InstallGalaxyInfoPop(
            [this](const std::string& path, std::int32_t id) { pops.push_back(fmt::format("{0} {1}", path, id)); });
        assets->templates[GalaxyPoint::kModelPath] = kNodeModel;
        assets->templates[UniverseSceneCtrl::kLinePath] = kLineTemplate;
        Load<CSV::CSVMapConfig>("{ [10000] = Row{ MapID = 10000 } }");
        Load<CSV::CSVGalaxyConfig>(kGalaxies);
        Load<CSV::CSVConstellationConfig>(
            "{ [1] = Row{ ID = 1, TxtPath = 'c1.prefab', Coordinate = {10, 20}, IsOpen = 1 },"
            "  [2] = Row{ ID = 2, TxtPath = 'c2.prefab', Coordinate = {30, 40}, IsOpen = 0 } }");
        State().glaxySunGens.Clear();
    }
    // The controller is disposed first, while the world, assets and scripts it was built on still
    // stand. The pop callback and the script loader point into this test object, so they are taken
    // out before it goes.
    void TearDown() override {
        ctrl.Dispose();
        State().glaxySunGens.Clear();
        GalaxyPoint::InstallGalaxyInfoPop({});
        LuaScriptManager::Instance().SetScriptLoader(nullptr);
        Player::PlayerManager::Instance().SetGensId(0);
        Player::PlayerManager::Instance().SetPlayerID(0);
        engine::PlayerPrefs::DeleteAll();
        GalaxyObjectsTest::TearDown();
    }
    // Models arrive after the build, as from the bundles: every node exists before any
    // draws its links.
    void Build() { BuildLoadingNodesIn({1, 2, 3, 4, 5, 6}); }
    // Builds with the node models held, then lets them arrive in the given order.
    void BuildLoadingNodesIn(const std::vector<std::int32_t>& order) {
        // Holding the path keeps the preload and then every node's load pending, so the test
        // decides when each model arrives.
        assets->held.insert(GalaxyPoint::kModelPath);
        tasks::Task<> init = ctrl.Init(UniverseSceneCtrl::UNIVERSE_MAP_ID, tasks::CancellationToken::None());
        Frames(1, 0.125f);
        // Completing the preload lets Init go on and ask for the node models, which stay pending
        // because the path is still held.
        assets->Complete(GalaxyPoint::kModelPath);  // the preload
        Frames(1, 0.125f);
        ASSERT_TRUE(init.IsCompleted());
        init.Result();
        // Node loads were asked for in table order; complete the one of each id in turn.
        std::vector<std::int32_t> asked;
        // The place of an id in the table is also the place of its load in the pending list. With
        // the order 2, 1, ... the first load completed is the one at index 1.
        for (const auto& row : CSV::CSVGalaxyConfig::DataList) asked.push_back(row->iGalaxyID);
        for (std::int32_t id : order) {
            const auto at = std::find(asked.begin(), asked.end(), id) - asked.begin();
            // The indices hold only while nothing is removed from the list, so finished loads stay
            // in it until the loop is over. Loads a node asks for on arrival, such as a held icon,
            // are added behind them.
            GalaxyAssets::Pending load = assets->pending[static_cast<std::size_t>(at)];
            load.source.TrySetResult(engine::Ref<engine::Object>(assets->Make(GalaxyPoint::kModelPath)));
            // One frame for each model lets that node draw its links before the next one arrives;
            // this is what makes the load order decide which end draws a pair.
            Frames(1, 0.125f);
        }
        // Drops the node loads finished by hand. Other held loads, such as icon1.png in the
        // disposal test, must stay so that the test can complete them later.
        std::erase_if(assets->pending,
                      [](const GalaxyAssets::Pending& load) { return load.path == GalaxyPoint::kModelPath; });
        assets->held.erase(GalaxyPoint::kModelPath);
    }
    GalaxyPoint* Node(std::int32_t id) const {
        GalaxyPoint* node = ctrl.GetGalaxy(id);
        EXPECT_NE(node, nullptr) << id;
        return node;
    }
    engine::GameObject* Child(std::int32_t id, const char* path) const {
        engine::Transform* found = Node(id)->model()->transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // The line renderers of the links a node drew, link by link.
    std::vector<std::vector<engine::LineRenderer*>> Links(std::int32_t id) const {
        // The first index is the link in the order drawn, the second the part of its line
        // template. When galaxy 1 loads first, Links(1)[0], [1] and [2] lead to 2, 3 and 6.
        std::vector<std::vector<engine::LineRenderer*>> links;
        engine::Transform* holder = Child(id, "lines")->transform();
        for (std::int32_t i = 0; i < holder->childCount(); ++i) {
            std::vector<engine::LineRenderer*>& parts = links.emplace_back();
            engine::Transform* link = holder->GetChild(i);
            for (std::int32_t c = 0; c < link->childCount(); ++c) {
                parts.push_back(link->GetChild(c)->gameObject()->GetComponent<engine::LineRenderer>());
            }
        }
        return links;
    }
    std::string Toasts() {
        lua::State& state = *LuaScriptManager::Instance().Luaenv();
        // Joins and empties the list in one chunk, so each call returns only the notices since the
        // last call, and an empty string when there were none. joined is a global so that it can
        // be read from outside the script.
        state.DoString("joined = table.concat(toasts, ',') toasts = {}", "chunk");
        return state.GetGlobal<std::string>("joined");
    }
    // The name is made from the union's id, so union 77 reads union77. The icon id chooses the
    // flag: 5 gives a sprite in these tests, 99 has no row.
    static pb::ProtoSunInfo HeldSun(std::int32_t galaxyId, std::int64_t unionUnique, std::int32_t iconId) {
        pb::ProtoSunInfo sun;
        sun.SetGalaxyId(galaxyId);
        sun.MutableGensInfo().SetUnionName(fmt::format("union{0}", unionUnique));
        sun.MutableGensInfo().SetUnionUnique(unionUnique);
        sun.MutableGensInfo().SetIconId(iconId);
        return sun;
    }

    UniverseWorld universeWorld;
    luatest::MemoryScripts scripts;
    UniverseSceneCtrl ctrl;
    std::vector<std::string> pops;
};

TEST_F(UniverseMapTest, NodesAndLabelsStandUnderTheUniverseAtTheirCoordinates) {
    Build();
    engine::GameObject* root = ctrl.gameObject();
    ASSERT_NE(root, nullptr);
    struct Case {
        std::int32_t id;
        Vector3 at;
    };
    // Two numbers lie at z 0, three at their z, four at z 0 again.
    for (const Case& c : {Case{1, Vector3(0, 0, 0)}, Case{3, Vector3(300, 100, 5)}, Case{4, Vector3(40, 50, 0)}}) {
        GalaxyPoint* node = Node(c.id);
        EXPECT_EQ(node->gameObject()->name(), fmt::format("galaxy_{0}", c.id));
        EXPECT_EQ(node->gameObject()->transform()->parent(), root->transform());
        EXPECT_EQ(node->gameObject()->transform()->position(), c.at) << c.id;
        // The table's Name is 10 more than the id, so galaxy 3 must show T:13.
        EXPECT_EQ(node->lbl_name()->text(), fmt::format("T:{0}", 10 + c.id));
    }
    Constellation* label = ctrl.constellationDict[1];
    EXPECT_EQ(label->gameObject()->name(), "constellation1");
    EXPECT_EQ(label->Coord3D(), Vector3(10, 20, 0));
    EXPECT_NE(label->model(), nullptr);

    engine::GameObject* icon = Child(1, "icon");
    EXPECT_EQ(icon->transform()->localScale(), Vector3::one() * 1.5f);
    EXPECT_NE(icon->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
    engine::GameObject* emptyStar = Child(4, "icon");
    EXPECT_EQ(emptyStar->transform()->localScale(), Vector3::one() * 2.0f) << "the size still applies";
    EXPECT_EQ(emptyStar->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr) << "the template's star is kept";
}

TEST_F(UniverseMapTest, EachPairIsLinkedOnceByTheNodeLoadedFirst) {
    // The capture has to be in place before the build, as the missing line is reported while
    // galaxy 5 draws its links.
    LogCapture log;
    BuildLoadingNodesIn({2, 1, 3, 4, 5, 6});
    // Galaxy 2 loaded first: its line 1 (two parts) joins it to 1, straight, each part
    // shifted by its own x.
    const auto fromTwo = Links(2);
    ASSERT_EQ(fromTwo.size(), 1u);
    ASSERT_EQ(fromTwo[0].size(), 2u);
    const engine::LineRenderer* shifted = fromTwo[0][1];
    EXPECT_TRUE(shifted->useWorldSpace());
    // Points run from the drawing node to its neighbour: from galaxy 2 at (0, 100) to galaxy 1 at
    // the origin. The second part's 0.5 is added to the x of both ends.
    EXPECT_EQ(shifted->GetPositions(), (std::vector<Vector3>{Vector3(0.5f, 100, 0), Vector3(0.5f, 0, 0)}));

    // Galaxy 1 draws only 3 and 6: 2 is drawn already, 9 has no node, 4 no line id.
    const auto fromOne = Links(1);
    ASSERT_EQ(fromOne.size(), 2u);
    // The key is the node that drew and the set holds the neighbours it drew to. The pair of 1 and
    // 6 therefore stands under 1 alone although 6 lists 1 too, and 5 has no entry because its line
    // could not be made.
    EXPECT_EQ(ctrl.pointMap, (std::map<std::int32_t, std::set<std::int32_t>>{{1, {3, 6}}, {2, {1}}, {3, {6}}}));
    // A neighbour listed twice is linked once; 6 finds its pair drawn by 1.
    EXPECT_EQ(Links(3).size(), 1u);
    EXPECT_EQ(Links(6).size(), 0u);
    EXPECT_EQ(Links(5).size(), 0u);
    EXPECT_TRUE(AnyContains(log.Errors(), "不存在lineID:7的预制件"));
}

TEST_F(UniverseMapTest, LinksAcrossConstellationsAreSCurvesBowingToTheNarrowSide) {
    BuildLoadingNodesIn({1, 2, 3, 4, 5, 6});
    GalaxyPoint* one = Node(1);
    // Only the size is fixed at 35; the sign varies, which is why the curves below are compared
    // with both.
    EXPECT_EQ(std::abs(one->range), 35);
    struct Case {
        const char* name;
        std::size_t link;
        Vector3 end;
        bool bowsInY;
    };
    // To 3: 300 across, 100 up, so it bows in y; to 6: as wide as high, so it bows in x.
    for (const Case& c :
         {Case{"wide", 1, Vector3(300, 100, 5), true}, Case{"diagonal", 2, Vector3(100, 100, 0), false}}) {
        const engine::LineRenderer* line = Links(1)[c.link][0];
        ASSERT_EQ(line->positionCount(), 2000) << c.name;
        // A default vector is the origin, which is where galaxy 1 stands and both curves start.
        const Vector3 start;
        const Vector3 a = GalaxyPoint::CalculatePointAtFourThirds(start, c.end, 0.33333334f);
        const Vector3 b = GalaxyPoint::CalculatePointAtFourThirds(start, c.end, 0.7777778f);
        // The sign the node holds now was the one of its last curve; try both for the first.
        bool matched = false;
        for (const float r : {35.0f, -35.0f}) {
            // The two control points are moved by the same amount in opposite directions, which
            // bends the curve to one side in its first part and to the other in its second.
            const Vector3 c1 = c.bowsInY ? Vector3(a.x, a.y - r, a.z) : Vector3(a.x - r, a.y, a.z);
            const Vector3 c2 = c.bowsInY ? Vector3(b.x, b.y + r, b.z) : Vector3(b.x + r, b.y, b.z);
            // Point 700 of 2000 lies at about 0.35 of the way, where the bow moves the curve by
            // about 7.2 units. Halfway along, the two shifts cancel, so a check there would pass
            // with either sign or even with no bow at all.
            const Vector3 mid = GalaxyPoint::CalculateCubicBezierPoint(700.0f / 1999.0f, start, c1, c2, c.end);
            matched = matched || (line->GetPosition(700) - mid).magnitude() < 1e-3f;
        }
        EXPECT_TRUE(matched) << c.name;
        EXPECT_EQ(line->GetPosition(0), start) << c.name;
        // The start is compared exactly, but the end is allowed a small rounding error.
        EXPECT_LT((line->GetPosition(1999) - c.end).magnitude(), 1e-4f) << c.name;
    }
    // Galaxies 1 and 2 share constellation 1, so their link stays straight.
    const engine::LineRenderer* straight = Links(1)[0][0];
    EXPECT_EQ(straight->positionCount(), 2) << "the template's two points";
}

TEST_F(UniverseMapTest, TextureRepeatsOncePer200UnitsAboveAScaleOf1) {
    struct Case {
        const char* name;
        float scale;
        float length;
        Vector2 result;
    };
    // Above scale 1 the result is scale times length over 200, cut to a whole number: 2 × 450 /
    // 200 = 4.5 gives 4, and 3 × 130 / 200 = 1.95 gives 1 where rounding would give 2. At 1 or
    // below the length plays no part, so 450 units leave 1 and 0.5 as they are.
    const std::vector<Case> cases = {
        {"scale 2 on 450", 2.0f, 450.0f, Vector2(4, 1)},
        {"scale 1 kept", 1.0f, 450.0f, Vector2(1, 1)},
        {"scale below 1 kept", 0.5f, 450.0f, Vector2(0.5f, 1)},
        {"cut, not rounded", 3.0f, 130.0f, Vector2(1, 1)},
    };
    for (const Case& c : cases) {
        engine::GameObject* object = engine::GameObject::Create("line");
        auto* renderer = object->AddComponent<engine::LineRenderer>();
        auto* shared = engine::NewObject<engine::Material>();
        shared->SetTextureScale("_Tex", Vector2(c.scale, 1));
        renderer->SetSharedMaterial(shared);
        GalaxyPoint::RepeatLineTexture(*renderer, c.length);
        // The renderer must now hold a material of its own. Other lines may use the shared one,
        // and scaling it would change their texture as well.
        EXPECT_EQ(renderer->sharedMaterial()->GetTextureScale("_Tex"), c.result) << c.name;
        EXPECT_EQ(shared->GetTextureScale("_Tex"), Vector2(c.scale, 1)) << "the shared material is left alone";
        engine::Object::Destroy(object);
    }
    // A renderer without a material is left without one; the call must neither fail nor create
    // one.
    engine::GameObject* bare = engine::GameObject::Create("bare");
    GalaxyPoint::RepeatLineTexture(*bare->AddComponent<engine::LineRenderer>(), 450.0f);
    EXPECT_EQ(bare->GetComponent<engine::LineRenderer>()->sharedMaterial(), nullptr);
    engine::Object::Destroy(bare);
}

TEST_F(UniverseMapTest, StoredTogglesShowOnlyForA1AndMissingMeansShown) {
    // A badge needs both an owner and a toggle that is on. Without this owner the badge of galaxy
    // 1 would be hidden in every case and would say nothing about the toggle.
    State().glaxySunGens.Add(1, HeldSun(1, kOwnUnion, 5));
    struct Case {
        const char* name;
        std::optional<std::int32_t> stored;
        bool shown;
    };
    for (const Case& c : {Case{"nothing stored", std::nullopt, true}, Case{"stored 1", 1, true},
                          Case{"stored 0", 0, false}, Case{"stored 2", 2, false}}) {
        // Removes the keys of the case before, so that an empty stored really means that no key
        // exists. The 2 among the cases shows that the value is compared with 1 and not just with
        // 0.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) {
            for (const std::string* key :
                 {&BattlePlayerPrefs::UniversalUnionPlayerPrefsKey, &BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey,
                  &BattlePlayerPrefs::UniversalConstellationPlayerPrefsKey}) {
                engine::PlayerPrefs::SetInt(*key, *c.stored);
            }
        }
        Build();
        EXPECT_EQ(BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey, "42_UniversalGalaxyPlayerPrefsKey");
        EXPECT_EQ(Node(1)->lbl_name()->gameObject()->activeSelf(), c.shown) << c.name;
        EXPECT_EQ(Child(1, "unionIcon")->activeSelf(), c.shown) << c.name;
        EXPECT_FALSE(Child(2, "unionIcon")->activeSelf()) << "no owner, no badge";
        EXPECT_EQ(ctrl.constellationDict[1]->gameObject()->activeSelf(), c.shown) << c.name;
        EXPECT_TRUE(ctrl.constellationDict[2]->gameObject()->activeSelf()) << "a closed constellation keeps its label";
        // Each case builds from nothing, because the stored toggles are what a fresh map starts
        // from.
        ctrl.Dispose();
    }
}

TEST_F(UniverseMapTest, TogglesFollowTheirEventsAndTheOwnerTableRefresh) {
    State().glaxySunGens.Add(1, HeldSun(1, kOwnUnion, 5));
    Build();
    GameEventCenter& events = GameEventCenter::Instance();
    events.Post(GameEventID::SetUnionNameActive, false);
    events.Post(GameEventID::SetGalaxyNameActive, false);
    EXPECT_FALSE(Child(1, "unionIcon")->activeSelf());
    EXPECT_FALSE(Node(3)->lbl_name()->gameObject()->activeSelf());
    // An owner table refresh draws the badges again, and galaxy 1 does have an owner; its badge
    // must still stay hidden while the toggle is off.
    events.Post(GameEventID::GalaxySunGensCompleted);
    EXPECT_FALSE(Child(1, "unionIcon")->activeSelf()) << "the refresh keeps the toggle";
    // This owner comes after the build and no refresh is posted for it, so switching the toggle on
    // has to look at the owner table as it is then.
    State().glaxySunGens.Add(3, HeldSun(3, 77, 5));
    events.Post(GameEventID::SetUnionNameActive, true);
    EXPECT_TRUE(Child(1, "unionIcon")->activeSelf());
    EXPECT_TRUE(Child(3, "unionIcon")->activeSelf()) << "every galaxy with an owner";
    EXPECT_FALSE(Child(2, "unionIcon")->activeSelf());
}

TEST_F(UniverseMapTest, BadgesAreWhiteForTheOwnUnionAndSitHigherOnTheRoomGalaxy) {
    // Galaxy 1 is both the room's galaxy and held by the own union, so its case checks the higher
    // place and the white name together; galaxy 3 is neither.
    universeWorld.roomGalaxy = 1;
    State().glaxySunGens.Add(1, HeldSun(1, kOwnUnion, 5));
    State().glaxySunGens.Add(3, HeldSun(3, 77, 5));
    State().glaxySunGens.Add(6, HeldSun(6, 78, 99));
    Build();
    struct Case {
        std::int32_t id;
        engine::Color colour;
        Vector3 at;
    };
    for (const Case& c : {Case{1, engine::Color(1, 1, 1, 1), Vector3(-3, 8.39f, 0)},
                          Case{3, engine::Color(0.712f, 0.212f, 0.212f, 1), Vector3(-3, 3.58f, 0)}}) {
        engine::GameObject* badge = Child(c.id, "unionIcon");
        EXPECT_TRUE(badge->activeSelf()) << c.id;
        EXPECT_NE(badge->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
        EXPECT_EQ(badge->transform()->localPosition(), c.at) << c.id;
        const auto* name = Child(c.id, "unionIcon/unionName")->GetComponent<engine::Text>();
        EXPECT_EQ(name->text(), fmt::format("union{0}", c.id == 1 ? kOwnUnion : 77));
        EXPECT_EQ(name->color(), c.colour) << c.id;
    }
    EXPECT_FALSE(Child(6, "unionIcon")->activeSelf()) << "a flag without a row leaves the badge hidden";
    // The name is written even though the missing flag keeps the badge hidden.
    EXPECT_EQ(Child(6, "unionIcon/unionName")->GetComponent<engine::Text>()->text(), "union78");
}

TEST_F(UniverseMapTest, TheMarkerShowsOnTheRoomGalaxyOnly) {
    universeWorld.roomGalaxy = 2;
    Build();
    EXPECT_TRUE(Node(2)->IsCurr());
    EXPECT_TRUE(Child(2, "pos")->activeSelf());
    EXPECT_FALSE(Node(1)->IsCurr());
    EXPECT_FALSE(Child(1, "pos")->activeSelf());
    ctrl.Dispose();

    // The map was disposed before the room is taken away, so the second build must work out the
    // marker again; galaxy 2, which had it before, is the one to check.
    universeWorld.roomGalaxy.reset();
    Build();
    EXPECT_FALSE(Child(2, "pos")->activeSelf()) << "without a room the marker stays hidden";
}

TEST_F(UniverseMapTest, AClosedGalaxyAnswersClicksWithTheNoticeOnly) {
    Build();
    engine::PointerEventData click;
    // The click is handed straight to the node's component, so neither a camera nor a hit test
    // takes part. Galaxy 2 is the one with IsOpne = 0.
    Node(2)->gameObject()->GetComponent<EventClick>()->OnPointerClick(click);
    EXPECT_EQ(Toasts(), "该星系暂未开放");
    EXPECT_TRUE(pops.empty());
    Node(1)->gameObject()->GetComponent<EventClick>()->OnPointerClick(click);
    // The call above emptied the list, so an empty answer here means that the open galaxy gave no
    // notice of its own.
    EXPECT_EQ(Toasts(), "");
    EXPECT_EQ(pops, (std::vector<std::string>{"UI/Prefabs/star/galaxy_building_resource_pop.prefab 1"}));
}

TEST_F(UniverseMapTest, DisposalGivesEverythingBackAndARebuildDrawsAfresh) {
    // Holds only the icon of galaxy 1, so its load is still under way when the map is disposed.
    assets->held.insert("icon1.png");
    Build();
    // These references are taken before the disposal and turn false once their objects are
    // destroyed, which the checks below rely on.
    const engine::Ref<engine::GameObject> root(ctrl.gameObject());
    const engine::Ref<engine::GameObject> node(Node(1)->gameObject());
    ctrl.Dispose();
    // The late icon must find its node gone without touching it; the frame after it lets any
    // waiting continuation run.
    assets->CompleteAll();  // the icon arrives after its node is gone
    Frames(1, 0.125f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(node);
    EXPECT_EQ(ctrl.galaxyDict.Count(), 0);
    EXPECT_EQ(ctrl.constellationDict.Count(), 0);
    EXPECT_TRUE(ctrl.pointMap.empty());
    EXPECT_EQ(ctrl.lineAsset(), nullptr);

    assets->held.erase("icon1.png");
    Build();
    // Galaxy 1 loads first again and draws to 2, 3 and 6, so the sum is 3. Pairs left in pointMap
    // from the first build would count as drawn and their links would be missing.
    EXPECT_EQ(Links(1).size() + Links(2).size(), 3u) << "every link is drawn again";
    EXPECT_FALSE(ctrl.pointMap.empty());
}

}  // namespace
}  // namespace game::testing
