#pragma once

// Chapter battles for the wave, loot and skill-point tests: a real PVE field of the kit
// on the levels, rounds, spawn groups and monsters described below, the monsters it
// spawns recorded (and registered as small fakes unless a test lets the real classes
// spawn them), the logic server's requests captured and the sideways spread fixed. The
// bodies are in WaveBattleTest.cpp, compiled once.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/MonsterWaveCtrl.h"
#include "network/IPacketSender.h"
#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"
#include "tests/battle/kit/BattleKitTest.h"

namespace game {
class LogicServerProxy;
}

namespace game::battletest {

// Chapter 1: level 9 (order 1, length 50), level 10 (order 2, length 100, barrier type 4,
// 10 units a second, rounds 101 and 102) and boss level 11 (order 3, length 40), so level
// 10 runs from 50 to 150 of a chapter of 150. Level 20 of chapter 2: barrier type 1,
// length 100, round 201.
inline const char* const kWaveLevelRows =
    "{ [9] = Row{ BarrierID = 9, ChapterID = 1, OrderID = 1, Length = 50, BarrierType = 4 },"
    "  [10] = Row{ BarrierID = 10, ChapterID = 1, OrderID = 2, Length = 100, BarrierType = 4, PrefabLength = 10,"
    "    RoundID = { 101, 102 } },"
    "  [11] = Row{ BarrierID = 11, ChapterID = 1, OrderID = 3, Length = 40, BarrierType = 4, IsBoss = 1,"
    "    PrefabLength = 10, RoundID = { 101 } },"
    "  [20] = Row{ BarrierID = 20, ChapterID = 2, OrderID = 1, Length = 100, BarrierType = 1, PrefabLength = 10,"
    "    RoundID = { 201 } } }";
// Round 101 starts at 0 (respawn 0), round 102 at 5 (respawn 4), round 201 at 0. Groups:
// 1 = three monsters of scale 300 in 1000 ms on slot 1; 2 = one of scale 300 on slot 2.
inline const char* const kWaveRoundRows =
    "{ [101] = Row{ RoundID = 101, RoundNum = 1, MonAppearanceStartPos = 0, GameRespawnStartPos = 0,"
    "    MonsterGroupId = 1, LootScale = 1, LootChance = 10000 },"
    "  [102] = Row{ RoundID = 102, RoundNum = 2, MonAppearanceStartPos = 5, GameRespawnStartPos = 4,"
    "    MonsterGroupId = 2, LootScale = 1, LootChance = 10000 },"
    "  [201] = Row{ RoundID = 201, RoundNum = 1, MonsterGroupId = 2, LootScale = 1, LootChance = 10000 } }";
inline const char* const kWaveSpawnRows =
    "{ [1] = Row{ MonsterBunchID = 1, MonsterGroupId = 1, MonsterGroup = '300#3', MonEnterTime = 1000,"
    "    MonFormId = 1 },"
    "  [2] = Row{ MonsterBunchID = 2, MonsterGroupId = 2, MonsterGroup = '300#1', MonFormId = 2 } }";
// Slot 1: x 10 spread 5, 20 below the top edge, heading 0 (down the map). Slot 2: x -40
// without spread, 15 above the bottom edge, heading 90 (to the right).
inline const char* const kWaveSlotRows =
    "{ [1] = Row{ Id = 1, MonFormId = 1, MonAppearanceAxis = '10#5', MonAppearanceAxisY = '1#-20' },"
    "  [2] = Row{ Id = 2, MonFormId = 2, MonAppearanceAxis = '-40#0', MonAppearanceAxisY = '2#15',"
    "    MonBirthDirection = 90 } }";
// Scale 300: monster 400 (normal); scale 301: monster 401 (drifting).
inline const char* const kWaveScaleRows =
    "{ [300] = Row{ Id = 300, MonsterId = 400 }, [301] = Row{ Id = 301, MonsterId = 401 } }";
inline const char* const kWaveMonsterRows =
    "{ [400] = Row{ Id = 400, MonsterType = 1 }, [401] = Row{ Id = 401, MonsterType = 4 } }";

struct CapturingSender final : IPacketSender {
    void Send(int32_t code, std::span<const uint8_t> body) override {
        frames.emplace_back(code, std::vector(body.begin(), body.end()));
    }
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> frames;
};

// One monster the battle asked for.
struct SpawnedMonster {
    uint32_t srl;
    int32_t attrScaleId;
    int32_t formId;
    int32_t roundId;
    engine::Vector2 pos;
    engine::Vector2 dir;
};

// The units' fighter classes, with every monster recorded and, unless `realMonsters`,
// registered as a fake of its round.
class SpawnRecorder final : public IFighterClasses {
public:
    explicit SpawnRecorder(IFighterClasses& real) : m_Real(real) {}

    IAirShipFighter* SpawnAirShipLogic(uint32_t srl, AirShipInfo& data, EFactionType factionType,
                                       bool isFriendAid) override;
    IAirShipFighter* SpawnSubAirShipLogic(uint32_t srl, AirShipInfo& info, IAirShipFighter* mother,
                                          EFactionType factionType) override;
    IMonsterFighter* SpawnMonsterLogic(uint32_t srl, int32_t scaleId, int32_t formId, int32_t roundId,
                                       engine::Vector2 bornPos, engine::Vector2 monDir) override;
    IFighter* SpawnPlaneLogic(uint32_t srl, PlaneData* planeData, EFactionType factionType) override;
    IFighter* SpawnBulletLogic(int32_t index, BulletAttrData* bulletAttrdata, SkillAttrData* skillAttrData,
                               float separateAngle, uint32_t ownerSrl, IFighter* caster, uint32_t targetSrl,
                               const std::vector<EFighterType>& damageTargetTypes, uint32_t bulletBlackSrl,
                               int32_t delayTime, engine::Vector2 initPos, engine::Vector2 initDir) override;
    ICannonFighter* SpawnCannonLogic(CannonInitData* initData, AirShipData* airShipData, EFactionType factionType,
                                     engine::Vector2 pos, engine::Vector2 dir) override;
    IFighter* SpawnGravitySummonsLogic(int32_t id, engine::Vector2 pos, EFactionType factionType) override;
    ISuperWeaponFighter* SpawnSuperWeaponLogic(SuperWeaponInfo* data) override;
    bool HasStealthFlag(BuffComponent& buffCmp) const override;

    std::vector<SpawnedMonster> spawned;
    // What the fake monsters do, one line each (a testing::Journal).
    // What the fake monsters do, one line each (a testing::Journal).
    std::vector<std::string> journal;
    bool realMonsters = false;

private:
    IFighterClasses& m_Real;
};

class WaveBattleTest : public BattleKitTest {
protected:
    WaveBattleTest();
    ~WaveBattleTest() override;

    void SetUp() override;
    void TearDown() override;

    // Starts a chapter battle of the level with the kept mileage and opens its battle phase.
    void StartPve(int32_t dungeonId, int32_t mileAge = 0, int32_t surplusPickNum = 0);

    // A battle of the level with the waves built for it.
    void Fly(int32_t dungeonId, int32_t mileAge = 0, int32_t surplusPickNum = 0);

    // Logic steps of the waves alone.
    void WaveSteps(int steps);

    // The steps (1-based) in which a monster was spawned, of `steps` steps.
    std::vector<int> SpawnSteps(int steps);

    template <class Message>
    std::vector<Message> Sent() const {
        std::vector<Message> messages;
        for (const auto& [code, body] : sender->frames) {
            if (code == Message::Info().command) messages.push_back(protocol::Decode<Message>(body).value());
        }
        return messages;
    }

    SpawnRecorder spawns{factory.classes};
    std::shared_ptr<CapturingSender> sender = std::make_shared<CapturingSender>();
    // The logic server's proxy, sending into `sender`.
    std::unique_ptr<LogicServerProxy> proxy;
    MonsterWaveCtrl waves;
};

}  // namespace game::battletest
