#pragma once

#include "platform/engine/Component.h"

namespace engine {

// The root of a UI: the objects below it make up one screen layer. Nothing is drawn
// headless; hiding a canvas is deactivating its object.
class Canvas : public Behaviour {
public:
    int32_t sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t value) { m_SortingOrder = value; }

private:
    int32_t m_SortingOrder = 0;
};

}  // namespace engine
