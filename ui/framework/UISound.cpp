/*
 * Hands a widget's sound id unchanged to the player the client installed, behind a hotfix hook.
 */
#include "ui/framework/UISound.h"

#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {

void UISound::PlayClickSound(int32_t soundId) {
    HOTFIX_HOOK(methods::UISound::PlayClickSound, void, soundId);
    if (s_Player) s_Player(soundId);
}

}  // namespace game
