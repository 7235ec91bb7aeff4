/*
 * Plays a sound when a control is clicked. The template supplies soundId through ReadFields, and a
 * click passes it to PlayUiSound, which scripts can also call directly with an id of their own.
 */
#include "services/sound/ClickSound.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "services/DeviceMethodNumbers.h"
#include "services/sound/FmodManager.h"
#include "services/sound/SoundPath_Fix.h"

namespace game {
namespace {

using Method = methods::ClickSound;

// Initialising this constant registers the component when the program loads, before templates can
// ask for it by name; the bool exists only to trigger that.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<ClickSound>("ClickSound");
    return true;
}();

}  // namespace

void ClickSound::OnPointerClick(engine::PointerEventData&) {
    HOTFIX_HOOK(Method::OnPointerClick, void, this);
    PlayUiSound(soundId);
}

void ClickSound::ReadFields(const engine::FieldReader& fields) { fields.Read("soundId", soundId); }

void ClickSound::PlayUiSound(int32_t soundId) {
    HOTFIX_HOOK(Method::PlayUiSound, void, soundId);
    // For example, 5 plays row 5, -11 is looked up as a path, and -10 matches neither test.
    if (soundId > 0) {
        FmodManager::Instance().PlaySound(soundId);
    } else if (soundId < static_cast<int32_t>(ECustomSoundID::None)) {
        FmodManager::Instance().PlaySound(SoundPath_Fix::Instance().GetSoundPath(soundId));
    }
}

}  // namespace game

LUA_BINDING(ClickSound) {
    lua::Class<game::ClickSound, engine::Behaviour>(state, "ClickSound")
        .Field("soundId", &game::ClickSound::soundId)
        .Method<[](game::ClickSound& click) {
            // Scripts pass no event; an empty one suffices because the handler ignores it.
            engine::PointerEventData eventData;
            click.OnPointerClick(eventData);
        }>("OnPointerClick")
        .StaticFunction<&game::ClickSound::PlayUiSound>("PlayUiSound");
}
