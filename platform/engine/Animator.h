#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// Plays named states of its controller, whose clips it lists with their lengths.
// Headless, it keeps the state last played, the layer and normalised time it was
// started at, and its speed; nothing advances.
class Animator final : public Behaviour, public ISerializedFields {
public:
    struct Clip {
        std::string name;
        float length = 0.0f;  // seconds
    };

    float speed() const { return m_Speed; }
    void SetSpeed(float value) { m_Speed = value; }

    // The clips of the controller, in its order.
    const std::vector<Clip>& animationClips() const { return m_Clips; }
    void SetAnimationClips(std::vector<Clip> clips) { m_Clips = std::move(clips); }

    // A layer of -1 and a time of -infinity keep the state's current layer and time
    // (read back as 0 and 0).
    void Play(std::string_view stateName, int32_t layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());

    // "" before the first Play.
    const std::string& playingState() const { return m_State; }
    int32_t playingLayer() const { return m_Layer; }
    float playingNormalizedTime() const { return m_NormalizedTime; }
    int32_t playCount() const { return m_PlayCount; }

    // {"speed": f, "clips": [{"name": text, "length": seconds}, ...]}.
    void ReadFields(const FieldReader& fields) override;

private:
    float m_Speed = 1.0f;
    std::vector<Clip> m_Clips;
    std::string m_State;
    int32_t m_Layer = 0;
    float m_NormalizedTime = 0.0f;
    int32_t m_PlayCount = 0;
};

}  // namespace engine
