#pragma once

// The current ring task in the galaxy map: a row of the star event table. It places the
// task's marker (GalaxyTaskRes) in the task's galaxy, runs the own ship there gate by gate
// when the player asks for it (resting 5 s of game time in each galaxy on the way), shows
// and hides the task's place as the ship comes near and goes away, reports an EnterGalaxy
// step on arrival and sends the chapter challenge of a LevelId step. The galaxy manager
// owns the one instance and ticks it right after the room. The 5 s rests belong to the run:
// switching the run off, Stop, a new task or the room going cancels them. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/tables/CSVStarEventConfig.h"
#include "galaxy/objects/GalaxyObject.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class GalaxyRoom;
class IGalaxyOwnShip;

// The kinds of star event rows this task acts on.
enum class EStarEventType : std::int32_t { EnterGalaxy = 1, LevelId = 5, ReachPos = 6 };

// The ring task's marker: a map object whose model is loaded only while the room shows
// the task's galaxy. Taken from the class pool; Clear also destroys its scene object.
class GalaxyTaskRes final : public GalaxyObject {
public:
    static constexpr const char* kObjectName = "task_res";

    void Init(CSV::CSVStarEventConfig::Ptr conf);
    void OnSceneSwitch(std::int32_t galaxyId);
    void Clear() override;

    // The task row when it is a LevelId or ReachPos task, else null.
    CSV::CSVStarEventConfig::Ptr Conf;
    std::string resPath;
};

class GalaxyTask {
public:
    // The rest in each galaxy on the way, in game seconds.
    static constexpr float kStepDelaySeconds = 5.0f;
    static constexpr float kGateStopSqrDistance = 900.0f;
    static constexpr float kGateReachSqrDistance = 1000.0f;
    static constexpr float kPlaceStopSqrDistance = 600.0f;
    static constexpr float kPlaceShowSqrDistance = 400.0f;
    static constexpr float kPlaceHideSqrDistance = 800.0f;

    GalaxyTask() = default;
    GalaxyTask(const GalaxyTask&) = delete;
    GalaxyTask& operator=(const GalaxyTask&) = delete;
    ~GalaxyTask();

    void Init(std::int32_t taskId);
    void ClearRes();
    void CheckPlace();
    void Start();
    void FindPath();
    void Move();
    void GotoGate(std::int32_t portalId);
    void GotoPlace(bool autoMove);
    void Update();
    // Whether Update would do more than return: a task is set and the room is there.
    bool HasFrameWork() const { return Conf && room != nullptr; }
    void Stop();
    void SetActive(bool active);
    // Switching the run off also cancels a pending rest.
    void SetAuto(bool autoRun);
    void OnSwitchGalaxy();
    void SendBattle();

    bool IsAuto() const { return isAuto; }
    bool PlaceShown() const { return placeFlag; }
    bool HasPendingStep() const { return static_cast<bool>(m_DelayedStep); }
    const std::vector<std::int32_t>& PathNodes() const { return pathNodes; }
    std::int32_t TargetPortalId() const { return tgtPortalId; }
    GalaxyTaskRes* Res() const { return res; }

    CSV::CSVStarEventConfig::Ptr Conf;

private:
    using Check = void (GalaxyTask::*)();

    void FindNext(std::int32_t id);
    void FindComplete();
    void CheckGateFunc();
    void CheckPlaceFunc();
    void CheckReachPos();
    bool IsType(EStarEventType type) const;
    void ReportFinish();
    // Runs `step` after the rest, unless the run ends first.
    void Delay(void (GalaxyTask::*step)());
    void CancelDelay();
    void RunDelay();
    // The own ship of the room, or null.
    IGalaxyOwnShip* OwnShip() const;
    float SqrDistanceToShip() const;

    GalaxyRoom* room = nullptr;
    GalaxyTaskRes* res = nullptr;
    std::int32_t curGalaxyId = 0;
    std::int32_t tgtGalaxyId = 0;
    std::vector<std::int32_t> pathNodes;
    Check funcPointer = nullptr;
    Check funcPointer2 = nullptr;
    bool isAuto = false;
    engine::Vector2 tgtMoveCoord;
    std::int32_t tgtPortalId = 0;
    std::int32_t nextGalaxyId = 0;
    bool placeFlag = false;
    bool reachPos = false;
    std::vector<std::int32_t> shortPath;
    std::vector<std::int32_t> currPath;  // the search's branch as a stack (back is the top)

    void (GalaxyTask::*m_DelayedStep)() = nullptr;
    float m_DelayDue = 0.0f;
};

}  // namespace game
