/*
 * Turns the JSON text of a sound bank into a BankData and back. ParseBank checks the document from
 * the outside in: the bank's name, its bus paths, then each event through ReadEvent and each of
 * its parameters through ReadParameter. The first thing that does not fit throws SoundError, so a
 * caller gets a complete bank or none. WriteBank spells out every field, defaults included, in the
 * shape that ParseBank reads.
 */
#include "platform/sound/BankFormat.h"

#include <nlohmann/json.hpp>

#include "platform/sound/SoundTypes.h"

namespace sound {
namespace {

using nlohmann::json;

// find answers end() on a JSON value that is not an object, so an entry that is, say, a bare
// number ends in the same error as one that lacks the key. An empty text counts as missing.
std::string RequireText(const json& object, const char* key, const char* what) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw SoundError(std::string(what) + " without \"" + key + "\"");
    }
    return found->get<std::string>();
}

void RequirePrefix(const std::string& path, std::string_view prefix) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test that does not scan the rest of the path.
    if (path.rfind(prefix, 0) != 0)
        throw SoundError("\"" + path + "\" does not start with \"" + std::string(prefix) + "\"");
}

float NumberOr(const json& object, const char* key, float fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) throw SoundError(std::string("\"") + key + "\" is not a number");
    return found->get<float>();
}

ParameterInfo ReadParameter(const json& entry) {
    ParameterInfo parameter;
    parameter.name = RequireText(entry, "name", "a parameter");
    parameter.minimum = NumberOr(entry, "min", parameter.minimum);
    parameter.maximum = NumberOr(entry, "max", parameter.maximum);
    // The default falls back to the minimum just read, not to 0: "min" 2 and "max" 5 without
    // "default" give 2. "min" 2 alone is refused below, since the maximum stays 1.
    parameter.defaultValue = NumberOr(entry, "default", parameter.minimum);
    if (parameter.maximum < parameter.minimum) throw SoundError("parameter " + parameter.name + " has max below min");
    return parameter;
}

EventInfo ReadEvent(const json& entry) {
    if (!entry.is_object()) throw SoundError("an event is not an object");
    EventInfo event;
    event.path = RequireText(entry, "path", "an event");
    RequirePrefix(event.path, "event:/");
    event.length = NumberOr(entry, "length", 0.0f);
    // Written as a negation so that a NaN, which fails every comparison, would be refused too.
    if (!(event.length >= 0.0f)) throw SoundError("event " + event.path + " has a negative length");
    if (const auto loop = entry.find("loop"); loop != entry.end()) {
        if (!loop->is_boolean()) throw SoundError("\"loop\" of " + event.path + " is not a boolean");
        event.loop = loop->get<bool>();
    }
    if (entry.contains("bus")) {
        event.bus = RequireText(entry, "bus", "an event bus");
        RequirePrefix(event.bus, "bus:/");
    }
    if (const auto parameters = entry.find("parameters"); parameters != entry.end()) {
        if (!parameters->is_array()) throw SoundError("\"parameters\" of " + event.path + " is not a list");
        for (const json& parameter : *parameters) event.parameters.push_back(ReadParameter(parameter));
    }
    return event;
}

}  // namespace

BankData ParseBank(std::span<const uint8_t> bytes) {
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw. That
    // value is no object either, so the next line reports both cases as a SoundError.
    const json document = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!document.is_object()) throw SoundError("the bank is no JSON object");
    BankData bank;
    bank.name = RequireText(document, "bank", "a bank");
    if (const auto buses = document.find("buses"); buses != document.end()) {
        if (!buses->is_array()) throw SoundError("\"buses\" is not a list");
        for (const json& bus : *buses) {
            if (!bus.is_string()) throw SoundError("a bus path is not a text");
            RequirePrefix(bus.get<std::string>(), "bus:/");
            bank.buses.push_back(bus.get<std::string>());
        }
    }
    if (const auto events = document.find("events"); events != document.end()) {
        if (!events->is_array()) throw SoundError("\"events\" is not a list");
        for (const json& event : *events) bank.events.push_back(ReadEvent(event));
    }
    return bank;
}

std::string WriteBank(const BankData& bank) {
    json events = json::array();
    for (const EventInfo& event : bank.events) {
        json parameters = json::array();
        for (const ParameterInfo& p : event.parameters) {
            parameters.push_back(
                {{"name", p.name}, {"min", p.minimum}, {"max", p.maximum}, {"default", p.defaultValue}});
        }
        events.push_back({{"path", event.path},
                          {"length", event.length},
                          {"loop", event.loop},
                          {"bus", event.bus},
                          {"parameters", std::move(parameters)}});
    }
    return json{{"bank", bank.name}, {"buses", bank.buses}, {"events", std::move(events)}}.dump(2);
}

}  // namespace sound
