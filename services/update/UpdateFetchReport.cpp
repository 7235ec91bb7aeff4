/*
 * Tracks the running fetches of the content update and puts their delays and failures into words.
 * A Watch enters its fetch in a shared static State and removes it when destroyed; Tick walks the
 * entries and warns about slow ones. Failed and NotTheFile go through Keep, which stores the first
 * failure until Reset.
 */
#include "services/update/UpdateFetchReport.h"

#include <fmt/format.h>

#include <map>

#include "core/log/Log.h"
#include "services/update/HotUpdateAssetHelper.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

struct Watched {
    std::string url;
    int32_t attempt = 1;
    int32_t attempts = 1;
    Clock::time_point since;
    bool named = false;
};

struct State {
    uint64_t nextId = 1;
    std::map<uint64_t, Watched> watched;
    std::optional<std::string> firstFailure;
};

State& GetState() {
    static State state;
    return state;
}

std::string StallWords() {
    const engine::StallLimit limit = HotUpdateAssetHelper::DownloadStallLimit;
    return fmt::format("under {0} byte/s for {1} s", limit.bytesPerSecond, limit.seconds);
}

void Keep(const std::string& url, const std::string& cause) {
    State& state = GetState();
    // A later failure does not replace the first; Reset makes room for another.
    if (!state.firstFailure) state.firstFailure = url + ": " + cause;
}

}  // namespace

// Ids count upwards, so the destructor removes exactly its own entry even when two fetches share a
// url.
UpdateFetchReport::Watch::Watch(std::string url, int32_t attempt, int32_t attempts) : m_Id(GetState().nextId++) {
    GetState().watched.emplace(m_Id, Watched{std::move(url), attempt, attempts, Clock::now()});
}

UpdateFetchReport::Watch::~Watch() { GetState().watched.erase(m_Id); }

void UpdateFetchReport::Tick() {
    const Clock::time_point now = Clock::now();
    const int32_t stall = HotUpdateAssetHelper::DownloadStallLimit.seconds;
    for (auto& [id, fetch] : GetState().watched) {
        const auto waited = std::chrono::duration_cast<std::chrono::seconds>(now - fetch.since);
        // waited is cut to whole seconds, so with the default of 5 s a fetch at 4.9 s is still
        // passed over.
        if (fetch.named || waited < SlowAfter) continue;
        fetch.named = true;
        // The bound counts this attempt and those after it: with a stall limit of 10 s, attempt 1
        // of 3 and 5 s waited, it is (3 - 1 + 1) * 10 - 5 = 25 s.
        const std::string limit =
            stall > 0 ? fmt::format("an attempt gives up {0}, so this fetch ends within {1} s more while nothing comes",
                                    StallWords(), (fetch.attempts - fetch.attempt + 1) * stall - waited.count())
                      : std::string("no limit is set");
        Log::w("update", fmt::format("still waiting after {0} s for {1} (attempt {2} of {3}); {4}", waited.count(),
                                     fetch.url, fetch.attempt, fetch.attempts, limit));
    }
}

std::string UpdateFetchReport::Cause(const engine::WebRequest& request) {
    const std::string& url = request.url();
    // An address without a scheme is reported as such before the transfer's own failure is looked
    // at.
    if (url.find("://") == std::string::npos) return "the address is malformed (no http:// or https://)";
    switch (request.failure()) {
        case engine::TransferFailure::Refused: return "the connection was refused";
        case engine::TransferFailure::Silent: return "no answer within the limit (" + StallWords() + ")";
        case engine::TransferFailure::NotHttp:
            return "the reply is not the expected file (no HTTP answer: " + request.error() + ")";
        case engine::TransferFailure::BadAddress: return "the address is malformed (" + request.error() + ")";
        case engine::TransferFailure::UnknownHost: return "the host is unknown";
        // No transfer failure is set here, so the status decides: 404 and 410 mean the file is not
        // there, other codes from 400 up are the server's answer, and the rest fall to the
        // request's own error text.
        case engine::TransferFailure::None:
            if (request.responseCode() == 404 || request.responseCode() == 410) {
                return "the reply is not the expected file (" + request.error() + ")";
            }
            if (request.responseCode() >= 400) return "the server answered " + request.error();
            break;
        case engine::TransferFailure::Other: break;
    }
    return request.error();
}

void UpdateFetchReport::Failed(const engine::WebRequest& request) { Keep(request.url(), Cause(request)); }

void UpdateFetchReport::NotTheFile(const std::string& url) { Keep(url, "the reply is not the expected file"); }

const std::optional<std::string>& UpdateFetchReport::FirstFailure() { return GetState().firstFailure; }

// Just the kept failure goes; fetches still being watched stay in the table.
void UpdateFetchReport::Reset() { GetState().firstFailure.reset(); }

void UpdateFetchReport::ResetForTests() {
    Reset();
    SlowAfter = DefaultSlowAfter;
}

}  // namespace game
