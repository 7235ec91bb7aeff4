#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "network/IInPacket.h"
#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/Codec.h"

namespace game {

// The command ids a stub base takes, each with the function that decodes the
// message of that id and calls its handler on the stub.
template <class Stub>
class StubDispatch {
public:
    using Call = void (*)(Stub& stub, int32_t code, protocol::ByteView body);

    template <class Message, void (Stub::*Handler)(int32_t, Message&)>
    static void DecodeAndCall(Stub& stub, int32_t code, protocol::ByteView body) {
        protocol::DecodeError error;
        std::optional<Message> message = protocol::Decode<Message>(body, &error);
        if (!message) {
            throw std::runtime_error(
                fmt::format("{0} of command {1} does not decode: {2}", Message::Info().name, code, error.message));
        }
        (stub.*Handler)(code, *message);
    }

    template <class Message, void (Stub::*Handler)(int32_t, Message&)>
    void Add() {
        m_Calls.emplace(Message::Info().command, &DecodeAndCall<Message, Handler>);
    }

    bool Takes(int32_t code) const { return m_Calls.contains(code); }

    // Reads the command id and the message bytes from the frame and dispatches
    // them; an id without a handler does nothing.
    void Process(Stub& stub, IInPacket& packet) const {
        const int32_t code = packet.DecodeINT();
        const protocol::ByteView body = packet.DecodeToStream();
        const auto found = m_Calls.find(code);
        if (found != m_Calls.end()) found->second(stub, code, body);
    }

private:
    std::unordered_map<int32_t, Call> m_Calls;
};

}  // namespace game

// Defines CanProcessPacket and ProcessPacket of the stub base StubClass (inside namespace
// game) over one dispatch table of its MESSAGES, built on first use; both carry
// the patch hook under the class's numbers in NetworkMethodNumbers.h.
#define GAME_STUB_DISPATCH(StubClass, MESSAGES)                              \
    namespace {                                                              \
    const StubDispatch<StubClass>& StubClass##Dispatch() {                   \
        static const StubDispatch<StubClass> dispatch = [] {                 \
            using Stub = StubClass;                                          \
            StubDispatch<Stub> table;                                        \
            MESSAGES(GAME_STUB_ENTRY_)                                       \
            return table;                                                    \
        }();                                                                 \
        return dispatch;                                                     \
    }                                                                        \
    }                                                                        \
    bool StubClass::CanProcessPacket(int32_t code) {                         \
        HOTFIX_HOOK(methods::StubClass::CanProcessPacket, bool, this, code); \
        return StubClass##Dispatch().Takes(code);                            \
    }                                                                        \
    void StubClass::ProcessPacket(IInPacket& packet) {                       \
        HOTFIX_HOOK(methods::StubClass::ProcessPacket, void, this, &packet); \
        StubClass##Dispatch().Process(*this, packet);                        \
    }
#define GAME_STUB_ENTRY_(Name) table.Add<pb::Name, &Stub::On##Name>();
