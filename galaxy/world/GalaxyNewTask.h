#pragma once

// The guided tasks: errands a Lua screen hands to the galaxy world. Each brings the
// player into the galaxy mode and to the right galaxy, runs the own ship to an object of
// its kind (a battle sun, a mine of a type, a port of the player's camp, another player's
// or a union's port) and, when the ship has arrived, opens the Lua task panel. One
// instance per kind lives for the process (made with Create); its event handlers stay
// registered after an errand ends and act only in the matching states. Main thread only.

#include <cstdint>
#include <memory>

namespace game {

class GalaxyRoom;

enum class GalaxyTaskType : std::int32_t {
    BattleSunFind = 1,
    OpenTeamPanel = 2,
    GalaxyMine = 3,
    GalaxySkill = 4,
    CorssPlayerPortFind = 5,
    CorssUnionPortFind = 6,
    GalaxyMineBattle = 7,
    OpenPorDetailPopUp = 8,
};

enum class GalaxyTaskState : std::int32_t { None = 0, Switch_Doing = 1, FindPath_Doing = 2, Done = 3 };

class GalaxyNewTask {
public:
    explicit GalaxyNewTask(GalaxyTaskType taskType) : taskType(taskType) {}
    GalaxyNewTask(const GalaxyNewTask&) = delete;
    GalaxyNewTask& operator=(const GalaxyNewTask&) = delete;
    virtual ~GalaxyNewTask();

    // The errand of that kind; null for a kind outside the list.
    static std::unique_ptr<GalaxyNewTask> Create(GalaxyTaskType taskType);

    void DoTask(std::int32_t curGalaxyId, std::int32_t tarGalaxyId, std::int64_t tarObjectId);
    void RegisterEvent();
    void UnRegisterEvent();

    virtual void Do();
    virtual void OnSwitchGalaxyCompleted(std::int32_t galaxyId);
    virtual void Done();
    virtual void OnRunFindPathCancel();
    void OnRunFindPathCompleted();

    const GalaxyTaskType taskType;
    std::int32_t functionId = 0;
    GalaxyTaskState taskState = GalaxyTaskState::None;
    std::int32_t curGalaxyId = 0;
    std::int32_t tarGalaxyId = 0;
    std::int64_t tarObjectId = 0;
    GalaxyRoom* Room = nullptr;
};

class BattleSunFindTask final : public GalaxyNewTask {
public:
    BattleSunFindTask() : GalaxyNewTask(GalaxyTaskType::BattleSunFind) {}
    void Do() override;
};

class OpenTeamPanelTask final : public GalaxyNewTask {
public:
    OpenTeamPanelTask() : GalaxyNewTask(GalaxyTaskType::OpenTeamPanel) {}
    void Do() override;
};

class GalaxySkillTask final : public GalaxyNewTask {
public:
    GalaxySkillTask() : GalaxyNewTask(GalaxyTaskType::GalaxySkill) {}
    void Do() override;
};

// The nearest mine of its type: one in the current galaxy wins; otherwise the fewest
// jumps, the earlier galaxy row on a tie.
class GalaxyMineTask : public GalaxyNewTask {
public:
    static constexpr std::int32_t MINE_BASE = 1;

    GalaxyMineTask() : GalaxyNewTask(GalaxyTaskType::GalaxyMine) {}
    void Do() override;
    virtual std::int32_t mineType() const;

protected:
    explicit GalaxyMineTask(GalaxyTaskType taskType) : GalaxyNewTask(taskType) {}
};

class GalaxyMineBattleTask final : public GalaxyMineTask {
public:
    static constexpr std::int32_t MINE_WORM = 3;

    GalaxyMineBattleTask() : GalaxyMineTask(GalaxyTaskType::GalaxyMineBattle) {}
    std::int32_t mineType() const override;
};

// A player's port (CorssPlayerPortFind) or a union port (CorssUnionPortFind) by serial;
// it never opens the panel.
class CrossGalaxyFindTask final : public GalaxyNewTask {
public:
    explicit CrossGalaxyFindTask(GalaxyTaskType taskType) : GalaxyNewTask(taskType) {}
    void Do() override;
    void Done() override;
};

// The nearest star port of the player's camp; its detail pop-up opens before the panel.
class OpenPorDetailPopUpTask final : public GalaxyNewTask {
public:
    OpenPorDetailPopUpTask() : GalaxyNewTask(GalaxyTaskType::OpenPorDetailPopUp) {}
    void Do() override;
    void Done() override;

    std::int32_t tarProtId = 0;
};

}  // namespace game
