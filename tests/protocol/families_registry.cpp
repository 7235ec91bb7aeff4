// What the families fix about names, command ids and tag gaps, checked through
// the registry that the codec, the stubs and the Lua module share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/AnyMessage.h"
#include "protocol/Box.h"
#include "protocol/Registry.h"

namespace game::protocol {
namespace {

// Replies and notifications whose ids do not follow the request's n.
TEST(FamilyRegistry, CommandIdsOutsideTheScheme) {
    // These ids are listed one by one because they cannot be derived from a rule. For instance,
    // C2SInviteBattle is 101913 while S2CInviteBattle is 200029.
    const struct {
        int32_t id;
        const char* message;
    } cases[] = {
        {100902, "C2SExitMatchFight"},
        {100903, "S2CExitMatchFight"},
        {101071, "C2SExitBigFightRoom"},
        {201072, "S2CExitBigFightRoom"},
        {101081, "C2SRandomMap"},
        {201082, "S2CRandomMap"},
        {140014, "C2SMiniGameData"},
        {240015, "S2CMiniGameData"},
        {101913, "C2SInviteBattle"},
        {200029, "S2CInviteBattle"},
        {106079, "S2CBattleSunMonsterChange"},
        {201061, "SC2ShootBullet"},
        {140026, "C2SChangeRole"},
        {240026, "S2CSyncRoleInfo"},
        {2005, "S2CPing"},
        {1005, "C2SPing"},
        {202003, "S2CChatPing"},
        {102003, "C2SChatPing"},
        {101124, "C2SGetPlayerCache"},
        {100126, "C2SRefreshHomeOutput"},
        {200126, "S2CAllHomeOutputInfo"},
        {110002, "C2SRoomReady"},
        {201607, "S2CEnterDungeonFightRoom"},
        {420, "BM2LGDispatchMessage"},
    };
    for (const auto& c : cases) {
        const MessageInfo* info = FindMessageByCommand(c.id);
        // A missing id ends the test here, since info is read on the next line.
        ASSERT_NE(info, nullptr) << c.id;
        EXPECT_STREQ(info->name, c.message) << c.id;
    }
    // Ids that exist without a class of their own.
    for (const int32_t id : {200001, 210002, 201907, 201515}) {
        ASSERT_NE(FindCommand(id), nullptr) << id;
        EXPECT_EQ(FindMessageByCommand(id), nullptr) << id;
    }
    // Ids that a family leaves unused.
    for (const int32_t id : {201081, 240014, 102110, 102113}) EXPECT_EQ(FindCommand(id), nullptr) << id;
}

// The scripts address messages and fields by these names, misspellings included.
TEST(FamilyRegistry, WireNamesAsTheProtocolSpellsThem) {
    // Names are compared exactly, including case: ProtoPlayerFighterInfo has HpMax where
    // ProtoRoleInfo has hpMax. Correcting a spelling in the schema would break scripts that use
    // the old name, so each odd one is fixed here.
    const struct {
        const char* message;
        uint32_t tag;  // 0: the message name alone
        const char* field;
    } cases[] = {
        {"PortoPlayerLikeQueue", 0, ""},
        {"SC2ShootBullet", 0, ""},
        {"ProtoMulitRoomInfo", 0, ""},
        {"S2CBallAttckPctChange", 0, ""},
        {"ProtoGalasySkillInfo", 0, ""},
        {"S2CRoleEnergyChane", 0, ""},
        {"ProtoPlayerBallInfo", 2, "quues"},
        {"ProtoPlayerBallInfo", 5, "cirt"},
        {"S2CEnterTower", 5, "otherPlaye"},
        {"S2CEnterFight", 2, "otherPlaye"},
        {"BT2BMExitResult", 2, "RoomPlayerNum"},
        {"BM2LGEnterFight", 1, "areanType"},
        {"BM2BTCreateFightRoom", 1, "areanType"},
        {"C2SChainsawPut", 2, "SkewPOs"},
        {"S2CMonsterEndDamage", 2, "monstersrl"},
        {"S2CBallDamage", 1, "ballDamge"},
        {"SC2ShootBullet", 3, "bulletID"},
        {"ProtoFighterInvolver", 3, "shooterSRL"},
        {"S2CChoiceDegree", 2, "Degree"},
        {"ProtoPlayerDungeonInfo", 11, "degree"},
        {"ProtoFlyBullet", 1, "BulletSrl"},
        {"ProtoFlyBullet", 2, "Dir"},
        {"ProtoPlayerFighterInfo", 12, "HpMax"},
        {"ProtoRoleInfo", 5, "hpMax"},
        {"S2CEnterFightRoom", 8, "RoundOneStartTime"},
        {"S2CEvolveShip", 1, "ShipInfo"},
        {"S2CGetAllGalaxyInfo", 2, "lastEnterGalxy"},
        {"C2SChallengeEntrustChapter", 1, "chapaterId"},
        {"ProtoStarPortShopItemInfo", 4, "float"},
        {"S2CFriendApplicationArrive", 1, "friend"},
        {"ProtoMulitRoomInfo", 7, "destory"},
        // The room entries give one name different tags.
        {"S2CEnterFightRoom", 1, "state"},
        {"S2CEnterBidFightRoom", 5, "state"},
        {"S2CEnterFightRoom", 6, "round"},
        {"S2CEnterTowerFightRoom", 5, "round"},
        {"S2CEnterBidFightRoom", 3, "round"},
    };
    for (const auto& c : cases) {
        const MessageInfo* info = FindMessage(c.message);
        ASSERT_NE(info, nullptr) << c.message;
        // Zero is not a valid protobuf tag, so it can mark the rows that check only that the
        // message exists.
        if (!c.tag) continue;
        const FieldInfo* field = nullptr;
        // Fields are looked up by tag, so a field that was renamed is reported with its new name,
        // and one that moved to another tag is noticed too.
        for (const FieldInfo& f : *info)
            if (f.tag == c.tag) field = &f;
        ASSERT_NE(field, nullptr) << c.message << " tag " << c.tag;
        EXPECT_STREQ(field->name, c.field) << c.message << " tag " << c.tag;
    }
}

// A tag that a message leaves out is an unknown field: kept, and written back last.
TEST(FamilyRegistry, TagGapsAreUnknownFields) {
    // Each row names a tag that the message does not declare. If a schema later declares it, the
    // bytes are no longer unknown and the row fails.
    const struct {
        const char* message;
        uint32_t tag;
    } gaps[] = {
        {"ProtoSyncBallData", 2},
        {"ProtoResource", 2},
        {"ProtoResource", 7},
        {"S2CEnterGame", 4},
        {"ProtoPlayerInfo", 16},
        {"S2CJson", 1},
        {"TalentNodePb", 1},
        {"ProtoMatchInfo", 2},
        {"ProtoMatchInfo", 10},
        {"ProtoMatchInfo", 12},
        {"ProtoWordsInfo", 1},
        {"LG2BMMatchFight", 3},
        {"LG2BMAgreeAssist", 3},
        {"BM2BTCreateFightRoom", 3},
        {"BT2BMCreateFightRoom", 4},
        {"ProtoPlayerDungeonInfo", 9},
        {"C2SCollectAllRewards", 1},
        {"ProtoMonster", 6},
        {"S2CAttackMonster", 4},
        {"ProtoBulletFightResult", 1},
        {"ProtoDamageResult", 2},
        {"ProtoTargetDamage", 2},
        {"ProtoBattleSunMonsterInfo", 6},
        {"S2CBoxWarehouseInfo", 1},
        {"C2SOpenWarehouseBox", 1},
    };
    for (const auto& gap : gaps) {
        // Names the message and the tag in each failure, since the assertions below do not.
        SCOPED_TRACE(std::string(gap.message) + " tag " + std::to_string(gap.tag));
        const MessageInfo* info = FindMessage(gap.message);
        ASSERT_NE(info, nullptr);
        // Key (tag, varint) as a varint of its own, then the value 42.
        std::vector<uint8_t> unknown;
        // The key is the tag shifted left by three, with wire type 0 for a varint. Tag 2 gives the
        // single byte 0x10. Tag 16 gives 128, which no longer fits in seven bits and becomes 0x80
        // 0x01.
        for (uint32_t key = gap.tag << 3;; key >>= 7) {
            unknown.push_back(static_cast<uint8_t>(key >= 0x80 ? (key & 0x7F) | 0x80 : key));
            if (key < 0x80) break;
        }
        unknown.push_back(0x2A);
        // Goes through MessageInfo instead of a C++ type, so a single loop can serve all these
        // messages.
        const AnyMessage decoded = DecodeAny(*info, unknown);
        ASSERT_TRUE(decoded);
        // The extension store is reached through ExtensionBox without naming the message class.
        // The cast is unchecked, so it depends on the decoded object really being an ExtensionBox.
        const Extension* store = static_cast<const ExtensionBox*>(decoded.Get())->Get();
        ASSERT_NE(store, nullptr);
        // The store keeps the key together with the value, exactly as received.
        EXPECT_EQ(store->Bytes(), unknown);
        const std::vector<uint8_t> written = EncodeAny(decoded);
        // Must come before the next check, which steps back from the end by the size of unknown
        // and would otherwise leave the vector.
        ASSERT_GE(written.size(), unknown.size());
        // Only the tail is compared, because required fields are written even when they were
        // missing from the input, and they come before the unknown bytes.
        EXPECT_TRUE(std::equal(unknown.begin(), unknown.end(), written.end() - unknown.size()));
    }
}

}  // namespace
}  // namespace game::protocol
