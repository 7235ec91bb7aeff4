#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// The root of a UI: the objects below it make up one screen layer. Nothing is drawn
// headless; hiding a canvas is deactivating its object. The scale factor is what a
// canvas scaler would compute from the screen and the design size: UI units times the
// factor are screen pixels.
class Canvas : public Behaviour, public ISerializedFields {
public:
    int32_t sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t value) { m_SortingOrder = value; }
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float value) { m_ScaleFactor = value; }

    // {"sortingOrder": int, "scaleFactor": float}.
    void ReadFields(const FieldReader& fields) override;

private:
    int32_t m_SortingOrder = 0;
    float m_ScaleFactor = 1.0f;
};

// The alpha and input switches of a UI subtree. A group that does not block raycasts
// lets the pointer through every graphic below it; one that is not interactable
// leaves the controls below it inoperable.
class CanvasGroup : public Behaviour, public ISerializedFields {
public:
    float alpha() const { return m_Alpha; }
    void SetAlpha(float value) { m_Alpha = value; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }

    // {"alpha": float, "blocksRaycasts": bool, "interactable": bool}.
    void ReadFields(const FieldReader& fields) override;

private:
    float m_Alpha = 1.0f;
    bool m_BlocksRaycasts = true;
    bool m_Interactable = true;
};

}  // namespace engine
