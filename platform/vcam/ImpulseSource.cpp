/*
 * Keeps one list of shakes shared by all sources. GenerateImpulse appends to it, and Running
 * prunes it and hands it out by reference, so a later call can change what an earlier caller still
 * holds.
 */
#include "platform/vcam/ImpulseSource.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Time.h"

namespace vcam {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<ImpulseSource>("ImpulseSource");
    return true;
}();

std::vector<Impulse>& Impulses() {
    static std::vector<Impulse> impulses;
    return impulses;
}

}  // namespace

void ImpulseSource::GenerateImpulse(engine::Vector3 velocity) {
    m_LastImpulse = {velocity, m_ImpulseDuration, engine::Time::time()};
    ++m_ImpulseCount;
    // Called for its pruning alone, so the list stays short even when no listener reads it.
    Running(m_LastImpulse.startTime);
    Impulses().push_back(m_LastImpulse);
}

const std::vector<Impulse>& ImpulseSource::Running(float now) {
    std::erase_if(Impulses(), [now](const Impulse& impulse) { return now - impulse.startTime >= impulse.duration; });
    return Impulses();
}

void ImpulseSource::ResetForTests() { Impulses().clear(); }

}  // namespace vcam
