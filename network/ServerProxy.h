#pragma once

#include <memory>
#include <utility>

#include "network/IPacketSender.h"
#include "protocol/Codec.h"

namespace game {

// What the request proxies share: the connection they write to, kept alive as
// long as the proxy (a proxy outlives the close of its connection until the
// next connect replaces it; its sends are then queued and never written).
class ServerProxy {
public:
    explicit ServerProxy(std::shared_ptr<IPacketSender> sender) : m_sender(std::move(sender)) {}
    virtual ~ServerProxy() = default;
    ServerProxy(const ServerProxy&) = delete;
    ServerProxy& operator=(const ServerProxy&) = delete;

protected:
    template <class Message>
    void Send(const Message& request) {
        const std::vector<uint8_t> body = protocol::Encode(request);
        m_sender->Send(Message::Info().command, body);
    }

private:
    std::shared_ptr<IPacketSender> m_sender;
};

}  // namespace game

// Inside a proxy: one operation per request of REQUESTS (an X-macro of message names),
// each sending its request.
#define GAME_PROXY_REQUESTS(REQUESTS) REQUESTS(GAME_PROXY_REQUEST_)
#define GAME_PROXY_REQUEST_(Name) \
    virtual void Name(const pb::Name& request) { Send(request); }
