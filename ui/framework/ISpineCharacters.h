#pragma once

// What the screens ask of the skeletal-animation character manager, which lives above
// them: a character of a model under a parent (a handle, 0 for none), an animation on a
// handle's track, and the character's return. The client installs it; without one a
// screen shows no character and logs it.

#include <cstdint>
#include <string>

#include "platform/engine/Transform.h"

namespace game {

class ISpineCharacters {
public:
    virtual ~ISpineCharacters() = default;
    virtual int32_t CreatSpineInst(int32_t modelId, engine::Transform* parent, float durationTime, float delayTime,
                                   int32_t panelType) = 0;
    virtual void SetAnimation(int32_t serializeId, const std::string& animName, bool isLoop, int32_t trackIndex) = 0;
    virtual void RecycleItem(int32_t serializeId) = 0;

    static ISpineCharacters* Current() { return s_Current; }
    // Not owned; null removes it.
    static void Install(ISpineCharacters* characters) { s_Current = characters; }

private:
    static inline ISpineCharacters* s_Current = nullptr;
};

}  // namespace game
