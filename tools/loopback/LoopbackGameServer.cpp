/*
 * Runs a game server on the loopback address, with one thread of its own doing the socket work.
 * Accepted connections become sessions; each feeds the bytes it reads to its receiver, and the
 * packets that come out are recorded by the server and passed to the handler for their command.
 * Outgoing bytes are queued as chunks under the session's lock and written one batch at a time on
 * the server's thread. Callers on other threads can wait for sessions and frames to arrive.
 */
#include "tools/loopback/LoopbackGameServer.h"

#include <algorithm>

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include "network/CSOutPacket.h"

namespace game::testsupport {

namespace {
constexpr size_t kReadBufferSize = 65536;
}

ServerSession::ServerSession(LoopbackGameServer& server, size_t index, asio::ip::tcp::socket socket,
                             GreetingSeeds seeds)
    : m_Server(server),
      m_Index(index),
      m_Seeds(seeds),
      m_Socket(std::move(socket)),
      m_PauseTimer(m_Socket.get_executor()),
      m_uSeqSnd(seeds.clientRecv),
      m_ReadBuffer(kReadBufferSize),
      m_Receiver(server.Cipher()) {
    // The seeds are named from the client's side, so they cross over here: sending starts from
    // clientRecv, receiving from clientSend.
    m_Receiver.SetSequence(seeds.clientSend);
}

// Byte 0 stays 0, then come the length at 1, clientSend at 5 and clientRecv at 9, four bytes each.
std::vector<uint8_t> ServerSession::Greeting() const {
    std::vector<uint8_t> bytes(13, 0);
    LFPacket::EncodeINT(bytes, 1, m_Server.Settings().greetingLength);
    LFPacket::EncodeINT(bytes, 5, m_Seeds.clientSend);
    LFPacket::EncodeINT(bytes, 9, m_Seeds.clientRecv);
    return bytes;
}

std::vector<uint8_t> ServerSession::Body(int32_t command, std::span<const uint8_t> message) {
    std::vector<uint8_t> body(LFPacket::s_nCommandLen + message.size());
    LFPacket::EncodeINT(body, 0, command);
    std::copy(message.begin(), message.end(), body.begin() + LFPacket::s_nCommandLen);
    return body;
}

// The lock is released before the caller can queue the bytes, so frames encoded here must be
// written in the order they were encoded.
std::vector<uint8_t> ServerSession::EncodeFrame(std::span<const uint8_t> body, uint8_t flag) {
    std::lock_guard lock(m_Lock);
    return EncodeFrameLocked(body, flag);
}

// Expects m_Lock to be held, since it works with the send sequence.
std::vector<uint8_t> ServerSession::EncodeFrameLocked(std::span<const uint8_t> body, uint8_t flag) {
    CSOutPacket packet;
    packet.EncodeBuffer(body);
    std::deque<SendPiece> pieces;
    std::vector<SendPiece> spare;
    packet.MakeBufferList(pieces, spare, m_uSeqSnd, m_Server.Cipher());
    std::vector<uint8_t> frame;
    for (const SendPiece& piece : pieces) frame.insert(frame.end(), piece.begin(), piece.end());
    frame[0] = flag;
    return frame;
}

std::vector<uint8_t> ServerSession::Header(int32_t bodyLength, uint8_t flag) {
    std::vector<uint8_t> header(LFPacket::s_uHeaderLen, flag);
    LFPacket::EncodeINT(header, 1, bodyLength);
    return header;
}

// Cuts are offsets into `bytes` in ascending order; one that does not pass the previous cut is
// skipped. Each piece but the first waits for splitPause: 13 bytes cut at 5 and 9 leave as 0-5, a
// pause, 5-9, a pause, 9-13.
void ServerSession::Write(std::vector<uint8_t> bytes, const std::vector<size_t>& splitAt) {
    size_t from = 0;
    for (size_t cut : splitAt) {
        cut = std::min(cut, bytes.size());
        if (cut <= from) continue;
        Enqueue({std::vector<uint8_t>(bytes.begin() + from, bytes.begin() + cut), from != 0, false});
        from = cut;
    }
    Enqueue({std::vector<uint8_t>(bytes.begin() + from, bytes.end()), from != 0, false});
}

void ServerSession::Send(int32_t command, std::span<const uint8_t> message) {
    // Key order and write order must agree, so both happen under one lock.
    std::lock_guard lock(m_Lock);
    m_Chunks.push_back({EncodeFrameLocked(Body(command, message), 0), false, false});
    // post never runs the handler inside this call, so WriteNext does not try to take m_Lock while
    // it is held here.
    asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->WriteNext(); });
}

// The close waits its turn in the queue, so chunks queued earlier are written first.
void ServerSession::Close() { Enqueue({{}, false, true}); }

void ServerSession::Reset() { Enqueue({{}, false, true, true}); }

void ServerSession::Enqueue(Chunk chunk) {
    {
        std::lock_guard lock(m_Lock);
        m_Chunks.push_back(std::move(chunk));
    }
    asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->WriteNext(); });
}

// Runs only on the server's thread, which is why m_bWriting and m_bPaused are used without the
// lock. A call that finds a write or pause under way returns; the completion calls again.
void ServerSession::WriteNext() {
    if (m_bWriting) return;
    std::unique_lock lock(m_Lock);
    if (m_Chunks.empty()) return;
    if (m_Chunks.front().close) {
        const bool reset = m_Chunks.front().reset;
        m_Chunks.clear();
        lock.unlock();
        std::error_code ignored;
        // A zero linger time makes the close send a reset.
        if (reset) m_Socket.set_option(asio::socket_base::linger(true, 0), ignored);
        // A shutdown would announce an orderly end before the reset, so only a plain close does
        // it.
        if (!reset) m_Socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        m_Socket.close(ignored);
        return;
    }
    if (m_Chunks.front().pauseBefore && !m_bPaused) {
        lock.unlock();
        // Marking the pause as a write holds back other WriteNext calls. The chunk stays at the
        // front, and m_bPaused lets it through next time instead of pausing again.
        m_bWriting = true;
        m_PauseTimer.expires_after(m_Server.Settings().splitPause);
        m_PauseTimer.async_wait([self = shared_from_this()](const std::error_code&) {
            self->m_bWriting = false;
            self->m_bPaused = true;
            self->WriteNext();
        });
        return;
    }
    m_bPaused = false;
    m_Writing = std::move(m_Chunks.front().bytes);
    m_Chunks.pop_front();
    // Joins chunks up to the next pause or close: A, B and a pausing C give one write of A and B,
    // then C on its own. m_Writing is a member because its bytes must outlive the asynchronous
    // write.
    while (!m_Chunks.empty() && !m_Chunks.front().pauseBefore && !m_Chunks.front().close) {
        m_Writing.insert(m_Writing.end(), m_Chunks.front().bytes.begin(), m_Chunks.front().bytes.end());
        m_Chunks.pop_front();
    }
    lock.unlock();
    m_bWriting = true;
    asio::async_write(m_Socket, asio::buffer(m_Writing),
                      [self = shared_from_this()](const std::error_code& error, size_t) {
                          self->m_bWriting = false;
                          if (!error) self->WriteNext();
                      });
}

void ServerSession::StartReading() {
    m_Socket.async_read_some(
        asio::buffer(m_ReadBuffer),
        [self = shared_from_this()](const std::error_code& error, size_t bytes) { self->OnRead(error, bytes); });
}

void ServerSession::OnRead(const std::error_code& error, size_t bytes) {
    if (error) return;
    const int32_t code = m_Receiver.Consume(m_ReadBuffer, static_cast<int32_t>(bytes));
    // Packets already complete are handed out before the error code is acted on, so good frames
    // ahead of a bad one still reach their handlers.
    while (std::optional<CSInPacket> packet = m_Receiver.TakeOldest()) {
        ReceivedFrame frame;
        frame.session = m_Index;
        frame.flag = packet->Flag();
        frame.command = packet->DecodeINT();
        const std::span<const uint8_t> body = packet->DecodeToStream();
        frame.body.assign(body.begin(), body.end());
        m_Server.OnFrame(*this, std::move(frame));
    }
    if (code) {
        m_Server.OnReceiveError(code);
        // A peer whose frames cannot be read any more is told so: it must not wait on
        // a server that stopped listening.
        Close();
        return;
    }
    StartReading();
}

LoopbackGameServer::LoopbackGameServer() : LoopbackGameServer(Options{}) {}

LoopbackGameServer::LoopbackGameServer(Options options)
    : m_Options(std::move(options)), m_Cipher(m_Options.cipher), m_Acceptor(m_Context) {
    const asio::ip::tcp::endpoint loopback(asio::ip::address_v4::loopback(), m_Options.port);
    m_Acceptor.open(loopback.protocol());
    m_Acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    m_Acceptor.bind(loopback);
    m_Acceptor.listen();
    // Port 0 lets the system choose, so the real port is read back after binding.
    m_Port = m_Acceptor.local_endpoint().port();
    Accept();
    m_Thread = std::thread([this] {
        // Keeps run() from returning when no operation is pending; only stop() ends it.
        auto work = asio::make_work_guard(m_Context);
        m_Context.run();
    });
}

// Joins the server's thread, so the server must not be destroyed from one of its own handlers.
LoopbackGameServer::~LoopbackGameServer() {
    m_Context.stop();
    m_Thread.join();
}

void LoopbackGameServer::Accept() {
    m_Acceptor.async_accept([this](const std::error_code& error, asio::ip::tcp::socket socket) {
        if (error) return;
        socket.set_option(asio::ip::tcp::no_delay(true));
        std::shared_ptr<ServerSession> session;
        {
            std::lock_guard lock(m_Lock);
            const size_t index = m_Sessions.size();
            // Sessions beyond the list reuse the last seeds: with two entries, sessions 0, 1, 2
            // get entries 0, 1, 1. The list needs at least one entry.
            const GreetingSeeds seeds = m_Options.seeds[std::min(index, m_Options.seeds.size() - 1)];
            session = std::make_shared<ServerSession>(*this, index, std::move(socket), seeds);
            m_Sessions.push_back(session);
        }
        m_Changed.notify_all();
        session->StartReading();
        // An onAccept callback replaces the greeting, so it has to send one itself if the client
        // expects it.
        if (m_Options.onAccept) {
            m_Options.onAccept(*session);
        } else {
            session->Write(session->Greeting());
        }
        Accept();
    });
}

void LoopbackGameServer::On(int32_t command, Handler handler) {
    std::lock_guard lock(m_Lock);
    m_Handlers[command] = std::move(handler);
}

void LoopbackGameServer::OnOther(Handler handler) {
    std::lock_guard lock(m_Lock);
    m_OtherHandler = std::move(handler);
}

void LoopbackGameServer::OnFrame(ServerSession& session, ReceivedFrame frame) {
    Handler handler;
    {
        std::lock_guard lock(m_Lock);
        m_Received.push_back(frame);
        const auto found = m_Handlers.find(frame.command);
        handler = found != m_Handlers.end() ? found->second : m_OtherHandler;
    }
    m_Changed.notify_all();
    // The handler was copied out and runs without m_Lock, so it may call On or Received. It runs
    // on the server's thread: waiting here for another frame would stop the reads that deliver it.
    if (handler) handler(session, frame);
}

void LoopbackGameServer::OnReceiveError(int32_t code) {
    {
        std::lock_guard lock(m_Lock);
        m_ReceiveError = code;
    }
    m_Changed.notify_all();
}

std::vector<ReceivedFrame> LoopbackGameServer::Received() const {
    std::lock_guard lock(m_Lock);
    return m_Received;
}

int32_t LoopbackGameServer::ReceiveError() const {
    std::lock_guard lock(m_Lock);
    return m_ReceiveError;
}

// Counts frames of all sessions since the start, not since the last call: after three frames,
// waiting for two more takes a count of 5.
bool LoopbackGameServer::WaitForFrames(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_Lock);
    return m_Changed.wait_for(lock, timeout, [&] { return m_Received.size() >= count; });
}

// The index counts from 0 in order of acceptance; null means the timeout passed first.
std::shared_ptr<ServerSession> LoopbackGameServer::WaitForSession(size_t index,
                                                                  std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_Lock);
    if (!m_Changed.wait_for(lock, timeout, [&] { return m_Sessions.size() > index; })) return nullptr;
    return m_Sessions[index];
}

}  // namespace game::testsupport
