#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// The base of UI controls a player can operate. Headless there are no colour
// transitions or navigation: a control is operable while it is active, enabled and
// interactable.
class Selectable : public Behaviour, public ISerializedFields {
public:
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }

    virtual bool IsActive() const { return isActiveAndEnabled(); }
    virtual bool IsInteractable() const { return m_Interactable; }

    // Called after an animation has written the control's serialised properties.
    virtual void OnDidApplyAnimationProperties() {}

    // {"interactable": bool}.
    void ReadFields(const FieldReader& fields) override;

protected:
    Selectable() = default;

private:
    bool m_Interactable = true;
};

}  // namespace engine
