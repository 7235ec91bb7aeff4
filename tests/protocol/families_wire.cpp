// Exact encodings and decoded defaults that the message families pin down:
// required zeros written, declared defaults left out, -1 and true defaults,
// gaps between tags, nested entry messages and opaque bytes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/Codec.h"
#include "protocol/messages/arena.pb.h"
#include "protocol/messages/bag.pb.h"
#include "protocol/messages/ball_queue.pb.h"
#include "protocol/messages/big_fight.pb.h"
#include "protocol/messages/bonus.pb.h"
#include "protocol/messages/chat_room.pb.h"
#include "protocol/messages/common.pb.h"
#include "protocol/messages/compare_records.pb.h"
#include "protocol/messages/double_challenge.pb.h"
#include "protocol/messages/fight_ball.pb.h"
#include "protocol/messages/fight_monster.pb.h"
#include "protocol/messages/fight_role.pb.h"
#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/fight_state.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/galaxy_fleet.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"
#include "protocol/messages/gens.pb.h"
#include "protocol/messages/gens_activity.pb.h"
#include "protocol/messages/gens_galaxy.pb.h"
#include "protocol/messages/login.pb.h"
#include "protocol/messages/match_records.pb.h"
#include "protocol/messages/profile.pb.h"
#include "protocol/messages/role.pb.h"
#include "protocol/messages/s2s_friend.pb.h"
#include "protocol/messages/s2s_galaxy.pb.h"
#include "protocol/messages/shared_records.pb.h"
#include "protocol/messages/social.pb.h"
#include "protocol/messages/task.pb.h"

namespace game::pb {
namespace {

using protocol::Decode;
using protocol::Encode;
using Bytes = std::vector<uint8_t>;

// The view does not own the bytes, so they must outlive its use. A temporary passed in, as in many
// calls below, lives until the end of the whole expression, which is long enough for Decode to
// finish.
protocol::ByteView View(const Bytes& bytes) { return {bytes.data(), bytes.size()}; }

// Widths that differ between look-alike fields of different messages.
template <class Value, class Expected>
constexpr bool kIs = std::is_same_v<std::remove_cvref_t<Value>, Expected>;
// int32 and int64 are both varints on the wire, so small values look the same and the byte tests
// cannot tell them apart. The compiler checks the width here instead. Inside decltype nothing is
// run, so no message is really built.
static_assert(kIs<decltype(ProtoOperatePlayer().opHeadFrameId()), int64_t>);
static_assert(kIs<decltype(ProtoChatPlayer().headFrameId()), int32_t>);
static_assert(kIs<decltype(MonsterPosition().monsterSrl()), int64_t>);
static_assert(kIs<decltype(ProtoMonsterUseSkill().monsterSrl()), int64_t>);
static_assert(kIs<decltype(ProtoMonster().monsterSrl()), int32_t>);
static_assert(kIs<decltype(S2CSkillCallAttackMonster().callSrl()), int64_t>);
static_assert(kIs<decltype(ProtoSkillCallInfo().callSrl()), int32_t>);
// The same name may be a list in one message and a single number in another, so the whole
// container type is compared.
static_assert(kIs<decltype(S2CFlyBulletDisapper().BulletSrl()), std::vector<int64_t>>);
static_assert(kIs<decltype(ProtoFlyBulletDamageInfo().bulletSrl()), int32_t>);
static_assert(kIs<decltype(ProtoFightCallBall().isBan()), int32_t>);
static_assert(kIs<decltype(ProtoInventoryItem().itemSrl()), int64_t>);
static_assert(kIs<decltype(ProtoPrivilegeData().validTime()), int32_t>);
static_assert(kIs<decltype(HeadIconOrFrameInfo().validTime()), int64_t>);
static_assert(kIs<decltype(GensInfo().exp()), int32_t>);
static_assert(kIs<decltype(S2CGensLevelUp().gensExp()), int64_t>);
static_assert(kIs<decltype(ProtoPlayerInfo().playerExp()), int32_t>);
static_assert(kIs<decltype(S2CExpChange().exp()), int64_t>);
// One token is a number and the other is text. The std::optional shows that the text can be unset,
// which is different from being empty.
static_assert(kIs<decltype(C2SEnterGame().token()), int64_t>);
static_assert(kIs<decltype(C2SAuthBalance().token()), std::optional<std::string>>);
static_assert(kIs<decltype(S2CUseBattleItem().enemyRoomPlayerSrl()), std::vector<int32_t>>);
static_assert(kIs<decltype(S2CBarrierMonsterChange().enemyRoomPlayerSrl()), int32_t>);
static_assert(kIs<decltype(S2CMonsterMoveEnd().endTime()), std::string>);
// These two differ on the wire as well: a float takes four bytes and a double takes eight.
static_assert(kIs<decltype(GameResultInfo().probability()), float>);
static_assert(kIs<decltype(ProtoMatchInfo().extraCrit()), double>);

// One row of the table below. The std::function hides the message type, so rows for different
// messages fit in one vector.
struct EncodingCase {
    const char* what;
    std::function<Bytes()> encode;
    Bytes expected;
};

template <class T>
std::function<Bytes()> Built(std::function<void(T&)> fill) {
    // T cannot be deduced from a lambda, so callers name it. The returned function starts from a
    // freshly constructed message, which means that a row with an empty fill shows what the
    // constructor values alone encode to. fill is captured by value because the row outlives this
    // call.
    return [fill] {
        T message;
        fill(message);
        return Encode(message);
    };
}

TEST(FamilyWire, ExactEncodings) {
    // Each key byte is tag * 8 + wire type, where the types used here are 0 for a varint, 1 for
    // eight bytes and 2 for a length followed by data. So 0x08 is tag 1 as a varint, 0x12 is tag 2
    // with a length, and 0x39 is tag 7 with eight bytes. In the ProtoMatchInfo row, 1.5 is
    // 0x3FF8000000000000, stored lowest byte first, hence the final 0xF8, 0x3F.
    const std::vector<EncodingCase> cases = {
        {"C2SPing writes its required code 0", Built<C2SPing>([](C2SPing&) {}), {0x08, 0x00}},
        {"C2SChatPing has no body", Built<C2SChatPing>([](C2SChatPing&) {}), {}},
        {"S2CCritPush 0.0 is eight zero bytes",
         Built<S2CCritPush>([](S2CCritPush& m) { m.SetCrit(0.0); }),
         {0x09, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"S2CAllBallUp false is still written", Built<S2CAllBallUp>([](S2CAllBallUp&) {}), {0x08, 0x00}},
        {"ProtoBall oldLevel 0 is left out",
         Built<ProtoBall>([](ProtoBall& m) { m.SetBallId(3); }),
         {0x08, 0x03, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00}},
        {"S2CBigUseSkill -1 is the default",
         Built<S2CBigUseSkill>([](S2CBigUseSkill& m) { m.SetSkillCdEndTime(-1); }),
         {}},
        {"S2CEnterBigFightRoom writes only its required time",
         Built<S2CEnterBigFightRoom>([](S2CEnterBigFightRoom&) {}),
         {0x20, 0x00}},
        {"C2SChatMessage on channel 0 with type 0 carries only the text",
         Built<C2SChatMessage>([](C2SChatMessage& m) { m.SetMessage("hi"); }),
         {0x0A, 0x02, 'h', 'i'}},
        {"S2CJoinChatRoom writes errorCode 0", Built<S2CJoinChatRoom>([](S2CJoinChatRoom&) {}), {0x08, 0x00}},
        {"C2SFriendBattleResult writes friendId 0",
         Built<C2SFriendBattleResult>([](C2SFriendBattleResult& m) { m.SetSuccess(true); }),
         {0x08, 0x01, 0x10, 0x00}},
        {"C2SGiveFriendGift to all leaves out friendId 0",
         Built<C2SGiveFriendGift>([](C2SGiveFriendGift& m) { m.SetAllFriend(true); }),
         {0x08, 0x01}},
        {"LG2BMGiveFriendGift to all writes field 1 only",
         Built<LG2BMGiveFriendGift>([](LG2BMGiveFriendGift& m) { m.SetAllFriend(true); }),
         {0x08, 0x01}},
        {"C2SNotifyDoubleChallengeResult alone writes no team and no damagePercent",
         Built<C2SNotifyDoubleChallengeResult>([](C2SNotifyDoubleChallengeResult& m) {
             // Just these two are set, so any further bytes would come from a field that should
             // have been left out.
             m.SetResult(1);
             m.SetChapterId(5);
         }),
         {0x08, 0x01, 0x10, 0x05}},
        {"ProtoMulitRoomInfo type 0 writes tag 6",
         Built<ProtoMulitRoomInfo>([](ProtoMulitRoomInfo&) {}),
         {0x08, 0x00, 0x20, 0x00, 0x30, 0x00, 0x38, 0x00}},
        {"ProtoMulitRoomInfo of the double challenge",
         Built<ProtoMulitRoomInfo>([](ProtoMulitRoomInfo& m) { m.SetType(RoomType::DOUBLE_CHALLENGE_TYPE); }),
         {0x08, 0x00, 0x20, 0x00, 0x30, 0x01, 0x38, 0x00}},
        {"GensJoinCondition at zero is empty", Built<GensJoinCondition>([](GensJoinCondition&) {}), {}},
        {"S2CRefreshMemberInfo with empty lists is empty",
         Built<S2CRefreshMemberInfo>([](S2CRefreshMemberInfo&) {}),
         {}},
        {"C2SHandleJoin lists its ids unpacked, in order",
         Built<C2SHandleJoin>([](C2SHandleJoin& m) {
             // The order 3, 1, 2 shows that the list is not sorted. Each id repeats the key 0x08;
             // a packed list would instead start with 0x0A and a length. The closing 0x10, 0x00 is
             // the next field, written although it is zero.
             m.playerId() = {3, 1, 2};
         }),
         {0x08, 0x03, 0x08, 0x01, 0x08, 0x02, 0x10, 0x00}},
        {"C2SGensPortChangeSetting writes each open type as its own field 4",
         Built<C2SGensPortChangeSetting>([](C2SGensPortChangeSetting& m) {
             m.SetGensPortSrlId(1);
             m.SetSelfPricePer(2);
             m.SetOtherPricePer(3);
             // Gives 0x20, 0x04, 0x20, 0x01: the key of tag 4 comes back for each entry, in the
             // order of the list.
             m.openTypes() = {4, 1};
         }),
         {0x08, 0x01, 0x10, 0x02, 0x18, 0x03, 0x20, 0x04, 0x20, 0x01}},
        {"ProtoInteractInfo writes an empty wordsInfos",
         Built<ProtoInteractInfo>([](ProtoInteractInfo& m) { m.MutableWordsInfos(); }),
         {0x12, 0x00}},
        {"ProtoMatchInfo writes extraCrit as eight bytes",
         Built<ProtoMatchInfo>([](ProtoMatchInfo& m) { m.SetExtraCrit(1.5); }),
         {0x08, 0x00, 0x20, 0x00, 0x39, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {"BM2BTEnterGalaxyRoom with its constructor values writes playerInfo alone",
         Built<BM2BTEnterGalaxyRoom>([](BM2BTEnterGalaxyRoom& m) { m.MutablePlayerInfo(); }),
         {0x12, 0x00}},
        {"BM2LGDispatchMessage with cmd 0 and an empty body",
         Built<BM2LGDispatchMessage>([](BM2LGDispatchMessage& m) { m.SetBody(std::string()); }),
         {0x08, 0x00, 0x12, 0x00}},
        {"C2SEnterFightRoom of a galaxy entry leaves out both flags",
         Built<C2SEnterFightRoom>([](C2SEnterFightRoom& m) {
             // The flags are not touched, so they still hold their defaults and must not appear in
             // the bytes.
             m.SetRoomId(7);
             m.SetToken("t");
         }),
         {0x08, 0x07, 0x12, 0x01, 't'}},
        {"S2CAttackMonster writes tags 1, 2, 3 and 7",
         Built<S2CAttackMonster>([](S2CAttackMonster& m) {
             m.SetIsMe(false);
             // The entry is left at its start values but still takes up space: 0x12, 0x02 opens
             // tag 2 with two bytes, and 0x20, 0x00 inside it is the entry's own tag 4.
             m.result().emplace_back();
             m.SetRoomPlayerSrl(9);
         }),
         {0x08, 0x00, 0x12, 0x02, 0x20, 0x00, 0x18, 0x09, 0x38, 0x00}},
        {"ProtoBattleSunMonsterInfo writes tags 11 and 12 after tag 5",
         Built<ProtoBattleSunMonsterInfo>([](ProtoBattleSunMonsterInfo& m) {
             // The values 1 to 6 are all different, so swapped tags would show. The keys are 0x08,
             // 0x18, 0x20, 0x28, 0x58 and 0x60, that is tags 1, 3, 4, 5, 11 and 12.
             m.SetMonsterId(1);
             m.SetSrlId(2);
             m.SetBossHp(3);
             m.SetShield(4);
             m.SetMaxHp(5);
             m.SetMaxShield(6);
         }),
         {0x08, 0x01, 0x18, 0x02, 0x20, 0x03, 0x28, 0x04, 0x58, 0x05, 0x60, 0x06}},
        {"C2SCallBall with ballId 0 is empty", Built<C2SCallBall>([](C2SCallBall&) {}), {}},
        {"C2SCallBall read with an explicit ballId 0 writes nothing back",
         [] {
             // The message does not remember that the zero was present in the input. Reading 0x08,
             // 0x00 therefore gives the same object as reading nothing, and it encodes to nothing.
             return Encode(*Decode<C2SCallBall>(View(Bytes{0x08, 0x00})));
         },
         {}},
        {"S2CPutBall writes isSuccess only when false",
         Built<S2CPutBall>([](S2CPutBall& m) { m.SetIsSuccess(false); }),
         {0x18, 0x00}},
        {"C2SChangeSex writes the member's number",
         Built<C2SChangeSex>([](C2SChangeSex& m) { m.SetSex(C2SChangeSex::Sex::Girl); }),
         {0x08, 0x02}},
        {"S2CChangeSex writes the same bytes", Built<S2CChangeSex>([](S2CChangeSex& m) { m.SetSex(2); }), {0x08, 0x02}},
        {"ProtoFighterInfo without leader or followers writes neither",
         Built<ProtoFighterInfo>([](ProtoFighterInfo&) {}),
         {0x18, 0x00, 0x20, 0x00}},
        {"C2SJson carries its text under tag 1", Built<C2SJson>([](C2SJson& m) { m.SetJson("x"); }), {0x0A, 0x01, 'x'}},
        {"S2CJson carries its text under tag 2", Built<S2CJson>([](S2CJson& m) { m.SetJson("x"); }), {0x12, 0x01, 'x'}},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the text in what tells which row
    // failed.
    for (const EncodingCase& c : cases) EXPECT_EQ(c.encode(), c.expected) << c.what;
}

TEST(FamilyWire, DeclaredDefaultsOfAnEmptyBody) {
    // With no bytes to read, each message keeps the values that its constructor set, so this
    // checks the defaults as the decoder delivers them.
    const Bytes empty;
    const auto monster = Decode<ProtoMonster>(View(empty));
    ASSERT_TRUE(monster);
    // A missing hp or speed must be distinguishable from a real zero, so it reads as -1.
    EXPECT_EQ(monster->hp(), -1);
    EXPECT_EQ(monster->speed(), -1.0f);
    EXPECT_EQ(monster->walk(), -1.0f);
    // The similar barrier monster has no such default and reads 0.
    EXPECT_EQ(Decode<ProtoBarrierMonster>(View(empty))->hp(), 0);

    // The same field in three messages, each with its own declaration in the schema, so the -1 has
    // to be checked for each one.
    EXPECT_EQ(Decode<S2CEnterBigFightRoom>(View(empty))->skillCdEndTime(), -1);
    EXPECT_EQ(Decode<S2CRevive>(View(empty))->skillCdEndTime(), -1);
    EXPECT_EQ(Decode<S2CBigUseSkill>(View(empty))->skillCdEndTime(), -1);

    const auto call = Decode<S2CCallBall>(View(empty));
    // These flags default to true, so a sender leaves them out when they are true and the reader
    // has to fill them in.
    EXPECT_TRUE(call->isMe());
    EXPECT_EQ(call->roomPlayerSrl(), 0);
    EXPECT_TRUE(Decode<S2CRefreshMonster>(View(empty))->isMe());
    EXPECT_TRUE(Decode<S2CRoomChoiceQueue>(View(empty))->isMe());
    EXPECT_TRUE(Decode<S2CPutBall>(View(empty))->isSuccess());
    EXPECT_TRUE(Decode<S2CPutBidBall>(View(empty))->isSuccess());

    // endTime is text here despite its name, so its default is empty rather than 0.
    EXPECT_EQ(Decode<S2CMonsterMoveEnd>(View(empty))->endTime(), "");
    EXPECT_EQ(Decode<S2CJson>(View(empty))->json(), "");
    EXPECT_EQ(Decode<C2SJson>(View(empty))->json(), "");

    // An enum that is missing from the body gets a named member, not an unset state.
    EXPECT_EQ(Decode<ProtoDamageResult>(View(empty))->damageType(), DamageType::Normal);
    EXPECT_EQ(Decode<S2CJJCFight>(View(empty))->playerId(), "");
    EXPECT_EQ(Decode<S2CUpgradeRole>(View(empty))->skillId(), 0);
    EXPECT_EQ(Decode<S2CGetGensBossInfo>(View(empty))->bossMaxHp(), 0);
    const auto invite = Decode<S2CGetInviteInfo>(View(empty));
    EXPECT_EQ(invite->code(), "");
    EXPECT_EQ(invite->expireTime(), 0);
    // Missing text and numbers get plain values, but a missing message is a null pointer, so
    // callers have to check it before use.
    EXPECT_EQ(invite->inviteMe(), nullptr);
    const auto invited = Decode<ProtoInvitePlayerInfo>(View(empty));
    EXPECT_EQ(invited->gensName(), "");
    EXPECT_EQ(invited->gensId(), 0);

    const auto openGens = Decode<S2COpenGens>(View(empty));
    // The null pointer tells an absent message from one that is present with start values.
    EXPECT_EQ(openGens->selfGens(), nullptr);
    EXPECT_EQ(openGens->selfPosition(), 0);
    EXPECT_EQ(Decode<S2CEnterGame>(View(empty))->player(), nullptr);
    const auto detail = Decode<S2CGetPlayerDetail>(View(empty));
    EXPECT_EQ(detail->shipList(), nullptr);
    EXPECT_EQ(detail->planeInfo(), nullptr);
    EXPECT_EQ(Decode<S2COperateBlack>(View(empty))->playerInfo(), nullptr);
}

TEST(FamilyWire, RequiredFieldsMissingFromTheBodyKeepTheirStartValues) {
    // playerId 9 only: the other required numbers read 0, the required text stays unset.
    const auto player = Decode<ProtoPlayerInfo>(View(Bytes{0x08, 0x09}));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->playerId(), 9);
    EXPECT_EQ(player->towerCellId(), 0);
    // Text is the case where a missing required field can be noticed, since the optional stays
    // empty. A missing number looks the same as a sent 0.
    EXPECT_FALSE(player->playerName().has_value());
}

TEST(FamilyWire, RefreshFightRoomDataCarriesAWholeEndlessRoomEntry) {
    // The entry is filled down to the balls called by a fighter, so the values below pass through
    // several nested messages, each with its own length prefix.
    S2CEnterEndlessFightRoom entry;
    entry.SetDungeonId(42);
    entry.SetIsEnterCell(true);
    ProtoPlayerFighterInfo& fighter = entry.fighters().emplace_back();
    fighter.SetPlayerId(77);
    fighter.SetPlayerName("p");
    // MutableBall makes the ball if there is none yet, and the new call is then appended to the
    // list inside it.
    fighter.MutableBall().calls().emplace_back().SetBallSrl(5);
    entry.MutableRound().SetRound(3);

    S2CRefreshFightRoomData refresh;
    // The complete room entry becomes one field of another message.
    refresh.SetEndless(entry);
    const Bytes bytes = Encode(refresh);
    const auto decoded = Decode<S2CRefreshFightRoomData>(View(bytes));
    ASSERT_TRUE(decoded);
    ASSERT_NE(decoded->endless(), nullptr);
    const S2CEnterEndlessFightRoom& room = *decoded->endless();
    EXPECT_EQ(room.dungeonId(), 42);
    EXPECT_TRUE(room.isEnterCell());
    ASSERT_EQ(room.fighters().size(), 1u);
    EXPECT_EQ(room.fighters()[0].playerId(), 77);
    // Checked before the next line follows the pointer, and fatal so that a missing ball ends the
    // test instead of crashing it.
    ASSERT_NE(room.fighters()[0].ball(), nullptr);
    ASSERT_EQ(room.fighters()[0].ball()->calls().size(), 1u);
    EXPECT_EQ(room.fighters()[0].ball()->calls()[0].ballSrl(), 5);
    ASSERT_NE(room.round(), nullptr);
    EXPECT_EQ(room.round()->round(), 3);
    // Covers the fields that are not compared one by one above: a value lost or changed in
    // decoding would alter the bytes.
    EXPECT_EQ(Encode(*decoded), bytes);

    // Without an entry in the body the pointer is null, so a refresh for another kind of room can
    // be told apart.
    EXPECT_EQ(Decode<S2CRefreshFightRoomData>(View(Bytes{}))->endless(), nullptr);
}

TEST(FamilyWire, DispatchBodyStaysOpaque) {
    // The body holds another message's bytes; the outer decode keeps them as they are.
    const Bytes inner = {0x08, 0x96, 0x01, 0x12, 0x03, 'a', 'b', 'c'};
    BM2LGDispatchMessage dispatch;
    dispatch.SetCmd(200031);
    // The body is a std::string used as a byte container, built from iterators so that its length
    // does not depend on the content.
    dispatch.SetBody(std::string(inner.begin(), inner.end()));
    dispatch.playerIds() = {1, 2};
    // The encoded bytes are a temporary that is gone after this statement, so the checks below
    // need a message that holds its own copy of the body.
    const auto decoded = Decode<BM2LGDispatchMessage>(View(Encode(dispatch)));
    // Checks both the decode and the presence of body, since the next line dereferences the two.
    ASSERT_TRUE(decoded && decoded->body());
    EXPECT_EQ(*decoded->body(), std::string(inner.begin(), inner.end()));
    EXPECT_EQ(decoded->playerIds(), (std::vector<int64_t>{1, 2}));
}

TEST(FamilyWire, UnknownFieldsOfAnEntryReplySurviveAReEncode) {
    // bags (tag 2), an undeclared tag 4, chapterInfos (tag 7).
    const Bytes received = {0x12, 0x02, 0x08, 0x00, 0x22, 0x02, 0x08, 0x01, 0x3A,
                            0x08, 0x08, 0x01, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00};
    const auto entry = Decode<S2CEnterGame>(View(received));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->bags().size(), 1u);
    EXPECT_EQ(entry->chapterInfos().size(), 1u);
    // The declared tags 2 and 7 come first, and the unknown tag 4 moves from the middle to the end
    // with its content unchanged. The bytes therefore differ in order from what was received,
    // although nothing is lost.
    const Bytes reencoded = {0x12, 0x02, 0x08, 0x00, 0x3A, 0x08, 0x08, 0x01, 0x10,
                             0x00, 0x18, 0x00, 0x20, 0x00, 0x22, 0x02, 0x08, 0x01};
    EXPECT_EQ(Encode(*entry), reencoded);
}

TEST(FamilyWire, TalentNodeKeepsAnUnknownTagOneInItsExtensionStore) {
    // Tag 1 is not declared for this message, so 0x08, 0x07 is unknown even though it comes first.
    // nodeId starts at tag 2, and a reader that counted from 1 would take the 7 for it.
    const auto node = Decode<TalentNodePb>(View(Bytes{0x08, 0x07, 0x10, 0x02, 0x18, 0x03, 0x20, 0x04}));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->nodeId(), 2);
    EXPECT_EQ(node->lev(), 3);
    EXPECT_EQ(node->successRate(), 4);
    // node is const, so the store is asked for on a mutable copy. Finding it there also shows that
    // copying a message takes its unknown bytes along.
    auto copy = *node;
    const protocol::Extension* store = copy.GetExtensionObject(false);
    // Asking with false does not make a store, so a store found here must come from decoding.
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Bytes(), (Bytes{0x08, 0x07}));
    // The unknown pair was first in the input and is written last, after the declared fields in
    // tag order.
    EXPECT_EQ(Encode(*node), (Bytes{0x10, 0x02, 0x18, 0x03, 0x20, 0x04, 0x08, 0x07}));
}

}  // namespace
}  // namespace game::pb
