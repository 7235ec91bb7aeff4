#pragma once

#include <asio/io_context.hpp>

namespace game {

// The one io thread on which every client socket's completions run. Created on
// first use and kept for the life of the process, so that a connection held by a
// singleton can never outlive its io context.
class NetIoService {
public:
    static asio::io_context& Context();
};

}  // namespace game
