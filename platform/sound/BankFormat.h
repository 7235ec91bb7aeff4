#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sound {

// The content of one bank. Banks are JSON texts:
//
//   { "bank": "Music",
//     "buses": ["bus:/BGM"],
//     "events": [ { "path": "event:/Music/login", "length": 92.5, "loop": false,
//                   "bus": "bus:/BGM",
//                   "parameters": [ { "name": "Intensity", "min": 0, "max": 1, "default": 0 } ] } ] }
//
// "length" is in seconds (0: the event ends as soon as it has started); an event
// without "bus" plays on the master bus "bus:/".
struct ParameterInfo {
    std::string name;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float defaultValue = 0.0f;
};

struct EventInfo {
    std::string path;
    float length = 0.0f;
    bool loop = false;
    std::string bus = "bus:/";
    std::vector<ParameterInfo> parameters;
};

struct BankData {
    std::string name;
    std::vector<std::string> buses;
    std::vector<EventInfo> events;
};

// Throws SoundError for bytes that are no bank: not JSON, no name, an event without
// a path, a path without the "event:/" or "bus:/" prefix, a negative length.
BankData ParseBank(std::span<const uint8_t> bytes);
std::string WriteBank(const BankData& bank);

}  // namespace sound
