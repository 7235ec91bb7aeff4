/*
 * Runs the battle's volume settings. OnInit hands each row its channel number, and the row copies
 * that channel's volume into curVolum, moves its slider and picks the matching mute icon. A row
 * does not store its channel, so each later call has to bring the number again. A slider release
 * and a toggle click both end in WriteChannel, which writes the slider's value to the player
 * settings and then to the row's own copy.
 */
#include "ui/battle/UIFightSetPop.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/UiBattlePopsMethodNumbers.h"
#include "ui/framework/ISoundSettings.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using PopMethod = game::methods::UIFightSetPop;
using Method = game::methods::UIFightSetMusic;

constexpr const char* kTemplateName = "airship/UIFightSetPop";
// These numbers are also the channel index handed to ISoundSettings, so the rows' callbacks must
// pass the same ones.
constexpr int32_t kMusic = 1;
constexpr int32_t kEffect = 2;
constexpr int32_t kDubbing = 3;

// The initializer runs during static initialization, which makes the components and the screen
// known by name before an opener asks for them.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIFightSetMusic>("UIFightSetMusic");
    engine::ComponentFactory::Register<UIFightSetPop>("UIFightSetPop");
    game::UIScreenTable::Register<UIFightSetPop>(kTemplateName);
    return true;
}();

// The field when the template set it, else the component on the child at the path.
template <class T>
T* FieldOr(const engine::Ref<T>& field, const engine::Component& owner, const char* path) {
    // The child found by path is not stored, so a fallback costs a lookup on each call. A missing
    // child or component gives null, which callers have to check.
    if (field) return field.get();
    engine::Transform* child = owner.transform()->Find(path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

game::ISoundSettings* Settings() {
    game::ISoundSettings* settings = game::ISoundSettings::Current();
    if (settings == nullptr) game::Log::err("UIFightSetMusic: no player settings are installed; the change is dropped");
    return settings;
}

}  // namespace

engine::Slider* UIFightSetMusic::slider() const { return FieldOr(m_slider, *this, "slider"); }
engine::Image* UIFightSetMusic::mute() const { return FieldOr(m_mute, *this, "img_mute"); }
engine::Image* UIFightSetMusic::noMute() const { return FieldOr(m_noMute, *this, "img_notMute"); }

// An index outside 1 to 3 leaves curVolum as it was.
void UIFightSetMusic::GetSetValue(int32_t index) {
    HOTFIX_HOOK(Method::GetSetValue, void, this, index);
    switch (index) {
        case kDubbing: curVolum = dubVolume; break;
        case kEffect: curVolum = effectVolume; break;
        case kMusic: curVolum = musicVolum; break;
        default: break;
    }
}

void UIFightSetMusic::RefreshMusicShow() {
    HOTFIX_HOOK(Method::RefreshMusicShow, void, this);
    // The two conditions are opposites, so the icons swap: a volume of 0 shows the mute icon, 0.2
    // the other one.
    if (engine::Image* image = mute()) image->gameObject()->SetActive(curVolum <= 0.0f);
    if (engine::Image* image = noMute()) image->gameObject()->SetActive(curVolum > 0.0f);
}

void UIFightSetMusic::SetInit(int32_t index) {
    HOTFIX_HOOK(Method::SetInit, void, this, index);
    // curVolum must be loaded first, because both the slider and the icons are set from it.
    GetSetValue(index);
    if (engine::Slider* bar = slider()) bar->SetValue(curVolum);
    RefreshMusicShow();
}

void UIFightSetMusic::WriteChannel(int32_t index, bool on) {
    // The volume is taken from the slider and not from a parameter, so a caller must move the
    // slider before calling. With no slider the value is 0.
    const float value = slider() != nullptr ? slider()->value() : 0.0f;
    if (game::ISoundSettings* settings = Settings()) {
        settings->SetSoundSwitch(index, on ? 1 : 0);
        settings->SetSoundVolume(index, value);
    }
    // The row's copy has to be stored before GetSetValue reads it back; in the other order the
    // icons would follow the previous volume.
    switch (index) {
        case kDubbing: dubVolume = value; break;
        case kEffect: effectVolume = value; break;
        case kMusic: musicVolum = value; break;
        default: break;
    }
    GetSetValue(index);
    RefreshMusicShow();
}

void UIFightSetMusic::ChangeUpMusic(int32_t index) {
    HOTFIX_HOOK(Method::ChangeUpMusic, void, this, index);
    const engine::Slider* bar = slider();
    // The switch follows the release position: 0.3 writes switch 1 and volume 0.3, while 0 writes
    // switch 0 and volume 0.
    WriteChannel(index, bar != nullptr && bar->value() > 0.0f);
}

// The hook is the whole body, so a press changes neither the settings nor the row.
void UIFightSetMusic::ChangeDownMusic(int32_t index) { HOTFIX_HOOK(Method::ChangeDownMusic, void, this, index); }

void UIFightSetMusic::OnCllick(int32_t index) {
    HOTFIX_HOOK(Method::OnCllick, void, this, index);
    engine::Slider* bar = slider();
    if (bar == nullptr) return;
    // The slider's position decides the direction, not a stored flag. At 0.6 a click keeps 0.6 in
    // m_lastValue, moves the slider to 0 and writes the channel off; the next click puts 0.6 back
    // and writes it on.
    const bool muting = bar->value() > 0.0f;
    if (muting) {
        if (bar->value() != 0.0f) m_lastValue = bar->value();
        bar->SetValue(0.0f);
    } else {
        // Dragging to 0 by hand does not touch m_lastValue, so unmuting then returns to the value
        // of the last mute, or to the slider's maximum if there has been none.
        bar->SetValue(m_lastValue != 0.0f ? m_lastValue : bar->maxValue());
    }
    WriteChannel(index, !muting);
}

void UIFightSetMusic::ReadFields(const engine::FieldReader& fields) {
    fields.Read("musicVolum", musicVolum);
    fields.Read("effectVolume", effectVolume);
    fields.Read("dubVolume", dubVolume);
    m_slider = fields.ComponentField<engine::Slider>("m_slider");
    m_mute = fields.ComponentField<engine::Image>("m_mute");
    m_noMute = fields.ComponentField<engine::Image>("m_noMute");
}

engine::Text* UIFightSetPop::txt_name() const { return FieldOr(m_txt_name, *this, "bg/txt_name"); }
engine::Text* UIFightSetPop::txt_nameDes() const { return FieldOr(m_txt_nameDes, *this, "bg/txt_nameDes"); }
engine::Button* UIFightSetPop::btn_continue() const {
    // Despite the accessor's name, this yields the restart button, both from the field and from
    // the path.
    return FieldOr(m_btn_restart, *this, "bg/btnParent/btn_restart");
}
UIFightSetMusic* UIFightSetPop::slider_music() const { return FieldOr(m_music, *this, "bg/bg1/music"); }
UIFightSetMusic* UIFightSetPop::slider_effect() const { return FieldOr(m_effect, *this, "bg/bg1/effect"); }
UIFightSetMusic* UIFightSetPop::slider_dubbing() const { return FieldOr(m_dubbing, *this, "bg/bg1/dubbing"); }

void UIFightSetPop::OnInit() {
    HOTFIX_HOOK(PopMethod::OnInit, void, this);
    if (UIFightSetMusic* row = slider_music()) row->SetInit(kMusic);
    if (UIFightSetMusic* row = slider_effect()) row->SetInit(kEffect);
    if (UIFightSetMusic* row = slider_dubbing()) row->SetInit(kDubbing);
}

void UIFightSetPop::OnShow() {
    HOTFIX_HOOK(PopMethod::OnShow, void, this);
    game::Log::d("UIFightSetPop: the settings pop opened");
}

void UIFightSetPop::OnClose() {
    HOTFIX_HOOK(PopMethod::OnClose, void, this);
    game::Log::d("UIFightSetPop: the settings pop closed");
}

void UIFightSetPop::ReadFields(const engine::FieldReader& fields) {
    m_txt_name = fields.ComponentField<engine::Text>("m_txt_name");
    m_txt_nameDes = fields.ComponentField<engine::Text>("m_txt_nameDes");
    m_btn_restart = fields.ComponentField<engine::Button>("m_btn_restart");
    m_music = fields.ComponentField<UIFightSetMusic>("m_music");
    m_effect = fields.ComponentField<UIFightSetMusic>("m_effect");
    m_dubbing = fields.ComponentField<UIFightSetMusic>("m_dubbing");
}

}  // namespace UI
