#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class Text;

// A UI selector of one entry among a list of texts. Its caption (the child "Label"
// unless a template names another text) shows the chosen entry. A click opens the list:
// a copy of the inactive child "Template" named "Dropdown List", holding one copy per
// entry of the template's first Toggle (the item), stacked downwards by the item's
// height, whose child text "Item Label" reads the entry and whose toggle is on for the
// chosen one. A click on an item chooses its
// entry and closes the list. Choosing another entry tells the value-changed listeners;
// choosing the same one tells nobody.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
    };

    class DropdownEvent {
    public:
        void AddListener(Delegate<void(int32_t)> listener);
        void RemoveListener(const Delegate<void(int32_t)>& listener);
        void RemoveAllListeners();
        // Calls the listeners present when it began.
        void Invoke(int32_t value);

    private:
        std::vector<Delegate<void(int32_t)>> m_Listeners;
    };

    DropdownEvent& onValueChanged() { return m_OnValueChanged; }

    // The entries; a caller that changes a text calls RefreshShownValue to show it.
    std::vector<OptionData>& options() { return m_Options; }
    const std::vector<OptionData>& options() const { return m_Options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);

    // The chosen entry's index: 0 .. entries - 1, 0 without entries.
    int32_t value() const { return m_Value; }
    // Clamped to the entries; tells the listeners when the index changes.
    void SetValue(int32_t value);
    void SetValueWithoutNotify(int32_t value);

    Text* captionText() const;
    void SetCaptionText(Text* text) { m_CaptionText = text; }
    // The caption reads the chosen entry's text (empty without entries).
    void RefreshShownValue();

    // The list opened by a click, or null while it is closed.
    GameObject* list() const { return m_List.get(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    // {"interactable": bool, "options": [text, ...], "value": int, "captionText": {"object": path}}.
    void ReadFields(const FieldReader& fields) override;
    void OnDestroy() override;

private:
    int32_t Clamped(int32_t value) const;
    void OnSelectItem(int32_t index);

    DropdownEvent m_OnValueChanged;
    std::vector<OptionData> m_Options;
    int32_t m_Value = 0;
    Ref<Text> m_CaptionText;
    Ref<GameObject> m_List;
};

}  // namespace engine
