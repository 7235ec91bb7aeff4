#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "network/FrameReceiver.h"
#include "network/PacketCipher.h"

namespace game::testsupport {

class LoopbackGameServer;

// A frame the server received and deciphered.
struct ReceivedFrame {
    size_t session = 0;  // index of the connection it came on, in accept order
    uint8_t flag = 0;
    int32_t command = 0;
    std::vector<uint8_t> body;  // the message bytes after the command id
};

// The seeds a greeting hands the client: of its send and of its receive sequence.
struct GreetingSeeds {
    int32_t clientSend = 0;
    int32_t clientRecv = 0;
};

// One accepted client connection. Every method may be called from any thread;
// writes leave in the order they were asked for, enciphered frames with the keys
// in that order.
class ServerSession : public std::enable_shared_from_this<ServerSession> {
public:
    ServerSession(LoopbackGameServer& server, size_t index, asio::ip::tcp::socket socket, GreetingSeeds seeds);

    size_t Index() const { return m_Index; }
    // The 13 greeting bytes with this session's seeds and the server's length field.
    std::vector<uint8_t> Greeting() const;
    // A frame body: the big-endian command id, then the message bytes.
    static std::vector<uint8_t> Body(int32_t command, std::span<const uint8_t> message);
    // A whole frame around `body`, enciphered with the next send key; steps the key.
    std::vector<uint8_t> EncodeFrame(std::span<const uint8_t> body, uint8_t flag = 0);
    // A clear frame header announcing `bodyLength`.
    static std::vector<uint8_t> Header(int32_t bodyLength, uint8_t flag = 0);

    // Writes `bytes`, cut into separate socket writes at the byte counts in
    // `splitAt` (ascending), with a pause before each later chunk so that the
    // client reads the chunks apart.
    void Write(std::vector<uint8_t> bytes, const std::vector<size_t>& splitAt = {});
    // EncodeFrame of Body(command, message), written at once.
    void Send(int32_t command, std::span<const uint8_t> message);
    // Closes the connection once everything asked for before has been written.
    void Close();
    // The same, but the client's side sees a reset instead of an orderly end.
    void Reset();

    void StartReading();

private:
    struct Chunk {
        std::vector<uint8_t> bytes;
        bool pauseBefore = false;
        bool close = false;
        bool reset = false;
    };

    std::vector<uint8_t> EncodeFrameLocked(std::span<const uint8_t> body, uint8_t flag);
    void Enqueue(Chunk chunk);
    void WriteNext();
    void OnRead(const std::error_code& error, size_t bytes);

    LoopbackGameServer& m_Server;
    const size_t m_Index;
    const GreetingSeeds m_Seeds;
    asio::ip::tcp::socket m_Socket;
    asio::steady_timer m_PauseTimer;

    std::mutex m_Lock;  // guards the send key and the chunk queue
    int32_t m_uSeqSnd;
    std::deque<Chunk> m_Chunks;
    // Io thread only.
    bool m_bWriting = false;
    bool m_bPaused = false;
    std::vector<uint8_t> m_Writing;
    std::vector<uint8_t> m_ReadBuffer;
    FrameReceiver m_Receiver;
};

// A fake logic, battle or chat server on a loopback port, with its own
// io thread. On each connect it runs `onAccept` (by default: the greeting in one
// write), then deciphers the client's frames, records them and answers each
// through the handler installed for its command id. A frame error ends the
// session: what was asked for before is written, then the connection closes.
class LoopbackGameServer {
public:
    using Handler = std::function<void(ServerSession&, const ReceivedFrame&)>;

    struct Options {
        // Session i takes seeds[min(i, size - 1)].
        std::vector<GreetingSeeds> seeds{{0x13572468, 0x2468ACE0}};
        // Bytes 1 to 4 of the greeting; anything but 8 makes it a bad greeting.
        int32_t greetingLength = 8;
        PacketCipherSettings cipher;
        std::function<void(ServerSession&)> onAccept;
        // Pause between the chunks of a split write.
        std::chrono::milliseconds splitPause{20};
        // Loopback port to listen on; 0 takes an ephemeral one.
        uint16_t port = 0;
    };

    LoopbackGameServer();
    explicit LoopbackGameServer(Options options);
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    uint16_t Port() const { return m_Port; }
    const Options& Settings() const { return m_Options; }
    const PacketCipher& Cipher() const { return m_Cipher; }

    void On(int32_t command, Handler handler);
    // Runs for every frame whose command id has no handler of its own.
    void OnOther(Handler handler);
    std::vector<ReceivedFrame> Received() const;
    bool WaitForFrames(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    std::shared_ptr<ServerSession> WaitForSession(size_t index,
                                                  std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // The frame error a session's receive side met, 0 while none.
    int32_t ReceiveError() const;

private:
    friend class ServerSession;

    void Accept();
    void OnFrame(ServerSession& session, ReceivedFrame frame);
    void OnReceiveError(int32_t code);

    const Options m_Options;
    const PacketCipher m_Cipher;
    asio::io_context m_Context;
    asio::ip::tcp::acceptor m_Acceptor;
    uint16_t m_Port = 0;

    mutable std::mutex m_Lock;
    mutable std::condition_variable m_Changed;
    std::vector<std::shared_ptr<ServerSession>> m_Sessions;
    std::vector<ReceivedFrame> m_Received;
    std::map<int32_t, Handler> m_Handlers;
    Handler m_OtherHandler;
    int32_t m_ReceiveError = 0;

    std::thread m_Thread;
};

}  // namespace game::testsupport
