/*
 * Keeps a list of texts and a chosen index, and opens a list of item copies to choose from. A
 * pointer click toggles Show and Hide; an item's toggle leads to OnSelectItem, which closes the
 * list and passes the index to SetValue. The paths that change the index or add entries end in
 * RefreshShownValue, so the caption follows them. Only SetValue tells the listeners.
 */
#include "platform/engine/ui/Dropdown.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Debug.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace engine {
namespace {

// Runs during static initialization, which makes the type known to the factory under this name.
const bool kRegistered = [] {
    ComponentFactory::Register<Dropdown>("Dropdown");
    return true;
}();

Text* TextAt(const Transform* parent, std::string_view path) {
    Transform* node = parent != nullptr ? parent->Find(path) : nullptr;
    return node != nullptr ? node->GetComponent<Text>() : nullptr;
}

}  // namespace

void Dropdown::DropdownEvent::AddListener(Delegate<void(int32_t)> listener) {
    m_Listeners.push_back(std::move(listener));
}

void Dropdown::DropdownEvent::RemoveListener(const Delegate<void(int32_t)>& listener) {
    auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end()) m_Listeners.erase(found);
}

void Dropdown::DropdownEvent::RemoveAllListeners() { m_Listeners.clear(); }

void Dropdown::DropdownEvent::Invoke(int32_t value) {
    const std::vector<Delegate<void(int32_t)>> listeners = m_Listeners;  // a listener may add or remove others
    for (const Delegate<void(int32_t)>& listener : listeners) listener(value);
}

// The index falls back to 0 without telling the listeners.
void Dropdown::ClearOptions() {
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) m_Options.push_back({text});
    // The index stays as it was, but after an empty list index 0 now has a text to show.
    RefreshShownValue();
}

int32_t Dropdown::Clamped(int32_t value) const {
    // std::clamp needs an upper bound not below the lower one, and an empty list would give -1.
    // With three options, 7 becomes 2 and -4 becomes 0.
    if (m_Options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int32_t>(m_Options.size()) - 1);
}

void Dropdown::SetValue(int32_t value) {
    const int32_t clamped = Clamped(value);
    // The clamped index is compared, not the argument: with three options and index 2 chosen,
    // SetValue(9) tells nobody.
    if (clamped == m_Value) return;
    m_Value = clamped;
    RefreshShownValue();
    // Index and caption are already updated here, so a listener that reads them sees the new
    // choice.
    m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::SetValueWithoutNotify(int32_t value) {
    m_Value = Clamped(value);
    RefreshShownValue();
}

Text* Dropdown::captionText() const {
    if (m_CaptionText) return m_CaptionText.get();
    return TextAt(transform(), "Label");
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText()) {
        // The index is not checked here: code that shortens the list through options() must set
        // the value again before refreshing.
        caption->SetText(m_Options.empty() ? std::string() : m_Options[static_cast<size_t>(m_Value)].text);
    }
}

void Dropdown::Show() {
    if (m_List) return;
    Transform* listTemplate = transform()->Find("Template");
    if (listTemplate == nullptr) {
        Debug::LogWarning("Dropdown " + gameObject()->name() + " has no child \"Template\" to open its list from");
        return;
    }
    GameObject* list = ObjectTemplate::Clone(*listTemplate->gameObject(), transform());
    if (list == nullptr) return;
    list->SetName("Dropdown List");
    list->SetActive(true);
    // Stored before the items are built, so that Hide can also close a list whose template has no
    // toggle.
    m_List = list;
    auto* itemToggle = list->GetComponentInChildren<Toggle>(true);
    if (itemToggle == nullptr) {
        Debug::LogWarning("Dropdown " + gameObject()->name() + ": its template has no item toggle");
        return;
    }
    GameObject* itemTemplate = itemToggle->gameObject();
    // The pattern item is hidden so that it does not show as an extra entry; each copy is switched
    // on by itself.
    itemTemplate->SetActive(false);
    for (size_t i = 0; i < m_Options.size(); ++i) {
        GameObject* item = ObjectTemplate::Clone(*itemTemplate, itemTemplate->transform()->parent());
        if (item == nullptr) continue;
        item->SetName("Item " + std::to_string(i) + ": " + m_Options[i].text);
        item->SetActive(true);
        if (auto* rect = dynamic_cast<RectTransform*>(item->transform())) {
            const Vector2 first = rect->anchoredPosition();
            // Every copy starts at the pattern's position and moves down by its index: with y -10
            // and height 20, the items stand at -10, -30 and -50.
            rect->SetAnchoredPosition({first.x, first.y - static_cast<float>(i) * rect->sizeDelta().y});
        }
        if (Text* label = TextAt(item->transform(), "Item Label")) label->SetText(m_Options[i].text);
        auto* toggle = item->GetComponent<Toggle>();
        // Set silently and before the listener is added, so that marking the chosen item does not
        // count as choosing it.
        toggle->SetIsOnWithoutNotify(static_cast<int32_t>(i) == m_Value);
        const auto index = static_cast<int32_t>(i);
        // The new toggle state is ignored: clicking the chosen item turns its toggle off, yet must
        // still close the list.
        toggle->onValueChanged().AddListener([this, index](bool) { OnSelectItem(index); });
    }
}

void Dropdown::Hide() {
    if (m_List) Object::Destroy(m_List.get());
    // Cleared at once, so a following Show opens a new list without depending on when the old
    // object goes.
    m_List = nullptr;
}

void Dropdown::OnSelectItem(int32_t index) {
    // Closing first lets a value-changed listener find the list closed and open it again.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    if (m_List) {
        Hide();
    } else {
        Show();
    }
}

// Options are read before the value because the index is clamped to them: two texts and a value of
// 5 give index 1. Listeners are not told. An "options" key that is no array is logged and leaves
// the list empty.
void Dropdown::ReadFields(const FieldReader& fields) {
    Selectable::ReadFields(fields);
    if (fields.Has("options")) {
        m_Options.clear();
        const nlohmann::json& texts = fields.json().at("options");
        if (texts.is_array()) {
            for (const nlohmann::json& text : texts)
                if (text.is_string()) m_Options.push_back({text.get<std::string>()});
        } else {
            FieldReader::LogMisread("Dropdown", "options", "an array of texts");
        }
    }
    fields.Read("value", m_Value);
    m_Value = Clamped(m_Value);
    if (fields.Has("captionText")) m_CaptionText = fields.ComponentField<Text>("captionText");
    RefreshShownValue();
}

// Only the reference is dropped; the open list was created below this object's own transform.
void Dropdown::OnDestroy() { m_List = nullptr; }

}  // namespace engine
