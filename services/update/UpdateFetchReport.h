#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/web/WebRequest.h"

namespace game {

// What the content update's fetches tell a person. A fetch that has waited past
// SlowAfter of the wall clock is named once as a warning: what it fetches, from where,
// and how long it may still wait at most while nothing comes (the stall limit of each
// attempt left). The first fetch that failed is kept with its cause in words: a headless
// client ends a failed update with it. Main thread only.
class UpdateFetchReport {
public:
    static constexpr std::chrono::seconds DefaultSlowAfter{5};
    static inline std::chrono::seconds SlowAfter = DefaultSlowAfter;

    // Watches one attempt of a fetch for as long as it lives.
    class Watch {
    public:
        Watch(std::string url, int32_t attempt, int32_t attempts);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        uint64_t m_Id;
    };

    // Names each watched fetch that has waited past SlowAfter, once. Called every frame.
    static void Tick();
    // Records a request that failed; the first failure since Reset is kept.
    static void Failed(const engine::WebRequest& request);
    // Records an answer to `url` that came whole but is not the file asked for.
    static void NotTheFile(const std::string& url);
    // "<url>: <cause>" of the first failure since Reset.
    static const std::optional<std::string>& FirstFailure();
    // Forgets the failure kept (a new check or repair begins).
    static void Reset();
    // Reset, and SlowAfter back to its default.
    static void ResetForTests();

    // The cause of a failed request in words: refused, no answer within the limit, not
    // the expected file, a malformed address, ...
    static std::string Cause(const engine::WebRequest& request);
};

}  // namespace game
