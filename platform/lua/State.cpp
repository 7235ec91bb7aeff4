/*
 * Creates, runs and closes one Lua state around a shared core, which holds the allocator's heap,
 * the byte count and cap, the print handler and the queue of released references. Lua's memory
 * requests pass through Allocate with that core as user data, from lua_newstate until lua_close
 * returns. Text becomes a function in LoadText, shared by direct loading and the module searchers,
 * and compile errors leave it as LuaException. Closing clears the main pointer, after which
 * methods that need the interpreter throw. Tick must be called from time to time to empty the
 * queue.
 */
#include "platform/lua/State.h"

#include "platform/lua/Callable.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/Object.h"
#include "platform/lua/TextOnlyLoaders.h"
#include "platform/lua/UpvalueWatch.h"
#include "platform/lua/Warnings.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace lua {
namespace {

void* Allocate(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    auto* core = static_cast<detail::StateCore*>(ud);
    // For a new block Lua passes a type tag in osize, not a size, so it must not enter the count.
    const std::size_t old = ptr ? osize : 0;
    if (nsize == 0) {
        if (ptr) core->heap.Free(ptr, osize);
        core->used -= old;
        return nullptr;
    }
    // Only growth can be refused, since Lua relies on shrinking to succeed. With a limit of 1000
    // and 900 used, growing a block from 100 to 250 gives 900 - 100 + 250 = 1050 and returns null;
    // the old block and the count stay as they were. Lua then collects garbage and retries before
    // it raises a memory error.
    if (core->EnforcesLimit() && core->limit && nsize > old && core->used - old + nsize > core->limit) return nullptr;
    void* grown = ptr ? core->heap.Resize(ptr, osize, nsize) : core->heap.Allocate(nsize);
    if (grown) core->used = core->used - old + nsize;
    return grown;
}

// An error outside any protected call: a fault of the binding itself.
int Panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    std::fprintf(stderr, "unprotected Lua error: %s\n", message ? message : "?");
    std::abort();
}

// No exception may pass from here into the Lua frames that called print, so a failing handler is
// reported on stderr and the script goes on.
void DeliverPrint(detail::StateCore* core, std::string_view line) noexcept {
    try {
        if (core->print) {
            core->print(std::string(line));
            return;
        }
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "print handler failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "print handler failed\n");
    }
}

// print: the values as tostring shows them, separated by tabs, as one line.
int Print(lua_State* L) {
    const int n = lua_gettop(L);
    // The loop pushes n strings and n - 1 tabs above the n arguments: for three values that is
    // five slots, joined into one string. With no arguments lua_concat pushes an empty string, so
    // an empty line is still delivered.
    luaL_checkstack(L, 2 * n + 1, "too many values to print");
    for (int i = 1; i <= n; ++i) {
        luaL_tolstring(L, i, nullptr);
        if (i < n) lua_pushliteral(L, "\t");
    }
    lua_concat(L, n == 0 ? 0 : 2 * n - 1);
    std::size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    DeliverPrint(detail::CoreOf(L), std::string_view(text, size));
    return 0;
}

// Binary chunks are refused: the interpreter does not verify bytecode.
void LoadText(lua_State* L, const char* data, std::size_t size, const std::string& chunkName) {
    if (luaL_loadbufferx(L, data, size, chunkName.c_str(), detail::kTextOnly) != LUA_OK) {
        std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        throw LuaException(message, "");
    }
}

}  // namespace

State::State() : State(0) {}

State::State(std::size_t memoryLimit) : m_core(std::make_shared<detail::StateCore>()) {
    m_core->limit = memoryLimit;
    lua_State* L = lua_newstate(Allocate, m_core.get());
    if (!L) throw std::bad_alloc();
    m_core->main = L;
    *static_cast<detail::StateCore**>(lua_getextraspace(L)) = m_core.get();
    lua_atpanic(L, Panic);
    detail::InstallWarnings(L);
    luaL_openlibs(L);
    detail::InstallTextOnlyLoaders(L);
    detail::InstallUpvalueWatch(L);
    detail::InitObjects(L);
    // Comes after luaL_openlibs, which would otherwise put the standard print back.
    lua_pushcfunction(L, Print);
    lua_setglobal(L, "print");
}

State::~State() { Close(); }

lua_State* State::L() const {
    if (!m_core->main) throw LuaException("the Lua state is closed", "");
    return m_core->main;
}

bool State::IsOpen() const { return m_core->main != nullptr; }

bool State::IsRunning() const { return m_core->Current() != nullptr; }

void State::Close() {
    lua_State* L = m_core->main;
    if (!L) return;
    if (IsRunning()) throw std::logic_error("the Lua state cannot be closed by a call that its scripts are running");
    {
        // The queued references are dropped without luaL_unref, as the registry they index goes
        // away with the state. The lock keeps threads that are queueing releases out of the list
        // meanwhile.
        std::lock_guard lock(m_core->releasedMutex);
        m_core->main = nullptr;
        m_core->released.clear();
    }
    m_core->crossing &= detail::StateCore::kEnforceLimit;
    // Finalisers run in here, when IsOpen() is already false. The core has to outlive this call,
    // because Allocate still counts and frees the remaining blocks through it.
    lua_close(L);
}

void State::DoString(std::string_view code, const std::string& chunkName) {
    lua_State* L = this->L();
    detail::StackGuard guard(L);
    LoadText(L, code.data(), code.size(), chunkName);
    detail::ProtectedCall(L, 0, 0);
}

void State::DoChunk(std::span<const std::uint8_t> chunk, const std::string& chunkName, const Table& env) {
    Load(chunk, chunkName, env).Call();
}

Function State::Load(std::span<const std::uint8_t> chunk, const std::string& chunkName, const Table& env) {
    lua_State* L = this->L();
    detail::StackGuard guard(L);
    LoadText(L, reinterpret_cast<const char*>(chunk.data()), chunk.size(), chunkName);
    if (env.Valid()) {
        env.Push(L);
        // The first upvalue of a loaded chunk is _ENV, which Lua has already set to the globals,
        // so an empty env needs no step. The call pops the table and leaves the function on top
        // again for the reference below.
        lua_setupvalue(L, -2, 1);
    }
    return Function(Ref(L, -1));
}

Table State::Globals() const {
    lua_State* L = this->L();
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    return Table(Ref::Pop(L));
}

Table State::NewTable() const {
    lua_State* L = this->L();
    lua_newtable(L);
    return Table(Ref::Pop(L));
}

namespace {

// Puts the searcher on the stack in the place after package.preload.
template <class Chunk>
void InsertSearcher(lua_State* L, std::function<std::optional<Chunk>(const std::string&)> find) {
    detail::StackGuard guard(L);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "searchers");
    const int searchers = lua_gettop(L);
    // Moves from the end so that no entry is overwritten: with four searchers, 4 goes to 5, 3 to 4
    // and 2 to 3, which frees slot 2. A searcher added later is therefore asked before those added
    // earlier.
    for (auto i = static_cast<lua_Integer>(lua_rawlen(L, searchers)); i >= 2; --i) {
        lua_rawgeti(L, searchers, i);
        lua_rawseti(L, searchers, i + 1);
    }
    detail::PushNative(L, "searcher", [find = std::move(find)](lua_State* S) -> int {
        const std::string name = detail::CheckString(S, 1);
        const std::optional<Chunk> chunk = find(name);
        if (!chunk) {
            // A string result tells require to try the next searcher and to add this text to its
            // error if none succeeds.
            lua_pushfstring(S, "no script '%s' in the content", name.c_str());
            return 1;
        }
        const std::string chunkName = "@" + name;
        try {
            LoadText(S, reinterpret_cast<const char*>(chunk->data()), chunk->size(), chunkName);
        } catch (const LuaException& e) {
            // A chunk that was found but does not compile throws, so that it is not reported as a
            // missing module.
            throw LuaException("error loading module '" + name + "': " + e.Message(), "");
        }
        // The name again, as the loader's second argument: the string require
        // passed, without interning its text anew (a number given here goes back as text).
        lua_pushvalue(S, 1);
        // Converts the pushed copy in place, leaving the argument itself unchanged.
        lua_tolstring(S, -1, nullptr);
        return 2;
    });
    lua_rawseti(L, searchers, 2);
}

}  // namespace

void State::AddSearcher(Searcher searcher) { InsertSearcher(L(), std::move(searcher)); }
void State::AddSearcher(ByteSearcher searcher) { InsertSearcher(L(), std::move(searcher)); }

void State::Preload(const std::string& name, lua_CFunction opener) {
    lua_State* L = this->L();
    detail::StackGuard guard(L);
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    lua_pushcfunction(L, opener);
    lua_setfield(L, -2, name.c_str());
}

// An empty handler brings back output to stdout.
void State::SetPrintHandler(std::function<void(const std::string&)> handler) { m_core->print = std::move(handler); }

void State::Tick() {
    lua_State* L = this->L();
    std::vector<int> released;
    {
        std::lock_guard lock(m_core->releasedMutex);
        // Swapping keeps the lock short and the luaL_unref calls outside it. A reference queued
        // after the swap waits for the next Tick.
        released.swap(m_core->released);
    }
    for (int ref : released) luaL_unref(L, LUA_REGISTRYINDEX, ref);
    detail::SweepCache(L);
}

void State::CollectGarbage() { lua_gc(L(), LUA_GCCOLLECT); }

std::size_t State::PendingReleases() const {
    std::lock_guard lock(m_core->releasedMutex);
    return m_core->released.size();
}

std::size_t State::MemoryUsed() const { return m_core->used; }
std::size_t State::MemoryLimit() const { return m_core->limit; }
// A limit below the current use frees nothing; capped requests to grow fail until enough memory
// has been released.
void State::SetMemoryLimit(std::size_t bytes) { m_core->limit = bytes; }

}  // namespace lua
