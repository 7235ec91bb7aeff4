#include "platform/engine/ui/Selectable.h"

namespace engine {

void Selectable::ReadFields(const FieldReader& fields) { fields.Read("interactable", m_Interactable); }

}  // namespace engine
