#include "network/CSClientSocket.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "network/NetIoService.h"
#include "network/NetLog.h"
#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "network/SocketErrors.h"

namespace game {

namespace {

asio::ip::address ResolveAddress(const std::string& address) {
    std::error_code error;
    const asio::ip::address literal = asio::ip::make_address(address, error);
    if (!error) return literal;
    asio::ip::tcp::resolver resolver(NetIoService::Context());
    const auto answer = resolver.resolve(asio::ip::tcp::v4(), address, "", error);
    if (error || answer.empty()) throw std::runtime_error("IP Address Error");
    return answer.begin()->endpoint().address();
}

std::string EndPointText(const asio::ip::tcp::endpoint& endPoint) {
    return fmt::format("{0}:{1}", endPoint.address().to_string(), endPoint.port());
}

bool IsFrameError(int32_t code) {
    return code >= CSInPacket::PacketErr_Num_Start && code <= CSInPacket::PacketErr_Num_End;
}

// How long pieces held back for the next pump wait at most when no pump comes.
constexpr auto kLongestHold = std::chrono::microseconds(500);

std::string ReadFailure(const char* what, const std::error_code& error) {
    return fmt::format("reading {0} failed: {1}", what, error.message());
}

}  // namespace

CSClientSocket::CSClientSocket(EServerType serverType, const SocketOptions& options)
    : m_Cipher(options.cipher),
      m_Clock(*options.clock),
      m_ServerType(serverType),
      m_Receiver(m_Cipher),
      m_HoldTimer(NetIoService::Context(), kLongestHold),
      m_ReceiveBuffer(LFPacket::s_MaxBuffSize) {}

CSClientSocket::~CSClientSocket() {
    if (m_ParkedHandle >= 0) ::close(m_ParkedHandle);
}

void CSClientSocket::SetCallback(IClientSocketCallback* callback) {
    HOTFIX_HOOK(methods::CSClientSocket::SetCallback, void, this, callback);
    Lock lock(m_Lock);
    mCallback = callback;
}

void CSClientSocket::AddStub(IStub* stub) {
    HOTFIX_HOOK(methods::CSClientSocket::AddStub, void, this, stub);
    Lock lock(m_Lock);
    m_lStub.push_back(stub);
}

void CSClientSocket::ClearStubs() {
    HOTFIX_HOOK(methods::CSClientSocket::ClearStubs, void, this);
    Lock lock(m_Lock);
    m_lStub.clear();
}

bool CSClientSocket::HasSocket() const {
    HOTFIX_HOOK(methods::CSClientSocket::HasSocket, bool, this);
    Lock lock(m_Lock);
    return m_sock != nullptr;
}

uint64_t CSClientSocket::Generation() const {
    HOTFIX_HOOK(methods::CSClientSocket::Generation, uint64_t, this);
    Lock lock(m_Lock);
    return m_Generation;
}

bool CSClientSocket::IsValid() const {
    HOTFIX_HOOK(methods::CSClientSocket::IsValid, bool, this);
    Lock lock(m_Lock);
    return m_sock != nullptr && m_eSockState.load() > ClientState_None;
}

bool CSClientSocket::HasFramesToDeliver() const {
    HOTFIX_HOOK(methods::CSClientSocket::HasFramesToDeliver, bool, this);
    Lock lock(m_Lock);
    return m_Receiver.Pending() > 0;
}

void CSClientSocket::Start(const std::string& address, int32_t port) {
    HOTFIX_HOOK(methods::CSClientSocket::Start, void, this, address, port);
    const std::shared_ptr<CSClientSocket> self = shared_from_this();
    if (port < 0 || port > 65535) throw std::out_of_range(fmt::format("port {0} out of range", port));
    const asio::ip::tcp::endpoint endPoint(ResolveAddress(address), static_cast<uint16_t>(port));

    std::unique_lock lock(m_Lock);
    if (m_sock) {
        netlog::Debug("stop server ", EndPointText(m_ipEndPoint));
        ShutdownSocket();
    }
    ++m_uStarts;
    ResetContext();
    m_ipEndPoint = endPoint;
    m_sock = std::make_unique<Socket>(NetIoService::Context());
    const uint64_t generation = ++m_Generation;
    m_AwaitedIo.emplace([weak = weak_from_this(), generation] {
        if (const std::shared_ptr<CSClientSocket> socket = weak.lock()) socket->ArmReadableWait(generation);
    });
    std::error_code error;
    m_sock->open(asio::ip::tcp::v4(), error);
    // Reads and writes made in the pump return at once with what the socket holds or takes.
    if (!error) m_sock->non_blocking(true, error);
    if (!error) {
        // asio reports every connect through this completion, one made at once included.
        m_sock->async_connect(endPoint, [self, generation](const std::error_code& result) {
            self->OnConnectCompleted(generation, result);
            tasks::WakeForIo();
        });
    }
    netlog::Debug("start server ", EndPointText(endPoint));
    // A socket that cannot even be opened has failed at once; the deadline closes it.
    // The owner hears it without the lock, which its handler may need.
    if (error && mCallback) {
        lock.unlock();
        mCallback->OnConnectError();
        lock.lock();
    }
    mConnectTimeOut = m_Clock.NowMilliseconds() + CONNNET_TIME_OUT;
    m_eSockState = ClientState_Started;
}

void CSClientSocket::ResetContext() {
    HOTFIX_HOOK(methods::CSClientSocket::ResetContext, void, this);
    m_eSockState = ClientState_None;
    m_lStub.clear();
    mVerifyPacket.Reset();
    mVerifyRecvArgs = {};
    m_bReadableWatched = false;
    m_Receiver.Reset(0);
    for (auto& packet : m_lOutPacket) m_qOutPacketPool.push_back(std::move(packet));
    m_lOutPacket.clear();
    for (auto& piece : m_WriteQueue) mqDataSendArgs.push_back(std::move(piece));
    m_WriteQueue.clear();
    m_WriteOffset = 0;
    m_bWriting = false;
    m_bWroteSincePump = false;
    m_bHolding = false;
    mConnectTimeOut = 0;
    mThreadExceptionFlag = {};
    m_uSeqSnd = 0;
    mNextSentableTime = 0;
}

void CSClientSocket::ShutdownSocket() {
    HOTFIX_HOOK(methods::CSClientSocket::ShutdownSocket, void, this);
    if (!m_sock) return;
    if (m_ParkedHandle >= 0) {
        ::shutdown(m_ParkedHandle, SHUT_RDWR);
        ::close(std::exchange(m_ParkedHandle, -1));
    }
    std::error_code ignored;
    m_sock->shutdown(Socket::shutdown_both, ignored);
    m_sock->close(ignored);
    m_sock.reset();
    m_AwaitedIo.reset();
    ++m_Generation;
}

void CSClientSocket::SetLatch(int32_t code, std::string reason) {
    HOTFIX_HOOK(methods::CSClientSocket::SetLatch, void, this, code, reason);
    mThreadExceptionFlag.bSignaled = true;
    mThreadExceptionFlag.errorCode = code;
    mThreadExceptionFlag.reason = std::move(reason);
}

// An interrupted call is no error; it stays latched until another replaces it.
bool CSClientSocket::LatchedErrorPending() const {
    HOTFIX_HOOK(methods::CSClientSocket::LatchedErrorPending, bool, this);
    return mThreadExceptionFlag.bSignaled && mThreadExceptionFlag.errorCode != SocketError::Interrupted;
}

bool CSClientSocket::TakeLatchedError(int32_t& code, std::string& reason) {
    HOTFIX_HOOK(methods::CSClientSocket::TakeLatchedError, bool, this, hotfix::Opaque(&code), hotfix::Opaque(&reason));
    Lock lock(m_Lock);
    if (!LatchedErrorPending()) return false;
    code = mThreadExceptionFlag.errorCode;
    reason = std::move(mThreadExceptionFlag.reason);
    mThreadExceptionFlag = {};
    return true;
}

void CSClientSocket::OnConnectCompleted(uint64_t generation, const std::error_code& error) {
    HOTFIX_HOOK(methods::CSClientSocket::OnConnectCompleted, void, this, generation, hotfix::Opaque(&error));
    Lock lock(m_Lock);
    if (generation != m_Generation) return;
    if (error) {
        SetLatch(SocketError::AddressNotAvailable,
                 fmt::format("connecting to {0} failed: {1}", EndPointText(m_ipEndPoint), error.message()));
        return;
    }
    // Pieces of one frame go out back to back; Nagle would hold the second for the peer's delayed ack.
    std::error_code ignored;
    m_sock->set_option(asio::ip::tcp::no_delay(true), ignored);
    m_eSockState = ClientState_Connected;
}

void CSClientSocket::StartGreetingRead() {
    HOTFIX_HOOK(methods::CSClientSocket::StartGreetingRead, void, this);
    if (!mVerifyRecvArgs.mbRecvDone) return;
    mVerifyRecvArgs.mbRecvDone = false;
    mVerifyRecvArgs.mAsyncArgs = mVerifyPacket.Missing();
    m_sock->async_read_some(
        asio::buffer(mVerifyRecvArgs.mAsyncArgs.data(), mVerifyRecvArgs.mAsyncArgs.size()),
        [self = shared_from_this(), generation = m_Generation.load()](const std::error_code& result, size_t bytes) {
            self->OnGreetingReceived(generation, result, bytes);
            tasks::WakeForIo();
        });
}

void CSClientSocket::PollGreeting() {
    HOTFIX_HOOK(methods::CSClientSocket::PollGreeting, void, this);
    Lock lock(m_Lock);
    // The pump read the state without the lock; a greeting completed since then needs no more reads.
    if (!m_sock || m_eSockState.load() != ClientState_Connected) return;
    StartGreetingRead();
}

void CSClientSocket::OnGreetingReceived(uint64_t generation, const std::error_code& error, size_t bytes) {
    HOTFIX_HOOK(methods::CSClientSocket::OnGreetingReceived, void, this, generation, hotfix::Opaque(&error), bytes);
    Lock lock(m_Lock);
    if (generation != m_Generation) return;
    mVerifyRecvArgs.mbRecvDone = true;
    if (m_eSockState.load() != ClientState_Connected) return;
    if (error == asio::error::eof) {
        SetLatch(SocketError::NotConnected, "the server ended the connection before its greeting was complete");
        return;
    }
    if (error) {
        SetLatch(SocketErrorCode(error), ReadFailure("the greeting", error));
        return;
    }
    mVerifyPacket.Received(static_cast<int32_t>(bytes));
    if (!mVerifyPacket.IsComplete()) return;
    if (!mVerifyPacket.IsValid()) {
        SetLatch(SocketError::BadGreeting, fmt::format("bad greeting: its length field reads {0}, not {1}",
                                                       mVerifyPacket.LengthField(), CSVerifyPacket::s_nExpectedLength));
        return;
    }
    m_uSeqSnd = mVerifyPacket.SendSeed();
    m_Receiver.SetSequence(mVerifyPacket.RecvSeed());
    m_eSockState = ClientState_Verified;
}

int32_t CSClientSocket::OnPollRead() {
    HOTFIX_HOOK(methods::CSClientSocket::OnPollRead, int32_t, this);
    Lock lock(m_Lock);
    if (!m_sock) return 0;
    if (m_eSockState.load() < ClientState_ConnectSuccess) return SocketError::NotConnected;
    if (!m_bReadableWatched && !m_bWriting) Park();
    const ssize_t bytes = ::recv(Handle(), m_ReceiveBuffer.data(), m_ReceiveBuffer.size(), 0);
    if (bytes > 0) {
        OnDataRead({}, static_cast<size_t>(bytes));
    } else if (bytes == 0) {
        OnDataRead(asio::error::eof, 0);
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
        OnDataRead(std::error_code(errno, std::system_category()), 0);
    }
    return 0;
}

// While nothing waits on it, the socket is out of the io thread's poller: there every
// segment that arrives would wake the io thread, for nothing, since the pump reads the
// socket itself.
void CSClientSocket::Park() {
    HOTFIX_HOOK(methods::CSClientSocket::Park, void, this);
    if (m_ParkedHandle >= 0) return;
    std::error_code error;
    const Socket::native_handle_type handle = m_sock->release(error);
    if (!error) m_ParkedHandle = handle;
}

// Back in the poller for a wait; the next pump with nothing outstanding parks it again.
bool CSClientSocket::Unpark() {
    HOTFIX_HOOK(methods::CSClientSocket::Unpark, bool, this);
    if (m_ParkedHandle < 0) return true;
    std::error_code error;
    m_sock->assign(asio::ip::tcp::v4(), m_ParkedHandle, error);
    if (error) {
        SetLatch(SocketErrorCode(error));
        tasks::WakeForIo();
        return false;
    }
    m_ParkedHandle = -1;
    return true;
}

int CSClientSocket::Handle() const {
    HOTFIX_HOOK(methods::CSClientSocket::Handle, int, this);
    return m_ParkedHandle >= 0 ? m_ParkedHandle : m_sock->native_handle();
}

// A wait started on a socket that already holds bytes (or its end) completes at once:
// asio re-arms the socket's registration with the poller when a wait starts. Frames
// the pump has read and not yet delivered, or a failure it has yet to report, are work
// for the next pump: the loop does not sleep on them.
void CSClientSocket::ArmReadableWait(uint64_t generation) {
    HOTFIX_HOOK(methods::CSClientSocket::ArmReadableWait, void, this, generation);
    Lock lock(m_Lock);
    if (generation != m_Generation || !m_sock || m_eSockState.load() < ClientState_ConnectSuccess) return;
    if (m_Receiver.Pending() > 0 || LatchedErrorPending()) {
        tasks::WakeForIo();
        return;
    }
    WatchReadable();
}

void CSClientSocket::WatchReadable() {
    HOTFIX_HOOK(methods::CSClientSocket::WatchReadable, void, this);
    if (m_bReadableWatched || !Unpark()) return;
    m_bReadableWatched = true;
    m_sock->async_wait(Socket::wait_read, [self = shared_from_this(), generation = m_Generation.load()](
                                              const std::error_code&) { self->OnReadable(generation); });
}

// Runs without the lock, so that a pump holding it never makes the io thread wait. A
// wait of a socket replaced meanwhile may clear the new socket's mark: the pump then
// starts a second wait, which only wakes the frame loop once more. A failed wait
// needs nothing of its own: the pump's next read meets the socket's failure.
void CSClientSocket::OnReadable(uint64_t generation) {
    HOTFIX_HOOK(methods::CSClientSocket::OnReadable, void, this, generation);
    if (generation == m_Generation) m_bReadableWatched = false;
    tasks::WakeForIo();
}

void CSClientSocket::OnDataRead(const std::error_code& error, size_t bytes) {
    HOTFIX_HOOK(methods::CSClientSocket::OnDataRead, void, this, hotfix::Opaque(&error), bytes);
    if (error == asio::error::eof) {
        // The frames that came before the end stay for delivery.
        SetLatch(SocketError::NotConnected, "the server ended the connection");
        return;
    }
    if (error) {
        m_Receiver.Discard();
        SetLatch(SocketErrorCode(error), ReadFailure("frames", error));
        return;
    }
    const int32_t code = m_Receiver.Consume(m_ReceiveBuffer, static_cast<int32_t>(bytes));
    if (code) {
        std::string reason = m_Receiver.Describe(code);
        m_Receiver.Discard();
        SetLatch(code, std::move(reason));
    }
}

std::unique_ptr<CSOutPacket> CSClientSocket::BuildPacket(int32_t code, std::span<const uint8_t> body) {
    std::unique_ptr<CSOutPacket> packet;
    if (m_qOutPacketPool.empty()) {
        packet = std::make_unique<CSOutPacket>();
    } else {
        packet = std::move(m_qOutPacketPool.back());
        m_qOutPacketPool.pop_back();
    }
    packet->Reset();
    packet->EncodeINT(code);
    packet->EncodeBuffer(body);
    return packet;
}

void CSClientSocket::Send(int32_t code, std::span<const uint8_t> body) {
    HOTFIX_HOOK(methods::CSClientSocket::Send, void, this, code, hotfix::Opaque(&body));
    Lock lock(m_Lock);
    m_lOutPacket.push_front(BuildPacket(code, body));
}

// The body's bytes are cut into pieces where they are: the packet a queued send needs
// would only copy them.
void CSClientSocket::DirectlySend(int32_t code, std::span<const uint8_t> body) {
    HOTFIX_HOOK(methods::CSClientSocket::DirectlySend, void, this, code, hotfix::Opaque(&body));
    std::array<uint8_t, LFPacket::s_nCommandLen> command{};
    LFPacket::EncodeINT(command, 0, code);
    Lock lock(m_Lock);
    if (!m_sock) return;
    CSOutPacket::CutFrame(command, body, m_WriteQueue, mqDataSendArgs, m_uSeqSnd, m_Cipher);
    WriteOrHold();
}

void CSClientSocket::SocketSend(const CSOutPacket& packet) {
    HOTFIX_HOOK(methods::CSClientSocket::SocketSend, void, this, &packet);
    if (!m_sock) return;
    packet.MakeBufferList(m_WriteQueue, mqDataSendArgs, m_uSeqSnd, m_Cipher);
    WriteOrHold();
}

void CSClientSocket::WriteOrHold() {
    HOTFIX_HOOK(methods::CSClientSocket::WriteOrHold, void, this);
    if (m_bWriting) return;
    if (!m_bWroteSincePump) {
        m_bWroteSincePump = true;
        WriteQueuedPieces();
        return;
    }
    HoldQueuedPieces();
}

void CSClientSocket::HoldQueuedPieces() {
    HOTFIX_HOOK(methods::CSClientSocket::HoldQueuedPieces, void, this);
    // A hold already begun has its end coming: the timer is armed, or its expiry is
    // waiting for this lock and finds the mark set. The mark is written only under the
    // lock, so the frames after a burst's first pay no atomic exchanges.
    if (m_bHolding.load(std::memory_order_relaxed)) return;
    m_bHolding = true;
    if (m_bHoldTimerArmed.exchange(true)) return;
    m_HoldTimer.Arm([self = shared_from_this()] { self->OnHoldEnded(); });
}

// Takes the lock only when pieces are still held: the pump has usually written them,
// and a lock taken in the middle of a burst of sends would make the sender wait. The
// mark is cleared before the pieces are looked at, so pieces held after the look arm
// the timer again. Whatever is queued then leaves, pieces of a socket started since
// included: a write from the front of the queue keeps the order whichever socket it is.
void CSClientSocket::OnHoldEnded() {
    HOTFIX_HOOK(methods::CSClientSocket::OnHoldEnded, void, this);
    m_bHoldTimerArmed = false;
    if (!m_bHolding) return;
    Lock lock(m_Lock);
    m_bHolding = false;
    m_bWroteSincePump = false;
    if (m_sock && !m_bWriting) WriteQueuedPieces();
}

size_t CSClientSocket::GatherQueuedPieces(size_t& offered) {
    HOTFIX_HOOK(methods::CSClientSocket::GatherQueuedPieces, size_t, this, hotfix::Opaque(&offered));
    size_t count = 0;
    offered = 0;
    for (const SendPiece& piece : m_WriteQueue) {
        if (count == m_Gather.size()) break;
        const size_t skip = count == 0 ? m_WriteOffset : 0;
        m_Gather[count++] = {const_cast<uint8_t*>(piece.data() + skip), piece.size() - skip};
        offered += piece.size() - skip;
    }
    return count;
}

void CSClientSocket::DropWritten(size_t bytes) {
    HOTFIX_HOOK(methods::CSClientSocket::DropWritten, void, this, bytes);
    m_WriteOffset += bytes;
    while (!m_WriteQueue.empty() && m_WriteOffset >= m_WriteQueue.front().size()) {
        m_WriteOffset -= m_WriteQueue.front().size();
        mqDataSendArgs.push_back(std::move(m_WriteQueue.front()));
        m_WriteQueue.pop_front();
    }
}

// Writes the queue from its front on the calling thread without waiting (the socket
// is non-blocking), one gather after another while the socket takes them whole: the
// pieces of a burst leave in one system call, where asio's writes take 64 buffers.
// When the socket takes less, a wait for room on the io thread writes the rest there.
void CSClientSocket::WriteQueuedPieces() {
    HOTFIX_HOOK(methods::CSClientSocket::WriteQueuedPieces, void, this);
    while (!m_WriteQueue.empty()) {
        size_t offered = 0;
        msghdr message{};
        message.msg_iov = m_Gather.data();
        message.msg_iovlen = GatherQueuedPieces(offered);
        const ssize_t written = ::sendmsg(Handle(), &message, MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            HandleSendError(SocketErrorCode(std::error_code(errno, std::system_category())));
            return;
        }
        DropWritten(static_cast<size_t>(written));
        if (static_cast<size_t>(written) < offered) break;
    }
    if (m_WriteQueue.empty() || !Unpark()) return;
    m_bWriting = true;
    m_sock->async_wait(Socket::wait_write,
                       [self = shared_from_this(), generation = m_Generation.load()](const std::error_code& error) {
                           self->OnWritable(generation, error);
                           tasks::WakeForIo();
                       });
}

void CSClientSocket::OnWritable(uint64_t generation, const std::error_code& error) {
    HOTFIX_HOOK(methods::CSClientSocket::OnWritable, void, this, generation, hotfix::Opaque(&error));
    Lock lock(m_Lock);
    if (generation != m_Generation) return;
    m_bWriting = false;
    if (error) {
        HandleSendError(SocketErrorCode(error));
        return;
    }
    WriteQueuedPieces();
}

void CSClientSocket::HandleSendError(int32_t code) {
    HOTFIX_HOOK(methods::CSClientSocket::HandleSendError, void, this, code);
    for (auto& packet : m_lOutPacket) m_qOutPacketPool.push_back(std::move(packet));
    m_lOutPacket.clear();
    SetLatch(code);
    // The pump closes the connection; a frame loop waiting for input wakes for it.
    tasks::WakeForIo();
}

int32_t CSClientSocket::OnPollWrite() {
    HOTFIX_HOOK(methods::CSClientSocket::OnPollWrite, int32_t, this);
    Lock lock(m_Lock);
    if (m_eSockState.load() < ClientState_ConnectSuccess) return SocketError::NotConnected;
    // Pieces held back since the last pump leave now, in one gather.
    m_bWroteSincePump = false;
    m_bHolding = false;
    if (m_bHoldTimerArmed.exchange(false)) m_HoldTimer.Disarm();
    if (!m_bWriting) WriteQueuedPieces();
    if (m_lOutPacket.empty()) return 0;
    const int64_t now = m_Clock.NowTicks();
    if (now <= mNextSentableTime.load()) return 0;
    mNextSentableTime = now + s_nSendInterval;
    std::unique_ptr<CSOutPacket> packet = std::move(m_lOutPacket.back());
    m_lOutPacket.pop_back();
    SocketSend(*packet);
    m_qOutPacketPool.push_back(std::move(packet));
    return 0;
}

size_t CSClientSocket::TakeFrames(std::vector<CSInPacket>& batch, size_t& taken, uint32_t& starts) {
    HOTFIX_HOOK(methods::CSClientSocket::TakeFrames, size_t, this, hotfix::Opaque(&batch), hotfix::Opaque(&taken),
                hotfix::Opaque(&starts));
    Lock lock(m_Lock);
    starts = m_uStarts.load();
    if (m_eSockState.load() < ClientState_ConnectSuccess) return 0;
    taken = m_Receiver.TakeAll(batch, taken);
    return taken;
}

void CSClientSocket::Deliver(CSInPacket& frame) {
    HOTFIX_HOOK(methods::CSClientSocket::Deliver, void, this, &frame);
    if (frame.GetDataLen() == 0 || m_lStub.empty()) return;
    if (frame.GetDataLen() < LFPacket::s_nCommandLen) {
        netlog::Error(fmt::format("frame of {0} bytes is too short for a command id; dropped", frame.GetDataLen()));
        OnErrorPacketBroken(CSInPacket::PacketErr_Empty_Packet);
        return;
    }
    const int32_t code = frame.DecodeINT();
    // Handlers may add or clear stubs; the index walk stays inside the list.
    for (size_t i = 0; i < m_lStub.size(); ++i) {
        IStub* stub = m_lStub[i];
        if (!stub->CanProcessPacket(code)) continue;
        frame.SetOffset(LFPacket::s_uHeaderLen);
        try {
            stub->ProcessPacket(frame);
        } catch (const std::exception& e) {
            netlog::Error(fmt::format("frame {0} failed in its handler and is dropped: {1}", code, e.what()));
            return;
        }
    }
}

// The pump's frames are taken under one lock and delivered without it. A handler that
// closes the connection leaves the rest of them to be delivered; one that starts it
// again drops them, as Start drops the frames not yet taken: they came from the old
// connection. The batch is the pump's own while it delivers (a pump inside a handler
// takes another), and its frames go back to the receiver with the next take.
void CSClientSocket::PeekAllPackets() {
    HOTFIX_HOOK(methods::CSClientSocket::PeekAllPackets, void, this);
    std::vector<CSInPacket> batch;
    batch.swap(m_Delivered);
    size_t taken = std::exchange(m_uDelivered, 0);
    uint32_t starts = 0;
    const size_t count = TakeFrames(batch, taken, starts);
    for (size_t i = 0; i < count && m_uStarts.load() == starts; ++i) Deliver(batch[i]);
    m_Delivered.swap(batch);
    m_uDelivered = taken;
}

void CSClientSocket::Close(int32_t errorCode) {
    HOTFIX_HOOK(methods::CSClientSocket::Close, void, this, errorCode);
    netlog::Debug("Sorket Close",
                  fmt::format(" errorCode : {0}   m_ServerType : {1}", errorCode, EServerTypeName(m_ServerType)));
    {
        Lock lock(m_Lock);
        ShutdownSocket();
    }
    if (mCallback) mCallback->OnClose(errorCode);
}

void CSClientSocket::CloseOnFailure(int32_t code, const std::string& reason) {
    HOTFIX_HOOK(methods::CSClientSocket::CloseOnFailure, void, this, code, reason);
    netlog::Error(fmt::format("{0} connection closed with {1}: {2}", EServerTypeName(m_ServerType), code,
                              reason.empty() ? fmt::format("socket error {0}", code) : reason));
    Close(code);
}

bool CSClientSocket::DeadlinePassed() const {
    HOTFIX_HOOK(methods::CSClientSocket::DeadlinePassed, bool, this);
    return mConnectTimeOut != 0 && m_Clock.NowMilliseconds() > mConnectTimeOut;
}

void CSClientSocket::Update() {
    HOTFIX_HOOK(methods::CSClientSocket::Update, void, this);
    if (m_eSockState.load() == ClientState_None || !HasSocket()) return;
    int32_t code = 0;
    std::string reason;
    if (TakeLatchedError(code, reason)) {
        // Frames that arrived before the server ended the connection still reach the
        // stubs, unless a handler closes or restarts the connection meanwhile.
        if (code == SocketError::NotConnected && m_eSockState.load() == ClientState_ConnectSuccess) {
            const uint64_t generation = Generation();
            PeekAllPackets();
            if (generation != Generation()) return;
        }
        CloseOnFailure(code, reason);
        return;
    }
    switch (m_eSockState.load()) {
        case ClientState_None:
        case ClientState_Started:
            if (DeadlinePassed()) {
                mConnectTimeOut = 0;
                CloseOnFailure(SocketError::TimedOut,
                               fmt::format("no connection within {0} ms", static_cast<int32_t>(CONNNET_TIME_OUT)));
            }
            return;
        case ClientState_Connected:
            // The deadline runs on until the greeting is checked: a server that accepts
            // and never greets is a failed connect.
            if (DeadlinePassed()) {
                mConnectTimeOut = 0;
                CloseOnFailure(SocketError::TimedOut,
                               fmt::format("no greeting within {0} ms", static_cast<int32_t>(CONNNET_TIME_OUT)));
                return;
            }
            PollGreeting();
            return;
        case ClientState_Verified:
            mConnectTimeOut = 0;
            if (mCallback) mCallback->OnConnectSuccess();
            m_eSockState = ClientState_ConnectSuccess;
            break;
        case ClientState_ConnectSuccess: break;
    }
    const uint32_t starts = m_uStarts.load();
    PeekAllPackets();
    // A handler that started the connection again leaves it to the next pump: this one
    // would find it not ready for frames and close it.
    if (m_uStarts.load() != starts) return;
    code = OnPollWrite();
    if (code == 0) code = OnPollRead();
    if (code == 0) return;
    if (IsFrameError(code)) {
        OnErrorPacketBroken(code);
    } else if (code == SocketError::NotConnected) {
        OnErrorDisconnect();
    }
    CloseOnFailure(code, "the connection is not ready for frames");
}

}  // namespace game
