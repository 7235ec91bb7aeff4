#include "core/log/DataLogButton.h"

#include "core/log/FileLogManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace game {

void DataLogButton::OnButtonClick() { FileLogManager::LogEntry(MessageToLog); }

void DataLogButton::Awake() {
    m_Button = gameObject()->GetComponent<engine::Button>();
    if (!m_Button) {
        engine::Debug::LogError("DataLogButton: no Button on " + gameObject()->name());
        return;
    }
    m_Button->onClick().AddListener(ENGINE_DELEGATE(this, &DataLogButton::OnButtonClick));
}

// The button may outlive this component; its click must not reach a destroyed one.
void DataLogButton::OnDestroy() {
    if (m_Button) {
        m_Button->onClick().RemoveListener(ENGINE_DELEGATE(this, &DataLogButton::OnButtonClick));
    }
}

}  // namespace game
