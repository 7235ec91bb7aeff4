#pragma once

// The timing of a Lua screen's prize-draw machines: a light runs round a ring of slots
// at the fast step time, slows over its last three steps and stops on the prize the
// server chose. Each step tells the scripts which slot to light, of which machine and
// for how long; in automatic mode the scripts are asked for the next draw at a fixed
// interval. The timings come from the global parameter "EggsParameter": the three slow
// waits, the fast step time and the automatic interval. Scaled frame time.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "platform/engine/Component.h"

namespace UI {

class PrizeDraw {
public:
    enum class EMoveWaitType : int32_t { Move = 0, OneWait = 1, TwoWait = 2, ThreeWait = 3, Finish = 4, Default = 5 };

    PrizeDraw(float waitTime, float waitThree, float waitTwo, float waitOne, int32_t index, int32_t poolIndex);

    std::vector<int32_t> items;
    std::vector<int32_t> item1s;
    std::vector<int32_t> item2s;
    int32_t targetIndex = 0;
    int32_t current_index = 0;
    int32_t rounds = 0;
    // Full turns before stopping; 0 or less: never stops by itself.
    int32_t totalRounds = 0;
    int32_t roundNum = 0;
    float waitTime = 0.0f;
    float initWaitTime = 0.0f;
    float waitThree = 0.0f;
    float waitTwo = 0.0f;
    float waitOne = 0.0f;
    // The slot at which the slow-down begins.
    int32_t targetIndexNew = 0;
    int32_t waitNum = 3;
    int32_t m_index = 0;
    EMoveWaitType m_moveWaitType = EMoveWaitType::Default;

    bool IsPrizeDrawing() const { return m_IsPrizeDrawing; }
    void SetIsPrizeDrawing(bool value) { m_IsPrizeDrawing = value; }

    void SetData(int32_t startIndex, int32_t targetIndex, int32_t totalRounds);
    void SetTargetIndex(int32_t targetIndex);
    // Idle again; IsPrizeDrawing stays as it is.
    void ClearData();
    bool GetIsFinish() const;
    // The lit slot to the scripts: (slot, machine, isFinish, seconds to the next step).
    void CallIndex(bool isFinish);
    void Update(float deltaTime);

private:
    int32_t RingSize() const { return static_cast<int32_t>(items.size()); }
    // Waits out the phase's time; true when it is over.
    bool Waited(float deltaTime);
    // One slot on, counting turns.
    void StepOn();

    bool m_IsPrizeDrawing = false;
};

class PrizeDrawMgr : public game::TSingletonComponent<PrizeDrawMgr>, public game::IClear {
public:
    bool isAuto = false;
    bool IsPrizeDrawing = false;
    float wait_AutoTime = 2.0f;
    float wait_InitAutoTime = 2.0f;
    // By machine, 0-based; held by pointer so that a script that starts another machine
    // from a step never moves the one stepping.
    std::vector<std::shared_ptr<UI::PrizeDraw>> prizeDraws;

    // `prizeDrawIndex` counts machines from 1; a missing next machine is made first. An
    // idle or finished machine starts; a running one is left alone.
    void SetStartPrizeDraw(int32_t startIndex, int32_t targetIndex, int32_t totalRounds, int32_t prizeDrawIndex,
                           int32_t poolIndex);
    void SetIsAuto(bool isAuto);
    // Idles machine `index` (0-based); nothing for an index outside the list.
    void StopPrizeDraw(int32_t index);
    void Clear() override;

    // A machine from "EggsParameter"; null (logged) when it holds fewer than five numbers.
    std::shared_ptr<UI::PrizeDraw> CreatePrizeDraw(int32_t index, int32_t poolIndex);
    void ClearAllPrizeDrawData();
    bool GetIsHaveIsPrizeDrawing() const;
    // Advances every running machine by the frame time.
    void PrizeDraw();
    // The automatic countdown; true when it asked the scripts for a draw this frame.
    bool Auto();

    void Update() override;
};

// A spinning effect of the prize-draw screen: turns about its up axis (or only shows)
// for a while, then hides itself.
class UIPrizeDraw : public engine::Behaviour {
public:
    float m_rotateTime = 2.5f;
    float m_rotateInitTime = 2.5f;
    bool m_isRoate = false;
    float RoutateSpeed = 180.0f;
    bool m_isOnlyShow = false;

    void SetIsStartRotate(bool value);
    void SetIsStartOnlyShow(bool value);
    void Update() override;
};

}  // namespace UI
