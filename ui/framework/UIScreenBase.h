#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "ui/framework/ScreenParams.h"

namespace game {

class UIScreenBase;

// Has the engine pass over the screen's fixed step while UIScreenBase::FixedUpdate is
// unpatched, from now until the screen is destroyed (`PassEmptyFixedSteps`).
void FollowFixedUpdatePatches(UIScreenBase& screen);

// What the three kinds of screen the window manager owns share: parameters, a
// one-time initialisation, show, the frame hooks while shown, close and dispose, as
// hooks the screens fill, and the display adaptation each kind runs after its first
// initialisation. Only the window manager creates, shows, closes and disposes them.
class UIScreenBase : public engine::Behaviour {
public:
    // True while the screen is shown; Show and Close move the object's visibility with it.
    bool Active() const { return m_Active; }
    void SetActive(bool value) { m_Active = value; }

    virtual void SetParam(const ScreenParams& data) { (void)data; }
    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnClose() {}
    virtual void OnDispose() {}

    // OnInit, then the display adaptation; once, after the first SetParam.
    void Init();
    // Nothing when shown already.
    void Show();
    // Nothing when not shown.
    void Close();
    // Close when shown, OnDispose, then the object is destroyed at the end of the frame.
    void Dispose();

    void Update() override;
    void FixedUpdate() override;

    // The descendant at the path below the screen: its rectangle size, and its local
    // position plus those of its ancestors up to the screen's root (at most 10), as they
    // are, without their scales or rotations. False when the path names nothing.
    bool GetComponentByName(const std::string& componentName, engine::Vector3& position, engine::Vector2& size);

protected:
    UIScreenBase() = default;
    ~UIScreenBase() override;
    virtual void AdaptDisplay() = 0;

private:
    bool m_Active = false;
};

// For a final screen class whose OnFixedUpdate is the base's empty one, from its
// constructor: the engine passes over its FixedUpdate at the fixed steps while that
// method is unpatched, and calls it at every fixed step while a patch of it is installed.
template <class Screen>
void PassEmptyFixedSteps(Screen& screen) {
    static_assert(
        std::is_final_v<Screen> &&
            requires { requires std::is_same_v<decltype(&Screen::OnFixedUpdate), void (UIScreenBase::*)()>; },
        "only a final screen whose fixed step is empty passes it");
    FollowFixedUpdatePatches(screen);
}

// A full-screen panel on "NormalLayer"; panels exclude each other.
class UIBattleBase : public UIScreenBase {
public:
    virtual bool IsAdaptiveFullScreen() const { return false; }
    // Sets Active without touching the object or running hooks: the window manager
    // marks the panels it hides and the one it shows.
    void SetGameActive(bool isActive);

    // Whether the device is a tablet in the galaxy scene; the galaxy world installs it.
    static void SetDeviceLandscapeCheck(std::function<bool()> check) { s_DeviceLandscape = std::move(check); }

protected:
    // The panel's size, the black side mask and the notch.
    void AdaptDisplay() override;

private:
    static inline std::function<bool()> s_DeviceLandscape;
};

// A popup on "PopupLayer"; popups stack.
class UIPopupBase : public UIScreenBase {
protected:
    // The notch, at the full-screen height.
    void AdaptDisplay() override;
};

// A resident overlay on "ResidentLayer"; residents stack.
class UIResidentBase : public UIScreenBase {
protected:
    // The notch, at the full-screen height.
    void AdaptDisplay() override;
};

// A tip its owner drives itself: it initialises it with data and shows, hides and
// closes it through its own hooks; the frame hooks run while it is active.
class UITipsBase : public engine::Behaviour {
public:
    virtual void OnInit(const ScreenParams& data) { (void)data; }
    virtual void OnShow(const ScreenParams& data) { (void)data; }
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnHide() {}
    virtual void OnClose() {}

    void Init(const ScreenParams& data);
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
