/*
 * Exercises generated message classes as plain C++ objects, with no encoding involved. It builds
 * messages from the fixture and common schemas and checks their start values, who owns nested
 * messages, when the extension store comes into being, and how accessors are named when a field is
 * a C++ keyword. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "protocol/messages/codec_fixture.pb.h"
#include "protocol/messages/common.pb.h"

namespace game::pb {
namespace {

TEST(MessageClass, ConstructorSetsTheDeclaredDefaults) {
    FixtureScalars m;
    EXPECT_EQ(m.optInt(), 0);
    EXPECT_EQ(m.minusOne(), -1);
    EXPECT_TRUE(m.yes());
    EXPECT_EQ(m.minusOneFloat(), -1.0f);
    EXPECT_EQ(m.optText(), "");
    // Required text and bytes start with no value, which differs from an empty string, while a
    // required enum starts at its zero member.
    EXPECT_FALSE(m.reqText().has_value());
    EXPECT_FALSE(m.reqBytes().has_value());
    EXPECT_EQ(m.reqKind(), FixtureKind::KIND_ZERO);

    FixtureLists lists;
    EXPECT_TRUE(lists.ints().empty());
    EXPECT_EQ(lists.single(), nullptr);
    EXPECT_EQ(lists.needed(), nullptr);
}

TEST(MessageClass, MessageFieldsAreOwnedAndCopiedDeeply) {
    FixtureLists original;
    original.MutableSingle().SetKey(1);
    original.pairs().emplace_back().SetKey(2);

    // The copy must have its own nested objects: the writes of 10 and 20 below may not reach the 1
    // and 2 held by original.
    FixtureLists copy = original;
    copy.single()->SetKey(10);
    copy.pairs()[0].SetKey(20);
    EXPECT_EQ(original.single()->key(), 1);
    EXPECT_EQ(original.pairs()[0].key(), 2);

    original.ClearSingle();
    EXPECT_EQ(original.single(), nullptr);
    FixturePair pair;
    pair.SetValue(5);
    original.SetNeeded(pair);
    EXPECT_EQ(original.needed()->value(), 5);
}

TEST(MessageClass, ExtensionStoreIsMadeOnlyWhenAsked) {
    Pos pos;
    EXPECT_EQ(pos.GetExtensionObject(false), nullptr);
    protocol::Extension* store = pos.GetExtensionObject(true);
    ASSERT_NE(store, nullptr);
    // Asking with false returns the store made before, so the pointer stays the same.
    EXPECT_EQ(pos.GetExtensionObject(false), store);
    EXPECT_TRUE(store->Bytes().empty());
}

TEST(MessageClass, KeywordFieldsNestedTypesAndClientFields) {
    FixtureOuter m;
    m.SetFriend(3);
    m.SetFloat(1.5f);
    m.SetKind(FixtureOuter::Kind::FANCY);
    m.MutableInner().SetDepth(2);
    m.SetIndex(1000);
    // friend and float are C++ keywords, so their getters carry a trailing underscore while the
    // setters need none.
    EXPECT_EQ(m.friend_(), 3);
    EXPECT_EQ(m.float_(), 1.5f);
    EXPECT_EQ(m.kind(), FixtureOuter_Kind::FANCY);
    EXPECT_EQ(m.inner()->depth(), 2);
    EXPECT_EQ(m.Index(), 1000);
    EXPECT_STREQ(FixtureOuter::Inner::Info().name, "FixtureOuter.Inner");
}

}  // namespace
}  // namespace game::pb
