#pragma once

// The view-side parts of one battle besides its view root: the camera, the turret range
// display and the presenter that carries the logic's view commands.

#include <cstdint>

namespace engine {
class Camera;
}

namespace game {

class IBattleFieldRender;
class IFighterPresenter;
class PresenterBridge;

class IBattleCameraCtrl {
public:
    virtual ~IBattleCameraCtrl() = default;
    virtual void Init(IBattleFieldRender& render) = 0;
    virtual void Update(int32_t deltaTime) = 0;
    virtual void Dispose() = 0;
    // The camera that turns map positions into screen points; null while there is none.
    virtual engine::Camera* GetBattleCamera() const { return nullptr; }
};

class ITurretATKRangeShowCtrl {
public:
    virtual ~ITurretATKRangeShowCtrl() = default;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

class IBattleFieldPresenter {
public:
    virtual ~IBattleFieldPresenter() = default;
    // Registers the view commands on the bridge.
    virtual void Init(IBattleFieldRender& render) = 0;
    // The bridge loses every callback.
    virtual void Clear() = 0;
    // What the logic sends its view commands through.
    virtual IFighterPresenter* FighterPresenter() = 0;
    // The bridge itself, for the view commands that fighters, skills and buffs send; null
    // for a presenter without one.
    virtual PresenterBridge* GetPresenterBridge() { return nullptr; }
    // A disabled bridge delivers nothing; its handlers stay registered.
    virtual void SetEnable(bool enable) = 0;
};

}  // namespace game
