#pragma once

#include "platform/engine/Object.h"

namespace engine {

// A video of the content, for a video player. Nothing is decoded: the clip keeps its
// length for whoever plays it.
class VideoClip : public Object {
public:
    explicit VideoClip(double lengthSeconds = 0.0) : m_Length(lengthSeconds) {}

    double length() const { return m_Length; }

private:
    double m_Length;
};

}  // namespace engine
