/*
 * Checks which engine::Delegate objects compare equal, which of them offer a direct call and what
 * names they report. Hud is the usual target, and its handlers change total or seen by different
 * amounts, so a sum tells which of them ran. Delegates from the macros, BindDelegate, lambdas and
 * tokens are compared with one another, because a handler bound in one form may have to be found
 * again through another.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Delegate.h"

namespace game {
namespace {

struct Hud {
    int total = 0;
    void OnRound(int value) { total += value; }
    void OnOther(int value) { total -= value; }
    void OnConst(int value) const { seen = value; }
    void OnNoexcept(int value) noexcept { total += 10 * value; }
    // The increment must land in the caller's variable; a call that passed a copy would leave
    // count at 0.
    void OnCounted(int& value) { ++value; }
    static void OnStatic(int) {}
    mutable int seen = 0;
};

void FreeHandler(int) {}

TEST(DelegateTest, IdentityIsTargetAndFunction) {
    Hud a;
    Hud b;
    auto aRound = ENGINE_DELEGATE(&a, &Hud::OnRound);
    EXPECT_EQ(aRound, ENGINE_DELEGATE(&a, &Hud::OnRound));
    EXPECT_FALSE(aRound == ENGINE_DELEGATE(&b, &Hud::OnRound));
    EXPECT_FALSE(aRound == ENGINE_DELEGATE(&a, &Hud::OnOther));
    // Equal keys must hash alike, or a hashed table could not find a handler by a delegate built a
    // second time.
    EXPECT_EQ(std::hash<engine::DelegateKey>{}(aRound.Key()),
              std::hash<engine::DelegateKey>{}(ENGINE_DELEGATE(&a, &Hud::OnRound).Key()));
    EXPECT_EQ(ENGINE_DELEGATE_FN(&Hud::OnStatic), ENGINE_DELEGATE_FN(&Hud::OnStatic));
    EXPECT_FALSE(ENGINE_DELEGATE_FN(&Hud::OnStatic) == ENGINE_DELEGATE_FN(&FreeHandler));

    // A lambda's identity goes with copies of its delegate, not with its text, so whoever wants to
    // find it again has to keep the delegate.
    engine::Delegate<void(int)> lambda = [&a](int v) { a.OnRound(v); };
    auto copy = lambda;
    EXPECT_EQ(copy, lambda);
    EXPECT_FALSE(lambda == engine::Delegate<void(int)>([&a](int v) { a.OnRound(v); }));

    // Target and token number decide equality here: the lambdas of t1 and t1again have different
    // types, yet the two are equal.
    auto t1 = engine::Delegate<void(int)>::WithToken(&a, 1, [](int) {}, {"Hud", "One"});
    auto t1again = engine::Delegate<void(int)>::WithToken(&a, 1, [](int) {}, {"Hud", "One"});
    auto t2 = engine::Delegate<void(int)>::WithToken(&a, 2, [](int) {}, {"Hud", "Two"});
    EXPECT_EQ(t1, t1again);
    EXPECT_FALSE(t1 == t2);

    aRound(3);
    copy(4);
    EXPECT_EQ(a.total, 7);
}

TEST(DelegateTest, MembersNamedAtCompileTimeKeepTheRunTimeIdentityAndCallDirectly) {
    Hud hud;
    const Hud& constHud = hud;
    auto round = ENGINE_DELEGATE(&hud, &Hud::OnRound);
    EXPECT_EQ(round, engine::BindDelegate(&hud, &Hud::OnRound, "&Hud::OnRound"));
    EXPECT_EQ(ENGINE_DELEGATE(&constHud, &Hud::OnConst),
              engine::BindDelegate(&constHud, &Hud::OnConst, "&Hud::OnConst"));
    EXPECT_EQ(ENGINE_DELEGATE(&hud, &Hud::OnNoexcept), ENGINE_DELEGATE(&hud, &Hud::OnNoexcept));

    // Stops the test on null, because the lines below call through this pointer.
    ASSERT_NE(round.DirectCall(), nullptr);
    EXPECT_EQ(round.DirectTarget(), &hud);
    round.DirectCall()(round.DirectTarget(), 2);
    auto noexceptForm = ENGINE_DELEGATE(&hud, &Hud::OnNoexcept);
    noexceptForm.DirectCall()(noexceptForm.DirectTarget(), 1);
    auto constForm = ENGINE_DELEGATE(&constHud, &Hud::OnConst);
    constForm.DirectCall()(constForm.DirectTarget(), 5);
    // OnRound added 2 and OnNoexcept 10 * 1, which makes 12; OnConst left total alone.
    EXPECT_EQ(hud.total, 12);
    EXPECT_EQ(hud.seen, 5);

    // No direct form where the arguments cannot go by constant reference, nor for other callables.
    int count = 0;
    auto counted = ENGINE_DELEGATE(&hud, &Hud::OnCounted);
    EXPECT_EQ(counted.DirectCall(), nullptr);
    counted(count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(engine::Delegate<void(int)>([](int) {}).DirectCall(), nullptr);
    EXPECT_EQ(ENGINE_DELEGATE_FN(&FreeHandler).DirectCall(), nullptr);
    // This delegate equals round, which has a direct call, so equality does not tell whether
    // DirectCall is null.
    EXPECT_EQ(engine::BindDelegate(&hud, &Hud::OnRound, "&Hud::OnRound").DirectCall(), nullptr);
}

TEST(DelegateTest, ATokenWithAPlainFunctionCallsItDirectlyUnderTheTokensIdentity) {
    Hud hud;
    // The target arrives as a pointer to const; casting that away is allowed because hud itself is
    // not const.
    auto add = [](const void* target, const int& value) {
        static_cast<Hud*>(const_cast<void*>(target))->OnRound(value);
    };
    auto direct = engine::Delegate<void(int)>::WithTokenFunction(&hud, 1, add, {"Hud", "Add"});
    // Body and names differ, yet the two are equal: neither is part of the identity.
    EXPECT_EQ(direct, engine::Delegate<void(int)>::WithToken(&hud, 1, [](int) {}, {"Hud", "One"}));
    EXPECT_FALSE(direct == engine::Delegate<void(int)>::WithToken(&hud, 2, [](int) {}, {"Hud", "Two"}));
    // The same owner and token under another signature is another handler.
    EXPECT_FALSE(direct.Key() == engine::Delegate<void(float)>::WithToken(&hud, 1, [](float) {}, {}).Key());
    EXPECT_EQ(direct.Name(), "Hud.Add");

    // Unary plus turns the captureless lambda into the plain function pointer it is compared with.
    ASSERT_EQ(direct.DirectCall(), +add);
    EXPECT_EQ(direct.DirectTarget(), &hud);
    direct(2);
    direct.DirectCall()(direct.DirectTarget(), 3);
    EXPECT_EQ(hud.total, 5);
}

TEST(DelegateTest, NamesComeFromTheBindingExpression) {
    Hud hud;
    auto member = ENGINE_DELEGATE(&hud, &game::Hud::OnRound);
    EXPECT_EQ(member.TargetTypeName(), "Hud");
    EXPECT_EQ(member.MethodName(), "OnRound");
    EXPECT_EQ(member.Name(), "Hud.OnRound");
    EXPECT_EQ(ENGINE_DELEGATE_FN(&Hud::OnStatic).Name(), "Hud.OnStatic");
    EXPECT_EQ(ENGINE_DELEGATE_FN(&FreeHandler).Name(), "FreeHandler");
    EXPECT_EQ(engine::Delegate<void()>([] {}).Name(), "<anonymous>");
    EXPECT_FALSE(engine::Delegate<void()>());
    EXPECT_EQ(engine::Delegate<void()>().Name(), "");
}

// One member and one target bound at two places, spelled differently: each place keeps
// the names of its own text, however often it runs, and copies keep them.
TEST(DelegateTest, EachBindingPlaceKeepsTheNamesOfItsOwnText) {
    // Panel inherits OnRound, so &Panel::OnRound and &Hud::OnRound are the same member and differ
    // in spelling alone.
    struct Panel : Hud {};
    Panel panel;
    engine::Delegate<void(int)> kept;
    // The second pass would show a place that had taken over the other's names in the first.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ENGINE_DELEGATE(&panel, &Panel::OnRound).Name(), "Panel.OnRound");
        auto asHud = ENGINE_DELEGATE(&panel, &Hud::OnRound);
        EXPECT_EQ(asHud.Name(), "Hud.OnRound");
        kept = asHud;
    }
    EXPECT_EQ(kept.Name(), "Hud.OnRound");
    EXPECT_EQ(engine::BindDelegate(&panel, &Panel::OnOther, std::string("&Panel::OnOther")).MethodName(), "OnOther");
}

}  // namespace
}  // namespace game
