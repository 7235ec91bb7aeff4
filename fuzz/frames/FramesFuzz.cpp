// libFuzzer target: the frame assembler fed arbitrary byte streams in arbitrary
// reads.
//
// Input: a byte of read-size seed, four bytes of receive seed, then the stream.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "network/CSInPacket.h"
#include "network/FrameReceiver.h"
#include "platform/engine/Debug.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckAssembler(const game::CSInPacket& assembler) {
    using game::CSInPacket;
    Require(assembler.RawLen() >= 0 && assembler.RawLen() <= game::LFPacket::s_MaxBuffSize);
    Require(assembler.GetState() != CSInPacket::RS_COMPLETED);
    if (assembler.GetState() == CSInPacket::RS_HEADER) Require(assembler.RawLen() < game::LFPacket::s_uHeaderLen);
}

void Drain(game::FrameReceiver& receiver) {
    while (std::optional<game::CSInPacket> frame = receiver.TakeOldest()) {
        Require(frame->GetState() == game::CSInPacket::RS_COMPLETED);
        Require(frame->RawLen() == frame->GetDataLen() + game::LFPacket::s_uHeaderLen);
        frame->DecodeINT();
        const std::span<const uint8_t> rest = frame->DecodeToStream();
        Require(rest.size() <= static_cast<size_t>(frame->GetDataLen()));
        Require(frame->isEnd());
    }
}

}  // namespace

// The connection's log lines would flood the fuzzer's output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleOutput(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    uint32_t split = data[0] | 1u;
    int32_t seed = 0;
    std::memcpy(&seed, data + 1, 4);
    data += 5;
    size -= 5;

    game::FrameReceiver receiver(game::PacketCipher::Default());
    receiver.Reset(seed);
    size_t position = 0;
    while (position < size) {
        split = split * 1103515245u + 12345u;
        const size_t take = std::min<size_t>(size - position, 1 + (split >> 16) % 2048);
        // An exactly sized copy, so that reading past the read shows up.
        const std::vector<uint8_t> read(data + position, data + position + take);
        position += take;
        const int32_t error = receiver.Consume(read, static_cast<int32_t>(read.size()));
        Drain(receiver);
        if (error) {
            Require(error >= game::CSInPacket::PacketErr_Num_Start && error <= game::CSInPacket::PacketErr_Num_End);
            return 0;
        }
        CheckAssembler(receiver.Assembler());
    }
    return 0;
}
