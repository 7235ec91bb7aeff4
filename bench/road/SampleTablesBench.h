#pragma once

// What the road benchmarks set up before their battle: a fresh engine without console
// output, its data root in a scratch folder of the process's own, and the sample design
// tables. Declared first in a benchmark, it is torn down last, after the battle.

#include <optional>

#include <benchmark/benchmark.h>

#include "bench/road/ScratchDataRoot.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/app/SampleTables.h"

namespace bench::road {

namespace detail {

// Resets the engine and silences its console before the data folder is made.
struct QuietEngine {
    QuietEngine() {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
    }
};

}  // namespace detail

class SampleTablesBench : detail::QuietEngine {
public:
    explicit SampleTablesBench(const char* prefix) : m_DataRoot(prefix) {}

    // The data root set and the sample tables loaded; false, with the benchmark skipped
    // and the reason given, when the folder could not be made or the tables did not load.
    bool Load(benchmark::State& state) {
        if (m_DataRoot.Path().empty()) {
            state.SkipWithError("the data folder could not be made");
            return false;
        }
        engine::Application::SetDataRoot(m_DataRoot.Path().string());
        m_Tables.emplace();
        if (!game::road::LoadSampleTables(*m_Tables).empty()) {
            state.SkipWithError("the sample tables did not load");
            return false;
        }
        return true;
    }

    // After a Load that succeeded.
    lua::State& Tables() { return *m_Tables; }

private:
    const ScratchDataRoot m_DataRoot;
    std::optional<lua::State> m_Tables;
};

}  // namespace bench::road
