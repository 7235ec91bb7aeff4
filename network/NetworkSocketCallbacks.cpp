// The owner callbacks of the three connections.
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "network/NetworkManager.h"
#include "network/PingMgr.h"

namespace game {
namespace {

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

void NetworkManager::SocketCallback::SetLuaCallBack(OnConnectedDelegate connected,
                                                    OnDisconnectedDelegate disconnected) {
  mOnConnected = std::move(connected);
  mOnDisconnected = std::move(disconnected);
}

void NetworkManager::SocketCallback::InvokeConnected(bool connected) const {
  InvokeLogged(mOnConnected, "connected", connected);
}

void NetworkManager::SocketCallback::InvokeDisconnected(int32_t code) const {
  InvokeLogged(mOnDisconnected, "disconnected", code);
}

void NetworkManager::LuaSocketCallback::OnConnectSuccess() { InvokeConnected(true); }

void NetworkManager::LuaSocketCallback::OnConnectError() { InvokeConnected(false); }

void NetworkManager::LuaSocketCallback::OnClose(int32_t code) {
  InvokeDisconnected(code);
  PingMgr::Instance().StopLogicPing();
  GameEventCenter::Instance().Post(GameEventID::IsExitGame);
}

void NetworkManager::BattleSocketCallback::OnConnectSuccess() {
  Log::d("战斗服连接成功");
  InvokeConnected(true);
}

void NetworkManager::BattleSocketCallback::OnConnectError() {
  InvokeConnected(false);
  Log::d("战斗服连接失败");
}

void NetworkManager::BattleSocketCallback::OnClose(int32_t code) {
  InvokeDisconnected(code);
  Log::d("战斗服断开连接");
  PingMgr::Instance().StopBattlePing();
  GameEventCenter::Instance().Post(GameEventID::DisconnectBattleServer);
}

void NetworkManager::ChatSocketCallback::OnConnectSuccess() {
  InvokeConnected(true);
  Log::d("聊天服连接成功");
}

void NetworkManager::ChatSocketCallback::OnConnectError() {
  InvokeConnected(false);
  Log::d("聊天服连接失败");
}

void NetworkManager::ChatSocketCallback::OnClose(int32_t code) {
  InvokeDisconnected(code);
  Log::d("聊天服连接断开");
  PingMgr::Instance().StopChatPing();
}

}  // namespace game
