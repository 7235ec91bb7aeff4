#pragma once

// The battle's settings pop-up: a title, a description, a restart button and three
// volume rows (music 1, sound effects 2, dubbing 3). Each row is a slider with a mute
// toggle that writes through the player settings (ISoundSettings). The template binds
// the rows' operations to their slider and toggle; an opener opens the pop as any
// compiled pop-up. A reference the template leaves unset is looked up below the pop's
// root at each use.

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

// One volume row. The shown volumes of the three channels come from the template; the
// row keeps the one of its channel in step with what it writes, so the mute icons follow
// the row's changes.
class UIFightSetMusic : public game::UIBattleBase, public engine::ISerializedFields {
public:
    void SetInit(int32_t index);
    // The slider was released.
    void ChangeUpMusic(int32_t index);
    void ChangeDownMusic(int32_t index);
    // The mute toggle: off keeps the slider's value for the next unmute.
    void OnCllick(int32_t index);

    engine::Slider* slider() const;
    engine::Image* mute() const;
    engine::Image* noMute() const;
    float CurVolum() const { return curVolum; }

    // {"musicVolum", "effectVolume", "dubVolume": number; "m_slider", "m_mute", "m_noMute": optional references}.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    void GetSetValue(int32_t index);
    void RefreshMusicShow();
    // The slider's value as the channel's switch and volume, then the shown volume.
    void WriteChannel(int32_t index, bool on);

    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Image> m_mute;
    engine::Ref<engine::Image> m_noMute;
    float musicVolum = 0.0f;
    float effectVolume = 0.0f;
    float dubVolume = 0.0f;
    float curVolum = 0.0f;
    float m_lastValue = 0.0f;
};

class UIFightSetPop final : public game::UIPopupBase, public engine::ISerializedFields {
public:
    engine::Text* txt_name() const;
    engine::Text* txt_nameDes() const;
    engine::Button* btn_continue() const;
    UIFightSetMusic* slider_music() const;
    UIFightSetMusic* slider_effect() const;
    UIFightSetMusic* slider_dubbing() const;

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnClose() override;

private:
    engine::Ref<engine::Text> m_txt_name;
    engine::Ref<engine::Text> m_txt_nameDes;
    engine::Ref<engine::Button> m_btn_restart;
    engine::Ref<UIFightSetMusic> m_music;
    engine::Ref<UIFightSetMusic> m_effect;
    engine::Ref<UIFightSetMusic> m_dubbing;
};

}  // namespace UI
