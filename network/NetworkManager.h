#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "core/lua/GetDataFromLua.h"
#include "core/stores/PictureRecordData.h"
#include "network/BattleServerProxy.h"
#include "network/BattleServerStub.h"
#include "network/CSClientSocket.h"
#include "network/EServerType.h"
#include "network/IClientSocketCallback.h"
#include "network/LogicServerProxy.h"
#include "network/LogicServerStub.h"
#include "network/LuaSoketStub.h"
#include "network/NetworkDelegates.h"
#include "protocol/Codec.h"
#include "protocol/messages/chat_room.pb.h"

namespace game {

// The owner of the three server connections (logic, battle, chat). Every
// connect builds a fresh socket with the stubs, the owner callback and, for
// the logic and battle servers, a request proxy; once per rendered frame it
// pumps the three connections, which is where every frame delivery, owner
// callback and queued send happens. It never reconnects by itself: the Lua
// scripts hear of every close and decide. A global reset leaves the
// connections open. Main thread, except SendPingByServerType (below).
class NetworkManager : public TSingletonComponent<NetworkManager>,
                       public IClear,
                       public Gameplay::IGmCommandSender,
                       public IVoiceRecordSender {
public:
    using OnConnectedDelegate = game::OnConnectedDelegate;
    using OnDisconnectedDelegate = game::OnDisconnectedDelegate;
    using OnReceiveDelegate = game::OnReceiveDelegate;

    // The owner callback of one connection, with the two delegates the Lua
    // scripts set; a delegate is invoked only when set, and one that fails is
    // logged without stopping the callback.
    class SocketCallback : public IClientSocketCallback {
    public:
        void SetLuaCallBack(OnConnectedDelegate connected, OnDisconnectedDelegate disconnected);

    protected:
        void InvokeConnected(bool connected) const;
        void InvokeDisconnected(int32_t code) const;

    private:
        OnConnectedDelegate mOnConnected;
        OnDisconnectedDelegate mOnDisconnected;
    };

    // The logic connection's: a close stops the logic heartbeat and posts IsExitGame.
    class LuaSocketCallback final : public SocketCallback {
    public:
        void OnConnectSuccess() override;
        void OnConnectError() override;
        void OnClose(int32_t code) override;
    };

    // The battle connection's: a close stops the battle heartbeat and posts DisconnectBattleServer.
    class BattleSocketCallback final : public SocketCallback {
    public:
        void OnConnectSuccess() override;
        void OnConnectError() override;
        void OnClose(int32_t code) override;
    };

    // The chat connection's: a close stops the chat heartbeat.
    class ChatSocketCallback final : public SocketCallback {
    public:
        void OnConnectSuccess() override;
        void OnConnectError() override;
        void OnClose(int32_t code) override;
    };

    // The three connection fields. The heartbeat thread reads them while the
    // application is paused, so each is read and replaced atomically, and the
    // thread holds the fields themselves rather than the manager.
    class Connections {
    public:
        std::atomic<std::shared_ptr<CSClientSocket>> m_MainClientSorket;
        std::atomic<std::shared_ptr<CSClientSocket>> m_BattleClientSorket;
        std::atomic<std::shared_ptr<CSClientSocket>> m_ChatSocket;

        // Writes an empty ping at once on the logic or chat connection; nothing for
        // the battle server, for None, or when that connection does not exist.
        // Any thread.
        void SendPingByServerType(EServerType type) const;
    };

    ~NetworkManager() override;

    void Awake() override;
    void Update() override;
    void Clear() override;

    // Each connect first closes the connection of that server (with
    // SocketError::ClosedByClient, 10101, as every close of the manager).
    // An address that cannot be resolved throws "IP Address Error".
    void Connect(const std::string& address, int32_t port);
    void ConnetBattleServer(int64_t roomId, const std::string& address, int32_t port, const std::string& token,
                            bool reconnect);
    void ConnetChatServer(const std::string& address, int32_t port);
    void CloseGameServer();
    void CloseBattleServer();
    void CloseChatServer();
    // Closes logic, battle and chat, in that order.
    void CleanUp();
    void ReTryConnect(const std::string& address, int32_t port);
    bool GetNetConnectState() const;
    bool IsCanConnetChat() const;

    // The receive delegate serves all three connections; the other two are the logic connection's.
    void SetLuaCallBack(OnReceiveDelegate receive, OnConnectedDelegate connected, OnDisconnectedDelegate disconnected);
    void SetLuaCallBack_Battle(OnConnectedDelegate connected, OnDisconnectedDelegate disconnected);
    void SetLuaCallBack_Chat(OnConnectedDelegate connected, OnDisconnectedDelegate disconnected);

    // Queue the bytes of an encoded message under `code` when that connection exists.
    void MainSend(int32_t code, std::span<const uint8_t> message);
    void BattleSend(int32_t code, std::span<const uint8_t> message);
    void ChatSend(int32_t code, std::span<const uint8_t> message);

    // Encodes `message` and writes it at once on `connection` (nothing without one).
    template <class Message>
    void DirectlySend(const Message& message, int32_t code, CSClientSocket* connection) {
        if (!connection) return;
        const std::vector<uint8_t> body = protocol::Encode(message);
        connection->DirectlySend(code, body);
    }
    template <class Message>
    void DirectlySendMain(const Message& message, int32_t code) {
        DirectlySend(message, code, m_Connections->m_MainClientSorket.load().get());
    }
    // Also called by the heartbeat thread while the application is paused.
    void SendPingByServerType(EServerType type) { m_Connections->SendPingByServerType(type); }
    // Queues it on the chat connection, when there is one.
    void C2SChatPing(const pb::C2SChatPing& message);

    // The proxies of the last logic and battle connects; null before the first.
    game::LogicServerProxy* LogicServerProxy() const { return m_LogicServerProxy.get(); }
    game::BattleServerProxy* BattleServerProxy() const { return m_BattleServerProxy.get(); }
    BattleServerStub& BattleStub() { return m_BattleStub; }

    // The arguments of the last battle connect, for the Lua scripts.
    const std::string& BattleToken() const { return m_BattleToken; }
    int64_t MatchRoomID() const { return m_MatchRoomID; }
    bool IsReConnect() const { return m_IsReConnect; }

    std::shared_ptr<CSClientSocket> MainClientSocket() const { return m_Connections->m_MainClientSorket.load(); }
    std::shared_ptr<CSClientSocket> BattleClientSocket() const { return m_Connections->m_BattleClientSorket.load(); }
    std::shared_ptr<CSClientSocket> ChatSocket() const { return m_Connections->m_ChatSocket.load(); }
    std::shared_ptr<const Connections> SharedConnections() const { return m_Connections; }

    // What the connections made from now on are built with (clock, cipher).
    void SetSocketOptions(const SocketOptions& options) { m_SocketOptions = options; }

    // The developer command goes through the battle proxy; dropped without one.
    void SendGm(const std::string& param) override;
    // A voice line heard for the first time (C2SVoice) goes through the logic proxy;
    // dropped without one.
    void SendVoice(int32_t voiceId) override;

private:
    std::shared_ptr<CSClientSocket> NewSocket(EServerType type, IClientSocketCallback& callback) const;
    static void Close(std::atomic<std::shared_ptr<CSClientSocket>>& field);

    const std::shared_ptr<Connections> m_Connections = std::make_shared<Connections>();
    LogicServerStub m_GameMatchStub;
    BattleServerStub m_BattleStub;
    LuaSoketStub m_LuaSorketStub{m_GameMatchStub, m_BattleStub};
    LuaSocketCallback m_LuaSocketCallback;
    BattleSocketCallback m_BattleSocketCallback;
    ChatSocketCallback m_ChatSocketCallback;
    std::unique_ptr<game::LogicServerProxy> m_LogicServerProxy;
    std::unique_ptr<game::BattleServerProxy> m_BattleServerProxy;
    std::string m_BattleToken;
    int64_t m_MatchRoomID = 0;
    bool m_IsReConnect = false;
    SocketOptions m_SocketOptions;
};

}  // namespace game
