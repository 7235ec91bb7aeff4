#pragma once

#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <sys/uio.h>

#include <asio/ip/tcp.hpp>

#include "network/CSOutPacket.h"
#include "network/CSVerifyPacket.h"
#include "network/DisarmableTimer.h"
#include "network/EServerType.h"
#include "network/FrameReceiver.h"
#include "network/IClientSocketCallback.h"
#include "network/IPacketSender.h"
#include "network/IStub.h"
#include "network/MySocketAsyncEventArgs.h"
#include "network/NetIoService.h"
#include "network/PacketCipher.h"
#include "network/SocketClock.h"
#include "platform/tasks/IoWait.h"

namespace game {

// What a connection is made with besides its server type.
struct SocketOptions {
    // Deadline and pacing clock; must outlive the socket.
    const SocketClock* clock = &SocketClock::Steady();
    PacketCipherSettings cipher;
};

// One TCP connection to a server: connect with a deadline, the greeting that
// seeds the key sequences, enciphered frames both ways, delivery to the stubs.
//
// Socket completions run on the io thread and only store (frames, or one error
// in the latch) under the connection's lock; everything that reaches the rest of
// the game happens in Update, on the main thread. Create it with make_shared:
// pending completions hold a reference, so the object lives until they are done.
// Stubs and the callback are not owned and must outlive their registration.
class CSClientSocket : public IPacketSender, public std::enable_shared_from_this<CSClientSocket> {
public:
    enum ClientState : int32_t {
        ClientState_None = 0,
        ClientState_Started = 1,
        ClientState_Connected = 2,
        ClientState_Verified = 3,
        ClientState_ConnectSuccess = 4,
    };

    static constexpr int32_t CONNNET_TIME_OUT = 15000;
    // Least gap between two queued packets, in clock ticks (0.5 ms).
    static constexpr int64_t s_nSendInterval = 5000;

    struct ThreadExceptionFlag {
        bool bSignaled = false;
        int32_t errorCode = 0;
        // What went wrong, for the error line of the close; empty for a bare socket error.
        std::string reason;
    };

    explicit CSClientSocket(EServerType serverType, const SocketOptions& options = {});
    ~CSClientSocket() override;
    CSClientSocket(const CSClientSocket&) = delete;
    CSClientSocket& operator=(const CSClientSocket&) = delete;

    void SetCallback(IClientSocketCallback* callback);
    void AddStub(IStub* stub);
    void ClearStubs();

    // Resolves `address` (a literal IPv4 address or a host name, first answer) and
    // starts connecting over IPv4. Throws std::runtime_error("IP Address Error")
    // when the address cannot be resolved and std::out_of_range for a port outside
    // 0..65535; nothing changes then. Resets the connection context, stubs included.
    void Start(const std::string& address, int32_t port);

    // Queues the frame; it leaves from a later pump once the connection is ready.
    void Send(int32_t code, std::span<const uint8_t> body) override;
    // Writes the frame at once, whatever the state and the pacing. Any thread.
    void DirectlySend(int32_t code, std::span<const uint8_t> body);
    // Drops the socket and reports OnClose(errorCode), every time it is called.
    void Close(int32_t errorCode);

    // The pump: once per rendered frame on the main thread.
    virtual void Update();
    virtual void OnErrorDisconnect() {}
    virtual void OnErrorPacketBroken(int32_t /*code*/) {}

    bool IsValid() const;
    // Frames read by a pump and left for the next one to deliver.
    bool HasFramesToDeliver() const;
    ClientState State() const { return m_eSockState.load(); }

private:
    using Lock = std::lock_guard<std::mutex>;
    using Socket = asio::ip::tcp::socket;

    void ResetContext();
    void ShutdownSocket();
    void SetLatch(int32_t code, std::string reason = {});
    bool LatchedErrorPending() const;
    bool TakeLatchedError(int32_t& code, std::string& reason);
    bool HasSocket() const;
    uint64_t Generation() const;
    // A close the pump makes for a failure: an error line naming it, then Close.
    void CloseOnFailure(int32_t code, const std::string& reason);
    bool DeadlinePassed() const;

    void OnConnectCompleted(uint64_t generation, const std::error_code& error);
    void PollGreeting();
    void OnGreetingReceived(uint64_t generation, const std::error_code& error, size_t bytes);
    int32_t OnPollRead();
    // Takes the socket out of the io thread's poller, and puts it back for a wait.
    void Park();
    bool Unpark();
    // The socket's descriptor, parked or not.
    int Handle() const;
    // Runs when a frame loop is about to wait for input (tasks::WaitForIo): starts the
    // wait for incoming bytes, whose completion wakes the loop for the pump to read what
    // came. A loop that pumps without waiting arms none.
    void ArmReadableWait(uint64_t generation);
    // Keeps one wait for incoming bytes outstanding.
    void WatchReadable();
    void OnReadable(uint64_t generation);
    void OnDataRead(const std::error_code& error, size_t bytes);
    int32_t OnPollWrite();
    void PeekAllPackets();
    // Gives the `taken` frames delivered last back to the receiver and takes every frame
    // read: batch[0, the count returned), which `taken` then holds too. `starts` is the
    // count of Starts at the take.
    size_t TakeFrames(std::vector<CSInPacket>& batch, size_t& taken, uint32_t& starts);
    void Deliver(CSInPacket& frame);
    void HandleSendError(int32_t code);

    // Starts the greeting read when none is outstanding.
    void StartGreetingRead();

    std::unique_ptr<CSOutPacket> BuildPacket(int32_t code, std::span<const uint8_t> body);
    void SocketSend(const CSOutPacket& packet);
    // Writes the pieces just queued at once, or holds them for the pump's gather.
    void WriteOrHold();
    void WriteQueuedPieces();
    // Points the gather at the queue's pieces from its front, as many as one system call
    // takes; `offered` is their bytes.
    size_t GatherQueuedPieces(size_t& offered);
    void DropWritten(size_t bytes);
    // Arms the timer that writes held pieces when no pump does.
    void HoldQueuedPieces();
    void OnHoldEnded();
    void OnWritable(uint64_t generation, const std::error_code& error);

    const PacketCipher m_Cipher;
    const SocketClock& m_Clock;

    // Never held while the owner, a stub or a completion runs, so never taken twice.
    mutable std::mutex m_Lock;
    // Bumped for every new socket and every close, so that completions of a socket
    // that is gone find their generation stale and do nothing.
    std::atomic<uint64_t> m_Generation{0};

    int32_t m_uSeqSnd = 0;
    std::vector<IStub*> m_lStub;
    const EServerType m_ServerType;
    std::atomic<ClientState> m_eSockState{ClientState_None};
    std::unique_ptr<Socket> m_sock;
    // The descriptor while m_sock has released it (parked), else -1.
    int m_ParkedHandle = -1;
    // Held while m_sock is open: a headless frame loop waits for its completions, which
    // wake it once they are stored, and arms the readable wait before it waits.
    std::optional<tasks::AwaitedIo> m_AwaitedIo;
    CSVerifyPacket mVerifyPacket;
    FrameReceiver m_Receiver;
    // The batch of the last pump: its frames, delivered, keep their buffers until the next take.
    std::vector<CSInPacket> m_Delivered;
    size_t m_uDelivered = 0;  // the frames at its front
    // Bumped by every Start: frames taken before it belong to the connection it ended.
    std::atomic<uint32_t> m_uStarts{0};
    std::deque<std::unique_ptr<CSOutPacket>> m_lOutPacket;
    std::vector<std::unique_ptr<CSOutPacket>> m_qOutPacketPool;
    std::atomic<int64_t> mNextSentableTime{0};
    MySocketAsyncEventArgs mVerifyRecvArgs;
    std::atomic<bool> m_bReadableWatched{false};
    // Pieces waiting for the socket, handed to it together in one gather write, and
    // the spent piece buffers kept for reuse.
    std::deque<SendPiece> m_WriteQueue;
    size_t m_WriteOffset = 0;  // bytes of the front piece already written
    bool m_bWriting = false;
    // A write left at once since the last pump: frames sent now are held back, so that
    // a burst of them leaves together with the pump (or the hold timer) in one gather.
    bool m_bWroteSincePump = false;
    // Pieces are held for the pump; the timer writes them if no pump comes first.
    std::atomic<bool> m_bHolding{false};
    std::atomic<bool> m_bHoldTimerArmed{false};
    // Disarmed by the pump that writes the held pieces, so that it never wakes the io
    // thread for nothing.
    DisarmableTimer m_HoldTimer;
    // The pieces of one write: as many as one system call takes.
    std::array<iovec, IOV_MAX> m_Gather;
    std::vector<SendPiece> mqDataSendArgs;
    int64_t mConnectTimeOut = 0;
    ThreadExceptionFlag mThreadExceptionFlag;
    asio::ip::tcp::endpoint m_ipEndPoint;
    IClientSocketCallback* mCallback = nullptr;
    std::vector<uint8_t> m_ReceiveBuffer;
};

}  // namespace game
