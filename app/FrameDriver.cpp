#include "app/FrameDriver.h"

#include <chrono>
#include <thread>

#include "app/HeadlessAnswers.h"
#include "app/StopSignals.h"
#include "battle/core/AirShipBattleMgr.h"
#include "network/NetworkManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/IoWait.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

float FrameRate(const ClientOptions& options) {
    int32_t target = engine::Application::targetFrameRate();
    return target > 0 ? static_cast<float>(target) : options.fps;
}

// Waits for the next tick of the frame rate and returns the time since the last frame.
class RealtimePacer {
public:
    float Next(float framesPerSecond) {
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
        m_Due += interval;
        const auto now = Clock::now();
        if (m_Due > now) {
            std::this_thread::sleep_until(m_Due);
        } else {
            m_Due = now;  // late: do not try to catch up with a burst of frames
        }
        const auto frameStart = Clock::now();
        const float delta = std::chrono::duration<float>(frameStart - m_Last).count();
        m_Last = frameStart;
        return delta;
    }

private:
    Clock::time_point m_Last = Clock::now();
    Clock::time_point m_Due = m_Last;
};

}  // namespace

int64_t RunClient(const ClientOptions& options, const std::function<void()>& boot, const GameWork& work) {
    engine::Engine::Reset();
    engine::Application::SetDataRoot(options.dataRoot);
    engine::Debug::LogFormat("client: data folder {0}", engine::Application::dataPath());
    boot();
    RealtimePacer pacer;
    int64_t frames = 0;
    while ((options.frames == 0 || frames < options.frames) && !engine::Application::quitRequested()) {
        if (const int signal = StopSignal()) {
            engine::Debug::LogFormat("client: {0} received, stopping", StopSignalName(signal));
            break;
        }
        const float rate = FrameRate(options);
        const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        if (!options.realtime && frames > 0 && work.awaitsAPerson && work.awaitsAPerson()) {
            // Nothing can happen before the answer: spinning through virtual time would
            // only burn a core.
            std::this_thread::sleep_for(frameTime);
        } else if (!options.realtime && frames > 0 && tasks::AnyAwaitedIo() && !(work.busy && work.busy())) {
            // Input or output is awaited and the game has nothing of its own to run: wait
            // for a completion, at most a frame's time, instead of spinning through
            // virtual time. An open connection counts as awaited for as long as it is
            // open, so a battle on virtual time must not wait here: it would be held to
            // the wall clock.
            tasks::WaitForIo(frameTime);
        }
        engine::Engine::Frame(options.realtime ? pacer.Next(rate) : 1.0f / rate);
        ++frames;
    }
    if (work.beforeQuit) work.beforeQuit();
    engine::Engine::Quit();
    engine::Debug::LogFormat("client: stopped after {0} frames", frames);
    return frames;
}

GameWork ClientGameWork() {
    return GameWork{BattleStepsOnVirtualTime,
                    [] {
                        DisposeBattleBeforeQuit();
                        CloseConnectionsBeforeQuit();
                    },
                    AwaitsAnAnswer};
}

bool BattleStepsOnVirtualTime() {
    const game::AirShipBattleMgr* battle = game::AirShipBattleMgr::Existing();
    return battle != nullptr && battle->GetIsBattleing() && battle->CurBattleField().TimeScaleNum() > 0;
}

void DisposeBattleBeforeQuit() {
    if (game::AirShipBattleMgr* battle = game::AirShipBattleMgr::Existing()) battle->DisposeBattle(false);
}

void CloseConnectionsBeforeQuit() {
    if (game::NetworkManager* network = game::NetworkManager::Existing()) network->CleanUp();
}

}  // namespace app
