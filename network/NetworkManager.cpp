/*
 * Keeps one socket field each for the logic, battle and chat servers and routes connects, closes,
 * sends and callbacks through them. A connect closes the old socket, builds a new one with its
 * owner callback, publishes it in m_Connections, starts it and then adds the stubs. Update() pumps
 * whatever sockets the fields hold at that moment, and the send methods load the field anew for
 * each message. The fields live in the shared Connections object, because the heartbeat thread
 * also reads them.
 */
#include "network/NetworkManager.h"

#include <utility>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "network/NetworkMethodNumbers.h"
#include "network/ServerTimeUtil.h"
#include "network/SocketErrors.h"
#include "platform/engine/NetworkReachability.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/login.pb.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

}  // namespace

using Method = methods::NetworkManager;

// May run on the heartbeat thread while the main thread closes or replaces a socket. The local
// shared_ptr keeps the loaded socket alive until DirectlySend returns. The command number comes
// from the message type, so it always matches the encoded body.
void NetworkManager::Connections::SendPingByServerType(EServerType type) const {
    if (type == EServerType::ChatServer) {
        const std::shared_ptr<CSClientSocket> chat = m_ChatSocket.load();
        if (chat) chat->DirectlySend(pb::C2SChatPing::Info().command, protocol::Encode(pb::C2SChatPing{}));
    } else if (type == EServerType::LogicServer) {
        const std::shared_ptr<CSClientSocket> logic = m_MainClientSorket.load();
        if (logic) logic->DirectlySend(pb::C2SPing::Info().command, protocol::Encode(pb::C2SPing{}));
    }
}

// Only tests destroy the manager: its sockets are shut without reporting to
// callbacks that die with it.
NetworkManager::~NetworkManager() {
    // Awake() registered this object as both senders, so they are taken back before it goes away.
    Gameplay::GetDataFromLua::SetGmCommandSender(nullptr);
    PictureRecordData::SetVoiceRecordSender(nullptr);
    for (auto* field :
         {&m_Connections->m_MainClientSorket, &m_Connections->m_BattleClientSorket, &m_Connections->m_ChatSocket}) {
        // The exchange empties the field first, so a reader that comes later finds null instead of
        // a socket being shut.
        if (std::shared_ptr<CSClientSocket> socket = field->exchange(nullptr)) {
            // Detached before Close, so the shutdown cannot call into the callback members, which
            // are destroyed with the manager.
            socket->SetCallback(nullptr);
            socket->ClearStubs();
            socket->Close(SocketError::ClosedByClient);
        }
    }
}

void NetworkManager::Awake() {
    TSingletonComponent::Awake();
    ServerTimeUtil::Instance();
    // From here on, developer commands arrive at SendGm() and first-heard voice lines at
    // SendVoice().
    Gameplay::GetDataFromLua::SetGmCommandSender(this);
    PictureRecordData::SetVoiceRecordSender(this);
}

// Nothing is reset besides what a patch may do: the proxies, the battle token and the Lua
// delegates survive as well.
void NetworkManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

// Pumps logic, then battle, then chat. Each field is loaded only when its turn comes, so if a
// logic callback closes the battle connection, the battle field is already null later in the same
// pass.
void NetworkManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    for (auto* field :
         {&m_Connections->m_MainClientSorket, &m_Connections->m_BattleClientSorket, &m_Connections->m_ChatSocket}) {
        // Held here: a callback may replace the field while its socket is pumped.
        if (const std::shared_ptr<CSClientSocket> socket = field->load()) socket->Update();
    }
}

// The socket gets a plain pointer to a callback that is a member of the manager, so the manager
// must detach it before dying. The options are those in force at this moment.
std::shared_ptr<CSClientSocket> NetworkManager::NewSocket(EServerType type, IClientSocketCallback& callback) const {
    auto socket = std::make_shared<CSClientSocket>(type, m_SocketOptions);
    socket->SetCallback(&callback);
    return socket;
}

// Runs close, build, publish, start and add stubs in that order, as the battle and chat connects
// do.
void NetworkManager::Connect(const std::string& address, int32_t port) {
    HOTFIX_HOOK(Method::Connect, void, this, address, port);
    Log::d("NetWorkManager Connet", fmt::format("{0}  {1}", address, port));
    // Must come before the field is assigned below; otherwise the assignment would drop the old
    // socket without an explicit Close.
    CloseGameServer();
    const std::shared_ptr<CSClientSocket> socket = NewSocket(EServerType::LogicServer, m_LuaSocketCallback);
    // The proxy is tied to this one socket, so each connect needs a new one. CloseGameServer()
    // does not reset it, so LogicServerProxy() stays non-null after a close.
    m_LogicServerProxy = std::make_unique<game::LogicServerProxy>(socket);
    // Published before Start, so code that asks for MainClientSocket() while starting gets the new
    // socket.
    m_Connections->m_MainClientSorket = socket;
    socket->Start(address, port);
    // Adding stubs after Start loses no frame, because frames are delivered only when Update()
    // pumps the socket on this same thread.
    socket->AddStub(&m_GameMatchStub);
    // The same Lua stub object is added to all three connections, which is how one receive
    // delegate hears them all.
    socket->AddStub(&m_LuaSorketStub);
}

// Same sequence as Connect(), with the battle stub and the battle proxy in place of the logic
// ones.
void NetworkManager::ConnetBattleServer(int64_t roomId, const std::string& address, int32_t port,
                                        const std::string& token, bool reconnect) {
    HOTFIX_HOOK(Method::ConnetBattleServer, void, this, roomId, address, port, token, reconnect);
    Log::d("NetWorkManager ConnetFightServer", fmt::format("{0}  {1}", address, port));
    CloseBattleServer();
    const std::shared_ptr<CSClientSocket> socket = NewSocket(EServerType::BattleServer, m_BattleSocketCallback);
    m_BattleServerProxy = std::make_unique<game::BattleServerProxy>(socket);
    // Token, room and flag are only stored here for the getters; this method sends none of them.
    // Closing does not clear them, so they describe the last connect even after
    // CloseBattleServer().
    m_BattleToken = token;
    m_MatchRoomID = roomId;
    m_IsReConnect = reconnect;
    m_Connections->m_BattleClientSorket = socket;
    socket->Start(address, port);
    socket->AddStub(&m_BattleStub);
    socket->AddStub(&m_LuaSorketStub);
}

// Chat has no request proxy and no stub of its own: messages go out through ChatSend() and come in
// through the Lua stub.
void NetworkManager::ConnetChatServer(const std::string& address, int32_t port) {
    HOTFIX_HOOK(Method::ConnetChatServer, void, this, address, port);
    Log::d("NetWorkManager ConnetChatServer", fmt::format("{0}  {1}", address, port));
    CloseChatServer();
    const std::shared_ptr<CSClientSocket> socket = NewSocket(EServerType::ChatServer, m_ChatSocketCallback);
    m_Connections->m_ChatSocket = socket;
    socket->Start(address, port);
    socket->AddStub(&m_LuaSorketStub);
}

// Shared by the three close methods. Unlike in the destructor, the owner callback stays attached,
// so the scripts can still hear of the close.
void NetworkManager::Close(std::atomic<std::shared_ptr<CSClientSocket>>& field) {
    // Taking the socket and emptying the field is one atomic step. A second close finds null and
    // returns, and a new socket stored while this one closes is not overwritten. The local keeps
    // the object alive through both calls below.
    const std::shared_ptr<CSClientSocket> socket = field.exchange(nullptr);
    if (!socket) return;
    socket->Close(SocketError::ClosedByClient);
    socket->ClearStubs();
}

void NetworkManager::CloseGameServer() {
    HOTFIX_HOOK(Method::CloseGameServer, void, this);
    Close(m_Connections->m_MainClientSorket);
}

void NetworkManager::CloseBattleServer() {
    HOTFIX_HOOK(Method::CloseBattleServer, void, this);
    Close(m_Connections->m_BattleClientSorket);
}

void NetworkManager::CloseChatServer() {
    HOTFIX_HOOK(Method::CloseChatServer, void, this);
    Close(m_Connections->m_ChatSocket);
}

// Goes through the three public methods, so their patch hooks also apply here.
void NetworkManager::CleanUp() {
    HOTFIX_HOOK(Method::CleanUp, void, this);
    CloseGameServer();
    CloseBattleServer();
    CloseChatServer();
}

// Drops battle and chat too but reopens only logic; the other two need their own connect calls.
// The close inside Connect() then finds an empty field and does nothing.
void NetworkManager::ReTryConnect(const std::string& address, int32_t port) {
    HOTFIX_HOOK(Method::ReTryConnect, void, this, address, port);
    CleanUp();
    Connect(address, port);
}

// Reports whether the device has a network at all, not whether a server is connected: it can be
// true with all three fields null. The const_cast is there because the hook is given a non-const
// object.
bool NetworkManager::GetNetConnectState() const {
    HOTFIX_HOOK(Method::GetNetConnectState, bool, const_cast<NetworkManager*>(this));
    return engine::DeviceNetwork::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Chat is allowed only outside battle. A valid logic socket with no battle socket gives true; the
// same with a valid battle socket gives false. The chat connection itself is not looked at, so an
// open one does not change the answer.
bool NetworkManager::IsCanConnetChat() const {
    HOTFIX_HOOK(Method::IsCanConnetChat, bool, const_cast<NetworkManager*>(this));
    const std::shared_ptr<CSClientSocket> logic = MainClientSocket();
    const std::shared_ptr<CSClientSocket> battle = BattleClientSocket();
    return GetNetConnectState() && logic && logic->IsValid() && !(battle && battle->IsValid());
}

// The hook must stay ahead of the moves, which leave the arguments unusable. Both targets belong
// to the manager and not to a socket, so the delegates carry over from one connection to the next.
void NetworkManager::SetLuaCallBack(OnReceiveDelegate receive, OnConnectedDelegate connected,
                                    OnDisconnectedDelegate disconnected) {
    HOTFIX_HOOK(Method::SetLuaCallBack, void, this, receive, connected, disconnected);
    m_LuaSorketStub.SetReceivedCallBack(std::move(receive));
    m_LuaSocketCallback.SetLuaCallBack(std::move(connected), std::move(disconnected));
}

// Takes no receive delegate, since the one given to SetLuaCallBack() already serves the battle
// connection.
void NetworkManager::SetLuaCallBack_Battle(OnConnectedDelegate connected, OnDisconnectedDelegate disconnected) {
    HOTFIX_HOOK(Method::SetLuaCallBack_Battle, void, this, connected, disconnected);
    m_BattleSocketCallback.SetLuaCallBack(std::move(connected), std::move(disconnected));
}

void NetworkManager::SetLuaCallBack_Chat(OnConnectedDelegate connected, OnDisconnectedDelegate disconnected) {
    HOTFIX_HOOK(Method::SetLuaCallBack_Chat, void, this, connected, disconnected);
    m_ChatSocketCallback.SetLuaCallBack(std::move(connected), std::move(disconnected));
}

// The hook gets a copied byte vector because a span has no Lua form. Without a socket the message
// is dropped and the caller is not told.
void NetworkManager::MainSend(int32_t code, std::span<const uint8_t> message) {
    HOTFIX_HOOK(Method::MainSend, void, this, code, Bytes(message.begin(), message.end()));
    if (const std::shared_ptr<CSClientSocket> socket = MainClientSocket()) socket->Send(code, message);
}

void NetworkManager::BattleSend(int32_t code, std::span<const uint8_t> message) {
    HOTFIX_HOOK(Method::BattleSend, void, this, code, Bytes(message.begin(), message.end()));
    if (const std::shared_ptr<CSClientSocket> socket = BattleClientSocket()) socket->Send(code, message);
}

void NetworkManager::ChatSend(int32_t code, std::span<const uint8_t> message) {
    HOTFIX_HOOK(Method::ChatSend, void, this, code, Bytes(message.begin(), message.end()));
    if (const std::shared_ptr<CSClientSocket> socket = ChatSocket()) socket->Send(code, message);
}

// Goes through ChatSend(), so the ping waits in the queue and passes that method's hook.
// SendPingByServerType() writes the same message at once instead.
void NetworkManager::C2SChatPing(const pb::C2SChatPing& message) {
    ChatSend(pb::C2SChatPing::Info().command, protocol::Encode(message));
}

void NetworkManager::SendGm(const std::string& param) {
    HOTFIX_HOOK(Method::SendGm, void, this, param);
    // Tests for the proxy, not for an open connection: it exists from the first battle connect
    // onwards.
    if (!m_BattleServerProxy) return;
    pb::C2SGm request;
    request.SetParam(param);
    m_BattleServerProxy->C2SGm(request);
}

void NetworkManager::SendVoice(int32_t voiceId) {
    HOTFIX_HOOK(Method::SendVoice, void, this, voiceId);
    // As in SendGm(), only the proxy is tested, here the one made by the last logic connect.
    if (!m_LogicServerProxy) return;
    pb::C2SVoice request;
    request.SetVoiceId(voiceId);
    m_LogicServerProxy->C2SVoice(request);
}

}  // namespace game
