/*
 * Runs both ends of a framed, enciphered loopback exchange: an asio server on its own thread and a
 * blocking client. The server's greeting hands over two seeds, one per direction, and from then on
 * each side advances its sequence once per frame, so frames must be handled in order, without
 * skipping any. AppendFrame builds the outgoing frames for both ends.
 */
#include "bench/network/FramedEcho.h"

#include <cstring>

#include <asio/read.hpp>
#include <asio/write.hpp>

#include "network/FrameReceiver.h"
#include "network/LFPacket.h"

namespace bench {

using game::LFPacket;

void AppendFrame(std::vector<uint8_t>& out, std::span<const uint8_t> body, int32_t& sequence,
                 const game::PacketCipher& cipher) {
    // The key advances before enciphering, so the seed itself never enciphers a frame; the reading
    // side steps in the same order.
    sequence = cipher.NextEncKey(sequence);
    const size_t at = out.size();
    out.resize(at + LFPacket::s_uHeaderLen + body.size());
    // Taken only after the resize, which may move the storage; for the same reason body must not
    // point into out.
    const std::span<uint8_t> frame(out.data() + at, LFPacket::s_uHeaderLen + body.size());
    frame[0] = 0;
    LFPacket::EncodeINT(frame, 1, static_cast<int32_t>(body.size()));
    cipher.Encrypt(frame, LFPacket::s_uHeaderLen, body, 0, static_cast<int32_t>(body.size()), sequence);
}

namespace {

// One connection: the greeting, then every read's frames deciphered and echoed
// in one write before the next read.
class EchoSession : public std::enable_shared_from_this<EchoSession> {
public:
    explicit EchoSession(asio::ip::tcp::socket socket) : m_Socket(std::move(socket)), m_Receiver(m_Cipher) {
        // The seeds cross over: what the client sends with, this side receives with, and
        // m_SendSequence starts from the client's receive seed.
        m_Receiver.Reset(kClientSendSeed);
    }

    // Needs a shared_ptr owner already, because the handlers call shared_from_this; hence it is
    // separate from the constructor.
    void Start() {
        m_Socket.set_option(asio::ip::tcp::no_delay(true));
        // Thirteen bytes: a zero byte, the body length 8 at offset 1, then the two seeds at 5 and
        // 9, unenciphered.
        m_Out.assign(13, 0);
        LFPacket::EncodeINT(m_Out, 1, 8);
        LFPacket::EncodeINT(m_Out, 5, kClientSendSeed);
        LFPacket::EncodeINT(m_Out, 9, kClientRecvSeed);
        WriteThenRead();
    }

private:
    void Read() {
        m_Socket.async_read_some(asio::buffer(m_In),
                                 [self = shared_from_this()](const std::error_code& error, size_t bytes) {
                                     // Returning without starting another operation releases the
                                     // handler's reference, the one keeping the session alive.
                                     if (error) return;
                                     if (self->m_Receiver.Consume(self->m_In, static_cast<int32_t>(bytes)) != 0) return;
                                     self->m_Out.clear();
                                     while (auto frame = self->m_Receiver.TakeOldest()) {
                                         AppendFrame(self->m_Out, frame->Raw().subspan(LFPacket::s_uHeaderLen),
                                                     self->m_SendSequence, self->m_Cipher);
                                     }
                                     // A read that completes no frame leaves nothing to echo, so
                                     // reading simply goes on.
                                     if (self->m_Out.empty())
                                         self->Read();
                                     else
                                         self->WriteThenRead();
                                 });
    }

    void WriteThenRead() {
        // m_Out must stay untouched until the write completes; the next read, whose handler clears
        // it, starts only then.
        asio::async_write(m_Socket, asio::buffer(m_Out),
                          [self = shared_from_this()](const std::error_code& error, size_t) {
                              if (!error) self->Read();
                          });
    }

    asio::ip::tcp::socket m_Socket;
    // Declared ahead of m_Receiver, which is constructed from it.
    const game::PacketCipher m_Cipher;
    game::FrameReceiver m_Receiver;
    int32_t m_SendSequence = kClientRecvSeed;
    std::vector<uint8_t> m_In = std::vector<uint8_t>(1 << 17);
    std::vector<uint8_t> m_Out;
};

}  // namespace

FramedEchoServer::FramedEchoServer() : m_Acceptor(m_Context, {asio::ip::address_v4::loopback(), 0}) {
    // Queued before the thread starts, since run() returns at once when it has no work.
    Accept();
    m_Thread = std::thread([this] { m_Context.run(); });
}

FramedEchoServer::~FramedEchoServer() {
    m_Context.stop();
    m_Thread.join();
}

void FramedEchoServer::Accept() {
    m_Acceptor.async_accept([this](const std::error_code& error, asio::ip::tcp::socket socket) {
        if (error) return;
        std::make_shared<EchoSession>(std::move(socket))->Start();
        Accept();
    });
}

BareFramedClient::BareFramedClient(uint16_t port) : m_Socket(m_Context) {
    m_Socket.connect({asio::ip::address_v4::loopback(), port});
    m_Socket.set_option(asio::ip::tcp::no_delay(true));
    std::vector<uint8_t> greeting(13);
    asio::read(m_Socket, asio::buffer(greeting));
    m_SendSequence = LFPacket::DecodeINT(greeting, 5);
    m_RecvSequence = LFPacket::DecodeINT(greeting, 9);
}

size_t BareFramedClient::Exchange(std::span<const std::vector<uint8_t>> bodies) {
    const game::PacketCipher& cipher = game::PacketCipher::Default();
    m_Out.clear();
    for (const auto& body : bodies) AppendFrame(m_Out, body, m_SendSequence, cipher);
    asio::write(m_Socket, asio::buffer(m_Out));
    // Reads whatever has arrived into one buffer and deciphers the frames it completes.
    size_t received = 0;
    size_t frames = 0;
    // Starting from zero works because each call reads all its echoes before returning.
    size_t filled = 0;
    while (frames < bodies.size()) {
        if (m_Socket.available() == 0) {
            std::this_thread::yield();
            continue;
        }
        if (m_In.size() - filled < kReadChunk) m_In.resize(filled + kReadChunk);
        filled += m_Socket.read_some(asio::buffer(m_In.data() + filled, m_In.size() - filled));
        size_t at = 0;
        while (filled - at >= LFPacket::s_uHeaderLen) {
            const std::span<uint8_t> rest(m_In.data() + at, filled - at);
            const auto length = static_cast<size_t>(LFPacket::DecodeINT(rest, 1));
            // An incomplete frame waits for more bytes, with the sequence not yet advanced.
            if (rest.size() < LFPacket::s_uHeaderLen + length) break;
            m_RecvSequence = cipher.NextEncKey(m_RecvSequence);
            cipher.Decrypt(rest, LFPacket::s_uHeaderLen, static_cast<int32_t>(length), m_RecvSequence);
            received += length;
            ++frames;
            at += LFPacket::s_uHeaderLen + length;
        }
        // Moves the partial frame to the front: of 100 bytes holding one 69-byte frame, 31 remain.
        std::memmove(m_In.data(), m_In.data() + at, filled - at);
        filled -= at;
    }
    return received;
}

}  // namespace bench
