#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"

namespace engine {

// A shader by name, with its level-of-detail limit, and the process-wide table of
// shader property ids. Nothing is drawn: the limits are kept for whoever reads them.
// Main thread only.
class Shader final : public Object {
public:
    // Levels of detail without a limit of their own follow the global one.
    static constexpr int32_t kNoLimit = -1;

    explicit Shader(std::string name);

    // The shader of that name, made on first request and shared afterwards.
    static Shader* Find(const std::string& name);

    int32_t maximumLOD() const { return m_MaximumLOD; }
    void SetMaximumLOD(int32_t value) { m_MaximumLOD = value; }

    // INT32_MAX until set.
    static int32_t globalMaximumLOD();
    static void SetGlobalMaximumLOD(int32_t value);

    // The same id for the same name for the life of the process, never 0.
    static int32_t PropertyToID(std::string_view name);
    // The name an id was made from; std::out_of_range for an id PropertyToID never gave.
    static const std::string& PropertyName(int32_t id);

private:
    int32_t m_MaximumLOD = kNoLimit;
};

}  // namespace engine
