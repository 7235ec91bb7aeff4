/*
 * Runs the shared io context on one background thread, started by the first call to Context().
 */
#include "network/NetIoService.h"

#include <exception>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <fmt/format.h>

#include "network/NetLog.h"

namespace game {

namespace {
struct IoThread {
    // Keep this order: members are initialised top to bottom, and the thread uses `context` as
    // soon as it starts, with `work` keeping run() from returning when idle.
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    std::thread thread{[this] { Run(); }};

    void Run() {
        for (;;) {
            try {
                // A throwing handler leaves run(); the loop enters it again, so the other sockets
                // keep working.
                context.run();
                return;
            } catch (const std::exception& e) {
                netlog::Error(fmt::format("socket completion failed: {0}", e.what()));
            }
        }
    }
};
}  // namespace

asio::io_context& NetIoService::Context() {
    // Deliberately never destroyed: see the class comment.
    static IoThread* io = new IoThread;
    return io->context;
}

}  // namespace game
