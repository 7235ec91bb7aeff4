// Damage numbers: the glyph quads and atlas coordinates of a word, the lifetime of a
// word against the battle speed and its load, and the centre's disposal.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/DamageFlyWord.h"
#include "battle/view/FlyWordCtrlCenter.h"
#include "battle/view/FlyWordItemLogic.h"
#include "config/tables/CSVFlyWordConfig.h"
#include "core/pool/AsssetHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/PoolMethodNumbers.h"
#include "platform/engine/Mesh.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/hotfix/PatchRuntime.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/view/ViewFixture.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

const std::string kWordPath(FlyWordItemLogic::kPath);

// Stands in for the word prefab. The word component gets its filter and renderer handed over
// explicitly, and the animator is there for the state named by the row's AniName.
void WordTemplate(engine::GameObject& go) {
    auto* word = go.AddComponent<DamageFlyWord>();
    word->SetMeshParts(go.AddComponent<engine::MeshFilter>(), go.AddComponent<engine::MeshRenderer>());
    go.AddComponent<engine::Animator>();
}

class DamageNumbersTest : public BattleViewTest {
protected:
    void SetUp() override {
        BattleViewTest::SetUp();
        // Row 1 has a random offset, so its position can be checked only within bounds; rows 2 and
        // 3 have none and land exactly on their point. Row 3 is the one with IsAdd, which puts a
        // plus before the digits.
        Load<CSV::CSVFlyWordConfig>(
            "{ [1] = Row{ Id = 1, AniName = 'hp', Type = 1, RandomOffset = '0.5#0.25', AnimationDuration = 1000 },"
            "  [2] = Row{ Id = 2, AniName = 'shield', Type = 2, RandomOffset = '0#0', AnimationDuration = 600 },"
            "  [3] = Row{ Id = 3, AniName = 'heal', IsAdd = true, Type = 1, RandomOffset = '0#0', "
            "AnimationDuration = 600 } }");
        // The prefab must be defined before a word is shown, since showing one requests this path.
        prefabs.Define(kWordPath, WordTemplate);
        center.Init();
    }

    void TearDown() override {
        // The centre goes first, while the base fixture's pools still stand to take its words
        // back.
        center.Dispose();
        BattleViewTest::TearDown();
    }

    static engine::Mesh* MeshOf(engine::GameObject* go) { return go->GetComponent<engine::MeshFilter>()->mesh(); }

    FlyWordCtrlCenter center;
};

// The atlas is 11 columns by 3 rows: columns 0 to 9 are the digits and column 10 is the plus. Kind
// 1 reads the row starting at 2/3, kind 2 the row at 1/3, and a word with a plus the row at 0
// whatever its kind. A negative number loses its sign, so -120 draws 1, 2, 0.
TEST_F(DamageNumbersTest, AWordIsOneQuadPerGlyphCutFromTheAtlasRowOfItsKind) {
    struct Case {
        const char* what;
        int32_t num;
        int32_t type;
        bool plus;
        std::vector<int32_t> columns;  // atlas column of each glyph, left to right
        float v0;
    };
    const float third = 0.33333334f;
    const std::vector<Case> cases = {
        {"hp 1234", 1234, 1, false, {1, 2, 3, 4}, 2 * third},
        {"shield 7", 7, 2, false, {7}, third},
        {"heal 56", 56, 1, true, {10, 5, 6}, 0.0f},
        {"loss -120", -120, 1, false, {1, 2, 0}, 2 * third},
        {"zero", 0, 2, false, {0}, third},
        {"ten", 10, 1, false, {1, 0}, 2 * third},
        {"a zero between", 105, 2, false, {1, 0, 5}, third},
    };
    // One object shows all the cases in turn, so each word must also replace the quads of the one
    // before: four glyphs, then one, then three.
    engine::GameObject* go = prefabs.Instantiate(kWordPath);
    auto* word = go->GetComponent<DamageFlyWord>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        word->ShowFlyWord(c.num, c.type, c.plus);
        engine::Mesh* mesh = MeshOf(go);
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(mesh->isDynamic());
        const size_t n = c.columns.size();
        ASSERT_EQ(mesh->vertices().size(), 4 * n);
        ASSERT_EQ(mesh->triangles().size(), 6 * n);
        ASSERT_EQ(mesh->uv().size(), 4 * n);
        // A glyph is 0.75 wide and the word is centred on its origin. Four glyphs give half = 1.5,
        // so the word spans -1.5 to 1.5.
        const float half = static_cast<float>(n) * 0.375f;
        EXPECT_FLOAT_EQ(mesh->vertices()[0].x, -half);
        // The last quad starts at 4n - 4 and its second corner is the right one: for four glyphs
        // that is vertex 13.
        EXPECT_FLOAT_EQ(mesh->vertices()[4 * n - 3].x, half);
        EXPECT_FLOAT_EQ(mesh->vertices()[0].y, -0.65f);
        EXPECT_FLOAT_EQ(mesh->vertices()[2].y, 0.65f);
        for (size_t q = 0; q < n; ++q) {
            // Corner 0 of a quad holds the low edge of its atlas cell and corner 2 the opposite
            // one. The plus in column 10 runs from 10/11 to exactly 1.
            const float u0 = static_cast<float>(c.columns[q]) / 11.0f;
            EXPECT_NEAR(mesh->uv()[4 * q].x, u0, 1e-6f) << "glyph " << q;
            EXPECT_NEAR(mesh->uv()[4 * q + 2].x, u0 + 1.0f / 11.0f, 1e-6f) << "glyph " << q;
            EXPECT_NEAR(mesh->uv()[4 * q].y, c.v0, 1e-6f) << "glyph " << q;
            EXPECT_NEAR(mesh->uv()[4 * q + 2].y, c.v0 + 1.0f / 3.0f, 1e-6f) << "glyph " << q;
        }
        // The order 0, 2, 1 fixes the winding of the first triangle; swapping two indices would
        // turn the face the other way.
        EXPECT_EQ(mesh->triangles()[0], 0);
        EXPECT_EQ(mesh->triangles()[1], 2);
        EXPECT_EQ(mesh->triangles()[2], 1);
        EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->sortingOrder(), 20);
    }
}

// The two failures differ. An unknown kind still builds its quads and lacks only coordinates,
// while too many glyphs empty the mesh.
TEST_F(DamageNumbersTest, AnUnknownKindOrTooManyDigitsIsLoggedAndDrawsNoCoordinates) {
    engine::GameObject* go = prefabs.Instantiate(kWordPath);
    auto* word = go->GetComponent<DamageFlyWord>();
    word->ShowFlyWord(12, 3, false);
    EXPECT_TRUE(AnyContains(log->Errors(), "WordMeshData.GetUV输入类型不支持3"));
    // Two digits at four vertices each: the quads do not depend on the kind.
    EXPECT_EQ(MeshOf(go)->vertices().size(), 8u);
    EXPECT_TRUE(MeshOf(go)->uv().empty());
    // The limit is eight glyphs and the plus counts as one: nine digits are too many, and so are
    // eight digits with a plus.
    for (const auto& [num, plus] : {std::pair{123456789, false}, std::pair{12345678, true}}) {
        word->ShowFlyWord(num, 1, plus);
        EXPECT_TRUE(MeshOf(go)->vertices().empty()) << num;
    }
    // Eight digits without a plus are exactly at the limit: 8 x 4 = 32 vertices.
    word->ShowFlyWord(87654321, 2, false);
    EXPECT_EQ(MeshOf(go)->vertices().size(), 32u);
    // The cleared mesh gets its quads back from a word of the glyph count shown before.
    word->ShowFlyWord(123456789, 1, false);
    // The glyph count is eight before and after the cleared word. Code that rebuilds quads only
    // when the count changes would leave the mesh empty here. Eight quads need 8 x 6 = 48 indices.
    word->ShowFlyWord(12345678, 1, false);
    EXPECT_EQ(MeshOf(go)->vertices().size(), 32u);
    EXPECT_EQ(MeshOf(go)->triangles().size(), 48u);
    EXPECT_EQ(MeshOf(go)->uv().size(), 32u);
}

TEST_F(DamageNumbersTest, AWordStartsNearItsPointAndLivesItsDurationDividedByTheSpeed) {
    Battle().ChangeTimeScale(2);
    // With an object parked, the load completes inside ShowFlyWord, so the word has its object on
    // the next line.
    ParkOne(kWordPath);
    center.ShowFlyWord(1, {10.0f, 20.0f}, 120);
    ASSERT_EQ(center.FlyWordItems().size(), 1u);
    FlyWordItemLogic* item = center.FlyWordItems()[0];
    engine::GameObject* go = item->WordObject();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->parent(), center.FlyWordRoot());
    const engine::Vector3 at = go->transform()->position();
    // The bounds are the RandomOffset of row 1, 0.5 across and 0.25 up; z takes no part in the
    // offset.
    EXPECT_LE(std::abs(at.x - 10.0f), 0.5f);
    EXPECT_LE(std::abs(at.y - 20.0f), 0.25f);
    EXPECT_FLOAT_EQ(at.z, -0.2f);
    auto* animator = go->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->playingState(), "hp");
    EXPECT_EQ(animator->speed(), 2.0f);
    // 1000 ms at speed 2 leaves 500. The speed is already in the duration, so the updates below
    // pass plain milliseconds.
    EXPECT_FLOAT_EQ(item->AnimDurationTime(), 500.0f);
    // Four updates reach 480 ms, short of 500; the fifth reaches 600 and ends the word.
    for (int step = 1; step <= 4; ++step) {
        center.Update(120);
        EXPECT_EQ(center.FlyWordItems().size(), 1u) << "step " << step;
    }
    center.Update(120);
    EXPECT_TRUE(center.FlyWordItems().empty());
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>(kWordPath)->GetItemCount(), 1);

    // The same item is used again, so its elapsed time must start from zero. If the 600 ms of its
    // first life remained, the first update would end it.
    center.ShowFlyWord(1, {0.0f, 0.0f}, 7);
    ASSERT_EQ(center.FlyWordItems().size(), 1u);
    EXPECT_EQ(center.FlyWordItems()[0], item) << "the expired word, taken from its pool again";
    for (int step = 1; step <= 4; ++step) {
        center.Update(120);
        EXPECT_EQ(center.FlyWordItems().size(), 1u) << "again, step " << step;
    }
    center.Update(120);
    EXPECT_TRUE(center.FlyWordItems().empty());
}

TEST_F(DamageNumbersTest, APatchOfAWordsStepIsReachedForEveryLiveWordAtEveryUpdate) {
    // Unpatched, the centre runs the step's body itself; a patch must still see each word.
    ParkOne(kWordPath);
    ::testsupport::RunPatchCases({
        {"FlyWordItemLogic.Update", ::testsupport::MethodNumber(methods::FlyWordItemLogic::Update),
         "function(self, dt) return false end",
         [this] {
             center.ShowFlyWord(1, {0.0f, 0.0f}, 5);
             center.ShowFlyWord(2, {0.0f, 0.0f}, 6);
             // Without this check an empty list could mean that no word was ever shown, not that
             // the patch ended both.
             if (center.FlyWordItems().size() != 2u) return false;
             center.Update(120);
             // The rows last 1000 and 600 ms, so one update of 120 empties the list only if the
             // patch's false reached both words.
             return center.FlyWordItems().empty();
         }},
    });
}

// A parked word is lent in place while no patch is installed, and comes through the pools'
// request with one installed: either way the word holds that object, placed and playing,
// and its end parks the object again and leaves no handle out of its class pool.
TEST_F(DamageNumbersTest, AParkedWordArrivesTheSameLentInPlaceOrThroughTheRequest) {
    // Declared outside the loop so that it outlives the pass that loads a patch into it.
    hotfix::PatchRuntime runtime{hotfix::PatchRegistry::Instance()};
    for (const bool patched : {false, true}) {
        SCOPED_TRACE(patched ? "a patch installed" : "no patch");
        if (patched) {
            // A patch of a method the word never reaches still sends it through the request.
            const std::string chunk = "return { [" +
                                      std::to_string(::testsupport::MethodNumber(methods::FlyWordCtrlCenter::Dispose)) +
                                      "] = function(self) end }";
            // A chunk that hooked nothing would make the second pass a silent repeat of the first.
            ASSERT_EQ(runtime.Load({reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size()}, true).installed,
                      1);
        }
        engine::GameObject* parked = ParkOne(kWordPath);
        auto* pool = static_cast<BrennoAsset::ObjectPoolManager::SceneObjectPool*>(
            Pools().GetObjectPool<engine::GameObject>(kWordPath));
        // The counts are taken now and compared as differences, because the second pass starts
        // with what the first left in the pools.
        const int32_t lent = pool->LentCount();
        const int32_t idle = pool->GetItemCount();
        const BrennoAsset::ClassPool& handles = Pools().GetClassPool(typeid(BrennoAsset::AsssetHandler));
        const int32_t handlesLent = handles.LentCount();
        center.ShowFlyWord(3, {4.0f, 5.0f}, 56);
        ASSERT_EQ(center.FlyWordItems().size(), 1u);
        FlyWordItemLogic* item = center.FlyWordItems()[0];
        ASSERT_EQ(item->WordObject(), parked);
        EXPECT_EQ(parked->transform()->parent(), center.FlyWordRoot());
        // Row 3 has no random offset, so the position can be compared exactly.
        EXPECT_EQ(parked->transform()->position(), (engine::Vector3{4.0f, 5.0f, -0.2f}));
        // The plus, 5 and 6 make three glyphs, 12 vertices.
        EXPECT_EQ(MeshOf(parked)->vertices().size(), 12u);
        auto* animator = parked->GetComponent<engine::Animator>();
        EXPECT_TRUE(animator->enabled());
        EXPECT_EQ(animator->playingState(), "heal");
        EXPECT_EQ(pool->LentCount(), lent + 1);
        EXPECT_EQ(pool->GetItemCount(), idle - 1);
        // Only the request takes a handle, which waits for the word's end.
        EXPECT_EQ(handles.LentCount(), handlesLent + (patched ? 1 : 0));
        // At speed 1 this meets the 600 ms of row 3 exactly, and reaching the duration is enough
        // to end the word.
        center.Update(600);
        EXPECT_TRUE(center.FlyWordItems().empty());
        EXPECT_EQ(pool->LentCount(), lent);
        EXPECT_EQ(pool->GetItemCount(), idle);
        // A parked word has its animator off, so arrival has to switch it on again on both routes.
        EXPECT_FALSE(animator->enabled());
        EXPECT_EQ(handles.LentCount(), handlesLent);
        // The registry is shared by the whole process; a patch left in it would change the route
        // of later tests.
        hotfix::PatchRegistry::Instance().Clear();
    }
}

// With a patch of the pools' request or of the word's arrival installed, a word's load
// reaches it even when a parked object would arrive at once: each patch here does nothing,
// so the word is left without its object.
TEST_F(DamageNumbersTest, AWordsLoadReachesThePatchesOfThePoolsRequest) {
    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    // Unpatched, the parked object would arrive within ShowFlyWord and this would be false. The
    // newest word is taken with back(), since words of earlier cases may still be listed.
    const auto reached = [this] {
        ParkOne(kWordPath);
        center.ShowFlyWord(1, {0.0f, 0.0f}, 9);
        return center.FlyWordItems().back()->WordObject() == nullptr;
    };
    ::testsupport::RunPatchCases({
        {"ObjectPoolManager.SpawnGameObjectSync", number(m::ObjectPoolManager::SpawnGameObjectSync),
         "function(self, path, onLoaded) end", reached},
        {"GameObjectPool.SpawnGameObjectSync", number(m::GameObjectPool::SpawnGameObjectSync),
         "function(self, onLoaded, handler) end", reached},
        {"FlyWordItemLogic.LoadedCall", number(m::FlyWordItemLogic::LoadedCall), "function(self, go) end", reached},
    });
}

TEST_F(DamageNumbersTest, AWordStillLoadingPastItsLifetimeGoesAtTheUpdateAfterItArrives) {
    center.ShowFlyWord(2, {0.0f, 0.0f}, 50);
    // Ten updates make 1200 ms, twice the 600 of row 2, yet a word without its object is not
    // removed.
    for (int step = 0; step < 10; ++step) center.Update(120);
    ASSERT_EQ(center.FlyWordItems().size(), 1u);
    prefabs.CompleteNext(kWordPath);
    // One update of 120 ms could not use up 600, so the time spent loading must have counted.
    center.Update(120);
    EXPECT_TRUE(center.FlyWordItems().empty());
}

// Nothing is parked, so both loads are pending at Dispose. The items go back to their class pool
// at once, and the objects that arrive later must go to the object pool rather than to items that
// may already serve other words.
TEST_F(DamageNumbersTest, DisposingWhileWordsLoadSendsTheLateObjectsToThePool) {
    const int32_t parked = Parked<FlyWordItemLogic>();
    center.ShowFlyWord(1, {0.0f, 0.0f}, 1);
    center.ShowFlyWord(3, {0.0f, 0.0f}, 2);
    center.Dispose();
    EXPECT_EQ(Parked<FlyWordItemLogic>(), parked + 2);
    prefabs.CompleteAll();
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>(kWordPath)->GetItemCount(), 2);
    EXPECT_EQ(center.FlyWordRoot(), nullptr);
    // The centre forgets its root at once, but the object is looked up only after a frame has let
    // its destruction take effect.
    engine::Engine::Frame(0.02f);
    EXPECT_EQ(engine::GameObject::Find("FlyWordRoot"), nullptr);
    // TearDown disposes the centre again, so it is initialised once more first.
    center.Init();
}

}  // namespace
}  // namespace game::testing
