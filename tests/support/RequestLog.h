#pragma once

// A packet sender that keeps every request written through a proxy, by command id, and
// decodes them back for the test. The battle mode tests and the galaxy tests hand it to
// their logic-server and battle-server proxies.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "network/IPacketSender.h"
#include "protocol/Codec.h"

namespace game::battletest {

struct RequestLog final : IPacketSender {
    void Send(int32_t code, std::span<const uint8_t> body) override {
        requests.emplace_back(code, std::vector<uint8_t>(body.begin(), body.end()));
    }
    // The requests of the message's kind, decoded, in sending order.
    template <class Message>
    std::vector<Message> All() const {
        std::vector<Message> found;
        for (const auto& [code, body] : requests) {
            if (code == Message::Info().command) {
                found.push_back(*protocol::Decode<Message>(body));
            }
        }
        return found;
    }
    template <class Message>
    Message Only() const {
        std::vector<Message> found = All<Message>();
        EXPECT_EQ(found.size(), 1u) << Message::Info().name;
        return found.empty() ? Message{} : found.front();
    }
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> requests;
};

}  // namespace game::battletest
