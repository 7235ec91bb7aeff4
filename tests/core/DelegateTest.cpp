#include <gtest/gtest.h>

#include "platform/engine/Delegate.h"

namespace game {
namespace {

struct Hud {
    int total = 0;
    void OnRound(int value) { total += value; }
    void OnOther(int value) { total -= value; }
    static void OnStatic(int) {}
};

void FreeHandler(int) {}

TEST(DelegateTest, IdentityIsTargetAndFunction) {
    Hud a;
    Hud b;
    auto aRound = ENGINE_DELEGATE(&a, &Hud::OnRound);
    EXPECT_EQ(aRound, ENGINE_DELEGATE(&a, &Hud::OnRound));
    EXPECT_FALSE(aRound == ENGINE_DELEGATE(&b, &Hud::OnRound));
    EXPECT_FALSE(aRound == ENGINE_DELEGATE(&a, &Hud::OnOther));
    EXPECT_EQ(std::hash<engine::DelegateKey>{}(aRound.Key()),
              std::hash<engine::DelegateKey>{}(ENGINE_DELEGATE(&a, &Hud::OnRound).Key()));
    EXPECT_EQ(ENGINE_DELEGATE_FN(&Hud::OnStatic), ENGINE_DELEGATE_FN(&Hud::OnStatic));
    EXPECT_FALSE(ENGINE_DELEGATE_FN(&Hud::OnStatic) == ENGINE_DELEGATE_FN(&FreeHandler));

    engine::Delegate<void(int)> lambda = [&a](int v) { a.OnRound(v); };
    auto copy = lambda;
    EXPECT_EQ(copy, lambda);
    EXPECT_FALSE(lambda == engine::Delegate<void(int)>([&a](int v) { a.OnRound(v); }));

    auto t1 = engine::Delegate<void(int)>::WithToken(&a, 1, [](int) {}, {"Hud", "One"});
    auto t1again = engine::Delegate<void(int)>::WithToken(&a, 1, [](int) {}, {"Hud", "One"});
    auto t2 = engine::Delegate<void(int)>::WithToken(&a, 2, [](int) {}, {"Hud", "Two"});
    EXPECT_EQ(t1, t1again);
    EXPECT_FALSE(t1 == t2);

    aRound(3);
    copy(4);
    EXPECT_EQ(a.total, 7);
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
}

}  // namespace
}  // namespace game
