#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace tween {

// A tween animation placed on a screen object: it plays its clip over `duration`
// seconds of scaled time, forwards or, with `isReversal`, backwards. Headless there
// is no clip: the component keeps its progress (0 at the start pose, 1 at the end
// pose) for whoever reads it. The delay options are read by whoever starts it.
class UIAnimation : public engine::Behaviour, public engine::ISerializedFields {
public:
    struct Options {
        float duration = 0.0f;
        bool isDelay = false;
        float delayTime = 0.0f;
        bool isReversal = false;
    };

    Options options;

    // Starts from the beginning of the direction `options.isReversal` chooses.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    float Progress() const { return m_Progress; }
    // How many plays ran to their end.
    int32_t CompletedPlays() const { return m_CompletedPlays; }

    void Update() override;
    // {"duration": s, "isDelay": bool, "delayTime": s, "isReversal": bool}.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    bool m_Playing = false;
    float m_Elapsed = 0.0f;
    float m_Progress = 0.0f;
    int32_t m_CompletedPlays = 0;
};

}  // namespace tween
