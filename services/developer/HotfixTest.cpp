#include "services/developer/HotfixTest.h"

#include <functional>

#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "services/developer/DeveloperMethodNumbers.h"
#include "services/developer/Parent1.h"

namespace game {
namespace {

using Method = methods::HotfixTest;

const std::function<void()>& CachedDelegate() {
    static const std::function<void()> cached = &HotfixTest::DelegateTestFunc;
    return cached;
}

tasks::Task<> AsyncDelegateTestFunc() {
    co_await tasks::CompletedTask();
    engine::Debug::Log("AsyncDelegateTestFunc");
}

const std::function<void()>& CachedAsyncDelegate() {
    static const std::function<void()> cached = [] { tasks::Forget(AsyncDelegateTestFunc()); };
    return cached;
}

}  // namespace

void Child1::Func() {
    HOTFIX_HOOK(methods::Child1::Func, void, this);
    engine::Debug::Log("测试继承 热更成功");
}

void HotfixTest::OnClickInheritance() {
    HOTFIX_HOOK(Method::OnClickInheritance, void, this);
    engine::Debug::Log("测试继承");
    Child1 child;
    Parent1& parent = child;
    parent.Func();
}

void HotfixTest::OnClickCoroutine() {
    HOTFIX_HOOK(Method::OnClickCoroutine, void, this);
    engine::Debug::Log("测试协程");
    tasks::Forget(WaitThreeSeconds());
}

void HotfixTest::OnClickAsync() {
    HOTFIX_HOOK(Method::OnClickAsync, void, this);
    engine::Debug::Log("测试异步 tasks::Task");
    tasks::Forget(AwaitCompleted());
}

void HotfixTest::OnClickDelegate() {
    HOTFIX_HOOK(Method::OnClickDelegate, void, this);
    engine::Debug::Log("测试委托");
    CachedDelegate()();
}

void HotfixTest::OnClickAsyncDelegate() {
    HOTFIX_HOOK(Method::OnClickAsyncDelegate, void, this);
    engine::Debug::Log("测试异步委托");
    CachedAsyncDelegate()();
}

void HotfixTest::DelegateTestFunc() {
    HOTFIX_HOOK(Method::DelegateTestFunc, void);
    engine::Debug::Log("DelegateTestFunc");
}

// Resumed by the engine's frame loop until three seconds of game time have passed.
tasks::Task<> HotfixTest::WaitThreeSeconds() { co_await tasks::Delay(3000); }

tasks::Task<> HotfixTest::AwaitCompleted() { co_await tasks::CompletedTask(); }

}  // namespace game

LUA_BINDING(HotfixTest) {
    lua::Class<game::HotfixTest, engine::Behaviour>(state, "HotfixTest")
        .Method<&game::HotfixTest::OnClickInheritance>("OnClickInheritance")
        .Method<&game::HotfixTest::OnClickCoroutine>("OnClickCoroutine")
        .Method<&game::HotfixTest::OnClickAsync>("OnClickAsync")
        .Method<&game::HotfixTest::OnClickDelegate>("OnClickDelegate")
        .Method<&game::HotfixTest::OnClickAsyncDelegate>("OnClickAsyncDelegate")
        .StaticFunction<&game::HotfixTest::DelegateTestFunc>("DelegateTestFunc");
    lua::Class<game::Child1>(state, "Child1").Method<&game::Child1::Func>("Func");
}
