// The serialiser's preparation: message pools and field accessors.
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "network/ProtoBufSerializer.h"
#include "network/ProtoFactory.h"
#include "network/ProtoPools.h"
#include "protocol/messages/login.pb.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// The serializer is a singleton and the pools sit behind static functions, so each test fills them
// in SetUp and empties them in TearDown. One test calls Clear itself, so Clear has to tolerate a
// second call.
class SerializerTest : public ::testing::Test {
protected:
    void SetUp() override { serializer.Init(); }
    void TearDown() override { serializer.Clear(); }

    ProtoBufSerializer& serializer = ProtoBufSerializer::Instance();
};

TEST_F(SerializerTest, InitPoolsElevenTypesWhoseEveryGetIsANewMessage) {
    // Written out by hand instead of being asked of the factory, so a type that loses its pool
    // makes the test fail.
    const std::vector<const protocol::MessageInfo*> pooled = {&pb::ntf_battle_frame_data::Info(),
                                                              &pb::ntf_battle_frame_data::one_slot::Info(),
                                                              &pb::ntf_battle_frame_data::cmd_with_frame::Info(),
                                                              &pb::one_cmd::Info(),
                                                              &pb::ProtoFighterResult::Info(),
                                                              &pb::ProtoFlyBullet::Info(),
                                                              &pb::ProtoSrlInfo::Info(),
                                                              &pb::ProtoBulletFightResult::Info(),
                                                              &pb::ProtoDamageResult::Info(),
                                                              &pb::ProtoBuffInfo::Info(),
                                                              &pb::Dir::Info()};
    for (const protocol::MessageInfo* type : pooled) {
        const std::shared_ptr<void> a = ProtoFactory::Get(*type);
        const std::shared_ptr<void> b = ProtoFactory::Get(*type);
        // Both messages are still held while they are compared. Had the first been released, the
        // second could have got the same address and the comparison would prove nothing.
        EXPECT_TRUE(a && b && a != b) << type->name;
    }
    // A type without a pool gives null; the factory does not create a message for it.
    EXPECT_EQ(ProtoFactory::Get(pb::C2SPing::Info()), nullptr);
    EXPECT_EQ(ProtoFactory::Get<pb::Dir>()->x(), 0.0f);

    // A pool added for a type that has one already is ignored.
    ProtoFactory::AddProtoPool(pb::Dir::Info(), std::make_unique<ProtoSrlInfoPool>());
    // The pool offered above makes a different message type, so letting it replace the first would
    // hand out the wrong object for Dir.
    EXPECT_NE(ProtoFactory::Get<pb::Dir>(), nullptr);

    serializer.Clear();
    // Clear drops the model and the pools together, so code holding on to either must not use it
    // past this point.
    EXPECT_EQ(serializer.model(), nullptr);
    for (const protocol::MessageInfo* type : pooled) EXPECT_EQ(ProtoFactory::Get(*type), nullptr) << type->name;
}

TEST_F(SerializerTest, FiveAccessorsInRegistrationOrder) {
    // A fatal check, because the next lines dereference the model.
    ASSERT_NE(serializer.model(), nullptr);
    std::vector<std::string> names;
    for (const protocol::MessageInfo* type : serializer.model()->AccessorTypes()) names.push_back(type->name);
    // Order counts here, and a nested type carries the name of its outer type before the dot.
    EXPECT_THAT(names, ElementsAre("ntf_battle_frame_data", "ntf_battle_frame_data.one_slot",
                                   "ntf_battle_frame_data.cmd_with_frame", "one_cmd", "ProtoFighterResult"));
    EXPECT_EQ(serializer.model()->CustomAccessor(pb::C2SPing::Info()), nullptr);
    // The model can create a message that has neither a pool nor an accessor, whereas
    // ProtoFactory::Get returns null for this same type.
    const std::shared_ptr<void> unpooled = serializer.model()->CreateInstance(pb::C2SPing::Info());
    EXPECT_NE(unpooled, nullptr);
}

TEST_F(SerializerTest, AccessorsSetAndReadTheirFieldsByNumberAndIgnoreEverythingElse) {
    // CustomAccessor returns null for a type without an accessor, so dereferencing it directly is
    // only right for the five types checked in the test above.
    const IProtoDecorator& frames = *serializer.model()->CustomAccessor(pb::ntf_battle_frame_data::Info());
    protocol::AnyMessage frame(pb::ntf_battle_frame_data::Info());
    frames.SetValue(frame, Boxed(int32_t{120}), 1);
    frames.SetValue(frame, Boxed(int32_t{9}), 7);
    frames.SetValue(frame, Boxed(true), 8);
    pb::ntf_battle_frame_data::one_slot slot;
    slot.SetSlot(2);
    frames.SetValue(frame, Boxed(slot), 3);
    // Field 3 is a list, and setting it appends instead of replacing: two calls with the same slot
    // leave two entries.
    frames.SetValue(frame, Boxed(slot), 3);
    frames.SetValue(frame, Boxed(int32_t{5}), 2);  // a number it does not handle
    frames.SetValue(frame, Boxed(int64_t{7}), 5);  // not the field's type
    const pb::ntf_battle_frame_data& set = *frame.As<pb::ntf_battle_frame_data>();
    EXPECT_EQ(set.time(), 120);
    EXPECT_EQ(set.server_curr_frame(), 9);
    EXPECT_TRUE(set.is_check_frame());
    EXPECT_EQ(set.slot_list().size(), 2u);
    EXPECT_EQ(set.server_from_slot(), 0);
    // Comparing the encoded bytes with a message built through the ordinary setters also catches a
    // change to a field that the checks above do not look at.
    EXPECT_EQ(protocol::Encode(set), protocol::Encode([] {
                  pb::ntf_battle_frame_data expected;
                  expected.SetTime(120);
                  expected.SetServer_curr_frame(9);
                  expected.SetIs_check_frame(true);
                  expected.slot_list().resize(2);
                  expected.slot_list()[0].SetSlot(2);
                  expected.slot_list()[1].SetSlot(2);
                  return expected;
              }()));

    EXPECT_EQ(*frames.GetValue(frame, 1).Get<int32_t>(), 120);
    // A list is read as a pointer to the message's own vector, not as a copy, so it takes one
    // dereference for the box and one for the pointer.
    EXPECT_EQ((*frames.GetValue(frame, 3).Get<std::vector<pb::ntf_battle_frame_data::one_slot>*>())->size(), 2u);
    EXPECT_FALSE(frames.GetValue(frame, 8).HasValue());  // set only
    EXPECT_FALSE(frames.GetValue(frame, 2).HasValue());

    // A message of another type changes nothing and reads as nothing.
    protocol::AnyMessage other(pb::one_cmd::Info());
    // Field number 1 exists for the frame type, so only the check of the message type keeps this
    // call from having an effect.
    frames.SetValue(other, Boxed(int32_t{77}), 1);
    EXPECT_EQ(other.As<pb::one_cmd>()->cmd_id(), 0);
    EXPECT_FALSE(frames.GetValue(other, 1).HasValue());

    const IProtoDecorator& results = *serializer.model()->CustomAccessor(pb::ProtoFighterResult::Info());
    protocol::AnyMessage result(pb::ProtoFighterResult::Info());
    pb::Pos pos;
    pos.SetX(1.5f);
    results.SetValue(result, Boxed(pos), 7);
    results.SetValue(result, Boxed(pb::BulletSendType{2}), 4);
    // A submessage is set by value but read back as a pointer, while the enum in the next check is
    // read as a value of its own type.
    EXPECT_EQ((*results.GetValue(result, 7).Get<pb::Pos*>())->x(), 1.5f);
    EXPECT_EQ(*results.GetValue(result, 4).Get<pb::BulletSendType>(), pb::BulletSendType{2});
}

TEST(ProtoPoolBaseTest, ThreadsGettingAtOnceEachReceiveTheirOwnMessage) {
    OneCmdPool pool;
    // Sized in advance, so each thread writes only to elements of its own vector and needs no
    // lock. The vectors also keep the messages alive, so no address can be used twice.
    std::vector<std::shared_ptr<pb::one_cmd>> first(500), second(500);
    std::thread other([&] {
        for (auto& taken : second) taken = pool.GetTyped();
    });
    for (auto& taken : first) taken = pool.GetTyped();
    // The second vector may only be read once its thread has finished.
    other.join();
    std::set<const void*> distinct;
    for (const auto* list : {&first, &second}) {
        for (const auto& taken : *list) distinct.insert(taken.get());
    }
    // 500 messages from each thread. A message handed out twice would collapse into one entry of
    // the set and bring the count below 1000.
    EXPECT_EQ(distinct.size(), 1000u);
    pool.Dispose();
}

}  // namespace
}  // namespace game
