// The owner callbacks of the three connections.
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "network/NetworkManager.h"
#include "network/NetworkMethodNumbers.h"
#include "network/PingMgr.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

// Keeps a failing script from cutting short the callback that called it: the OnClose methods still
// have a heartbeat to stop after this returns. An unset delegate is skipped, since calling an
// empty std::function throws. `what` only names the delegate in the log line.
template <class Delegate, class Argument>
void InvokeLogged(const Delegate& delegate, const char* what, Argument argument) {
    if (!delegate) return;
    try {
        delegate(argument);
    } catch (const std::exception& e) {
        Log::err(fmt::format("the {0} callback failed: {1}", what, e.what()));
    }
}

}  // namespace

// Replaces both delegates together, so passing an empty one removes the earlier one. The moves
// come after the hook, which still needs the arguments.
void NetworkManager::SocketCallback::SetLuaCallBack(OnConnectedDelegate connected,
                                                    OnDisconnectedDelegate disconnected) {
    HOTFIX_HOOK(methods::SocketCallback::SetLuaCallBack, void, this, connected, disconnected);
    mOnConnected = std::move(connected);
    mOnDisconnected = std::move(disconnected);
}

void NetworkManager::SocketCallback::InvokeConnected(bool connected) const {
    InvokeLogged(mOnConnected, "connected", connected);
}

void NetworkManager::SocketCallback::InvokeDisconnected(int32_t code) const {
    InvokeLogged(mOnDisconnected, "disconnected", code);
}

void NetworkManager::LuaSocketCallback::OnConnectSuccess() {
    HOTFIX_HOOK(methods::LuaSocketCallback::OnConnectSuccess, void, this);
    InvokeConnected(true);
}

// Success and failure reach the scripts through the same delegate, told apart by its bool. No
// heartbeat is touched here.
void NetworkManager::LuaSocketCallback::OnConnectError() {
    HOTFIX_HOOK(methods::LuaSocketCallback::OnConnectError, void, this);
    InvokeConnected(false);
}

// The script hears of the close first. A logic heartbeat it starts inside that call is therefore
// stopped again by the next line.
void NetworkManager::LuaSocketCallback::OnClose(int32_t code) {
    HOTFIX_HOOK(methods::LuaSocketCallback::OnClose, void, this, code);
    InvokeDisconnected(code);
    PingMgr::Instance().StopLogicPing();
    GameEventCenter::Instance().Post(GameEventID::IsExitGame);
}

void NetworkManager::BattleSocketCallback::OnConnectSuccess() {
    HOTFIX_HOOK(methods::BattleSocketCallback::OnConnectSuccess, void, this);
    Log::d("战斗服连接成功");
    InvokeConnected(true);
}

void NetworkManager::BattleSocketCallback::OnConnectError() {
    HOTFIX_HOOK(methods::BattleSocketCallback::OnConnectError, void, this);
    InvokeConnected(false);
    Log::d("战斗服连接失败");
}

// Same order as for logic: delegate, heartbeat, event. With the event posted last, its listeners
// find the battle heartbeat already stopped.
void NetworkManager::BattleSocketCallback::OnClose(int32_t code) {
    HOTFIX_HOOK(methods::BattleSocketCallback::OnClose, void, this, code);
    InvokeDisconnected(code);
    Log::d("战斗服断开连接");
    PingMgr::Instance().StopBattlePing();
    GameEventCenter::Instance().Post(GameEventID::DisconnectBattleServer);
}

void NetworkManager::ChatSocketCallback::OnConnectSuccess() {
    HOTFIX_HOOK(methods::ChatSocketCallback::OnConnectSuccess, void, this);
    InvokeConnected(true);
    Log::d("聊天服连接成功");
}

void NetworkManager::ChatSocketCallback::OnConnectError() {
    HOTFIX_HOOK(methods::ChatSocketCallback::OnConnectError, void, this);
    InvokeConnected(false);
    Log::d("聊天服连接失败");
}

// Posts no game event, unlike the other two, so a chat close is announced only through the
// delegate.
void NetworkManager::ChatSocketCallback::OnClose(int32_t code) {
    HOTFIX_HOOK(methods::ChatSocketCallback::OnClose, void, this, code);
    InvokeDisconnected(code);
    Log::d("聊天服连接断开");
    PingMgr::Instance().StopChatPing();
}

}  // namespace game
