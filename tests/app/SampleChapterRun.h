#pragma once

// The sample chapter battle in this process as the client plays it: the sample design
// tables, the client's own layer seams, the dev server's reply to the chapter request,
// the battle with its view and screens (or on the logic alone) at the normal speed on
// 120 ms frames, and the result messages the battle sends to the logic server caught.
// The engine must be fresh (Engine::Reset). The bodies are in SampleChapterRun.cpp,
// compiled once for the road tests and once for the road benchmarks.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "protocol/messages/chapter.pb.h"
#include "tests/battle/kit/StepDigest.h"

namespace game {
class IBattleFieldFactory;
class LogicServerProxy;
}  // namespace game

namespace game::road {

inline constexpr int32_t kSampleChapter = 101;
inline constexpr int64_t kSamplePlayer = 1;
inline constexpr float kStepSeconds = 0.12f;
inline constexpr int32_t kNotifyBattleResult = 102452;
// The battle stream's seed in a process that has not set it.
inline constexpr int32_t kFreshClientSeed = 0;

// The sample content as the build packs it (the target "content"), copied into the data
// root and opened as the client opens its packaged content, with the boot scene's UI
// hierarchy: what the battle view and the screens load their templates from. False when
// the asset manager did not start within ten seconds (its catalogues are read on the
// web requests' worker).
bool StartSampleContent();

// The sound manager on the sample content's banks, as the client starts it once its
// content is open (StartSampleContent first). False when it did not start within ten
// seconds of frames.
bool StartSampleSound();

// The client's factory with the presenter's bridge off from the start: the battle on
// the logic alone, every view command unhandled, on the same field as with the view.
std::unique_ptr<IBattleFieldFactory> MakeLogicOnlyFactory();

// The dev server's reply to the sample main's chapter request.
pb::S2CChallengeChapter SampleReply(int32_t chapterId = kSampleChapter);

// Keeps the battle results the battle sends to the logic server.
struct ResultSender;

struct ChapterOutcome {
    // Whether the battle's logic started at all.
    bool started = false;
    int32_t steps = 0;
    int32_t battleMs = 0;
    std::vector<pb::C2SNotifyBattleResult> results;
    // Frames after which the battle was on, and those of them the frame driver ran as
    // work on virtual time.
    int32_t battleFrames = 0;
    int32_t framesOnVirtualTime = 0;
    // One per frame while the battle ran, when asked for.
    std::vector<battletest::StepDigest> digests;
};

// Plays the battle of `reply` until it has sent a result or `maxFrames` frames of one
// step each have run, then disposes it. The layer seams stay installed.
class SampleChapterRun {
public:
    SampleChapterRun();
    ~SampleChapterRun();

    // With `view` the battle runs with the client's view and screens (StartSampleContent
    // first), without it on the logic alone. `eachStep` runs after every frame of the
    // running battle. At the end the dev server's answer to the result reaches the
    // installed handlers (which close the battle panel) before the battle is disposed.
    ChapterOutcome Play(const pb::S2CChallengeChapter& reply, int maxFrames, bool digests, bool view = false,
                        const std::function<void()>& eachStep = {});

    // Starts the battle of `reply` as the client does, on the random stream a fresh client
    // has (a chapter battle continues the stream it finds, so each run sets it); the
    // frames are the caller's.
    void Start(const pb::S2CChallengeChapter& reply, bool view = false);

private:
    std::shared_ptr<ResultSender> m_Sender;
    std::unique_ptr<LogicServerProxy> m_Proxy;
    std::unique_ptr<IBattleFieldFactory> m_LogicOnly;
};

}  // namespace game::road
