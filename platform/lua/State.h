#pragma once

#include "platform/lua/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lua {

// One Lua 5.4 state with the standard libraries (whose loaders take text
// only), a memory cap, a warning function that logs errors of finalisers, and
// the binding's bookkeeping. Main thread only, except that references may be
// dropped from any thread.
class State {
public:
    State();
    explicit State(std::size_t memoryLimit);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    lua_State* L() const;
    bool IsOpen() const;
    // True while Lua code of this state runs a call into compiled code.
    bool IsRunning() const;
    // Closes the state; references still held become inert. A call that Lua
    // code is running cannot close it (std::logic_error): the interpreter
    // would return into freed memory.
    void Close();

    // Runs `code` as a chunk in the global environment; errors throw LuaException.
    void DoString(std::string_view code, const std::string& chunkName = "chunk");
    // Runs a chunk under `chunkName` with `env` as its environment (the globals when empty).
    void DoChunk(std::span<const std::uint8_t> chunk, const std::string& chunkName, const Table& env = {});
    // Compiles a chunk without running it. Only text chunks load: the
    // interpreter does not verify bytecode.
    Function Load(std::span<const std::uint8_t> chunk, const std::string& chunkName, const Table& env = {});

    Table Globals() const;
    Table NewTable() const;
    // Reads a global through the global table's metamethods; nil reads as an
    // empty reference or nullopt.
    template <class T>
    T GetGlobal(std::string_view name) const {
        return Globals().Get<T>(name);
    }
    template <class T>
    void SetGlobal(std::string_view name, const T& value) const {
        Globals().Set(name, value);
    }

    // A module searcher consulted right after package.preload: it returns the
    // chunk of a module name, or nothing to leave the name to the next searchers.
    // A loader that holds the chunk as bytes hands them over as they are.
    using Searcher = std::function<std::optional<std::string>(const std::string& name)>;
    using ByteSearcher = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& name)>;
    void AddSearcher(Searcher searcher);
    void AddSearcher(ByteSearcher searcher);
    // A module that `require` finds before any searcher.
    void Preload(const std::string& name, lua_CFunction opener);
    // Where `print` writes (one line per call); stdout by default.
    void SetPrintHandler(std::function<void(const std::string&)> handler);

    // Housekeeping: releases the references dropped since the last tick and
    // forgets objects that are gone.
    void Tick();
    void CollectGarbage();
    std::size_t PendingReleases() const;

    std::size_t MemoryUsed() const;
    std::size_t MemoryLimit() const;
    // 0 lifts the cap. The cap binds allocations made by Lua code.
    void SetMemoryLimit(std::size_t bytes);

private:
    std::shared_ptr<detail::StateCore> m_core;
};

}  // namespace lua
