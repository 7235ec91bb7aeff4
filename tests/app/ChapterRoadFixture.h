#pragma once

// The sample chapter's road in this process: a fresh engine with its data root in a
// folder of the test's own and the sample design tables loaded (ChapterRoad), and the
// same with the built content, the UI hierarchy and the sound manager started
// (ChapterViewRoad). The bodies are in ChapterRoadFixture.cpp.

#include <filesystem>
#include <string>

#include "platform/lua/State.h"
#include "tests/app/SampleChapterRun.h"
#include "tests/core/EngineFixture.h"

namespace game {
class EntityCtrlCenter;
}  // namespace game

namespace game::testing {

// Ten minutes of battle time at most: the sample level takes about one.
constexpr int kMaxFrames = 5000;

class ChapterRoad : public EngineTest {
protected:
    ChapterRoad();
    ~ChapterRoad() override;
    void SetUp() override;
    void TearDown() override;

    // Whether a line of the captured log holds `part`.
    bool Logged(const std::string& part) const;

    lua::State state;
    road::SampleChapterRun run;

private:
    const std::filesystem::path m_DataRoot;
};

// The road with its view and screens: the built content and the UI hierarchy.
class ChapterViewRoad : public ChapterRoad {
protected:
    void SetUp() override;
    void TearDown() override;

    // The running battle view's entities; none without a battle view.
    static EntityCtrlCenter* Entities();
};

}  // namespace game::testing
