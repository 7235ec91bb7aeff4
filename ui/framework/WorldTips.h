#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/AsssetHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui/framework/ScreenParams.h"

namespace game {

enum class WoldTipType : int32_t { GainTip = 0, TextTip = 1, MineInfoResidentTip = 2 };

// A small label placed over a point of the battle or galaxy scene, at the screen point
// of its world position seen through the scene camera it was made with. Its template
// comes from the scene-object pool; until it arrives the tip only keeps what it is
// told (position, arguments) and applies it on arrival. Shared between the tip manager
// and the owner that shows it (a mine), and kept alive by its own life-time tween.
class WorldTipBase : public std::enable_shared_from_this<WorldTipBase> {
public:
    virtual ~WorldTipBase() = default;

    engine::Ref<engine::GameObject> Go;
    engine::Ref<engine::Transform> mTrans;
    engine::Vector3 mWorldPos;
    ScreenParams mData;
    engine::Ref<engine::Camera> curCamera;
    engine::Ref<engine::RectTransform> mRect;
    BrennoAsset::AsssetHandler* m_AsssetHandler = nullptr;
    std::shared_ptr<tween::Tween> mTween;
    // The tip was to be placed without a scene camera, and that was logged (once per tip).
    bool mUnplacedLogged = false;

    virtual WoldTipType TipType() const = 0;
    virtual std::string Path() const = 0;
    virtual engine::Transform* ParetnTrans() const;

    // Keeps the position and arguments, takes the scene camera and asks the pool for
    // the template.
    void Begin(engine::Vector3 position, ScreenParams args);
    void LoadedCall(engine::GameObject* loaded);
    // Without a scene camera the tip keeps its place (logged) instead of failing its owner.
    void SetPos();
    void RefreshPos(engine::Vector3 position);
    void Show(engine::Vector3 position, ScreenParams args);
    // With no object yet, nothing (not even OnHide).
    void Hide();
    void ChangeActive(bool active);
    // Gives the load handle back, kills the life-time tween and parks the object.
    void Remove();

protected:
    virtual void OnInt() {}
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    // A tween over `mTime` that only times the tip: it hides it when done.
    void StartLifeTime(float seconds);
    // The text label of the child at `path`.
    engine::Text* LabelAt(const std::string& path) const;
};

// An icon and a text that float 50 UI units up and fade over a second (ore gained).
class GainWorldTips : public WorldTipBase {
public:
    engine::Ref<engine::Text> mTip;
    engine::Ref<engine::Image> mImgIcon;
    std::vector<std::shared_ptr<tween::Tween>> mSequence;
    float mTime = 1.0f;

    WoldTipType TipType() const override { return WoldTipType::GainTip; }
    std::string Path() const override { return "UI/Prefabs/fight/GainWorldTips.prefab"; }

protected:
    void OnInt() override;
    // With exactly two arguments (icon sprite path, text) they are applied first.
    void OnShow() override;
    void OnHide() override;

private:
    void KillSequence();
};

// A text that stays for a second.
class TextWorldTips : public WorldTipBase {
public:
    engine::Ref<engine::Text> mTip;
    float mTime = 1.0f;

    WoldTipType TipType() const override { return WoldTipType::TextTip; }
    std::string Path() const override { return "UI/Prefabs/fight/TextWorldTips.prefab"; }

protected:
    void OnInt() override;
    void OnShow() override;
    void OnHide() override {}
};

// The information over a galaxy mine; it stays until the mine hides it.
class MineInfoResidentTips : public WorldTipBase {
public:
    engine::Ref<engine::Text> mTip;

    WoldTipType TipType() const override { return WoldTipType::MineInfoResidentTip; }
    std::string Path() const override { return "UI/Prefabs/fight/MineInfoResidentTips.prefab"; }
    engine::Transform* ParetnTrans() const override;

    // Dropped before the template has arrived.
    void SetTip(const std::string& tip);

protected:
    void OnInt() override;
    void OnShow() override;
    void OnHide() override {}
};

}  // namespace game
