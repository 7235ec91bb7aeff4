/*
 * Turns the JSON text of a skeleton into a SkeletonData object and answers lookups by name in it.
 * Parse reads the sections in a fixed order, because later ones refer to earlier ones by name:
 * slots name bones, skins name slots, and animations name bones, slots and events. Bone and slot
 * names in animations become indexes while reading, so playing needs no name search for them. A
 * wrong type or an unknown name throws SkeletonError, and the half-built data is then dropped, so
 * callers get either the whole skeleton or none.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace skeleton {
namespace {

using nlohmann::json;

// For required texts: a missing key, a value of another type and an empty text all give the same
// error. An entry that is no JSON object ends here too, since find on it gives end(); `what` names
// the kind of entry in the message.
std::string Text(const json& object, const char* key, const char* what) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw SkeletonError(std::string(what) + " without \"" + key + "\"");
    }
    return found->get<std::string>();
}

// The fallback stands in only for a missing key. A value that is present but no number, null
// included, is an error.
float Number(const json& object, const char* key, float fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) throw SkeletonError(std::string("\"") + key + "\" is not a number");
    return found->get<float>();
}

const json& ListOf(const json& object, const char* key) {
    // The function returns a reference, so the empty list for a missing key must outlive the call;
    // hence the static.
    static const json empty = json::array();
    const auto found = object.find(key);
    if (found == object.end()) return empty;
    if (!found->is_array()) throw SkeletonError(std::string("\"") + key + "\" is not a list");
    return *found;
}

// As ListOf, for objects: a missing key reads as an empty object, another type is an error.
const json& MapOf(const json& object, const char* key) {
    static const json empty = json::object();
    const auto found = object.find(key);
    if (found == object.end()) return empty;
    if (!found->is_object()) throw SkeletonError(std::string("\"") + key + "\" is not an object");
    return *found;
}

// A missing key and an explicit null both give nullopt, while an empty text is kept as a value.
std::optional<std::string> OptionalText(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_string()) throw SkeletonError(std::string("\"") + key + "\" is not a text");
    return found->get<std::string>();
}

// Reads a timeline of one or two values per key. With `second` null the second value is 0; a value
// missing from a key takes `fallback`, so the caller passes what means no change: 0 for rotation
// and translation, 1 for scale.
std::vector<Key> ReadKeys(const json& keys, const char* first, const char* second, float fallback) {
    if (!keys.is_array()) throw SkeletonError("a timeline is not a list");
    std::vector<Key> read;
    for (const json& key : keys) {
        read.push_back(
            {Number(key, "time", 0.0f), Number(key, first, fallback), second ? Number(key, second, fallback) : 0.0f});
    }
    // Keys may be listed in any order in the data. The stable sort keeps keys of equal time in
    // their listed order.
    std::stable_sort(read.begin(), read.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return read;
}

float LastKeyTime(const Animation& animation) {
    float last = 0.0f;
    const auto consider = [&last](float time) { last = std::max(last, time); };
    for (const BoneTimelines& bone : animation.bones) {
        for (const auto* keys : {&bone.rotate, &bone.translate, &bone.scale}) {
            // ReadKeys has sorted these lists, so the last key is the latest; back() needs a list
            // that is not empty.
            if (!keys->empty()) consider(keys->back().time);
        }
    }
    for (const SlotTimeline& slot : animation.slots) {
        if (!slot.keys.empty()) consider(slot.keys.back().time);
    }
    if (!animation.events.empty()) consider(animation.events.back().time);
    return last;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::span<const uint8_t> bytes) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is no
    // object and so fails the check below with a SkeletonError instead of the JSON library's own
    // exception.
    const json document = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!document.is_object()) throw SkeletonError("the skeleton data is no JSON object");
    auto data = std::make_shared<SkeletonData>();
    data->m_Name = Text(document, "skeleton", "a skeleton");

    for (const json& entry : ListOf(document, "bones")) {
        BoneData bone;
        bone.name = Text(entry, "name", "a bone");
        // Bones are found by name everywhere below, so a second one of the same name could not be
        // reached.
        if (data->FindBoneIndex(bone.name) >= 0) throw SkeletonError("bone " + bone.name + " is listed twice");
        if (const auto parent = OptionalText(entry, "parent")) {
            // Only bones read so far are searched, and this one is added at the end of the loop. A
            // parent therefore has a smaller index than its children, which rules out cycles and
            // lets a single pass in index order meet parents first.
            bone.parent = data->FindBoneIndex(*parent);
            if (bone.parent < 0) throw SkeletonError("bone " + bone.name + " names an unlisted parent " + *parent);
        }
        bone.x = Number(entry, "x", 0.0f);
        bone.y = Number(entry, "y", 0.0f);
        bone.rotation = Number(entry, "rotation", 0.0f);
        bone.scaleX = Number(entry, "scaleX", 1.0f);
        bone.scaleY = Number(entry, "scaleY", 1.0f);
        data->m_Bones.push_back(std::move(bone));
    }
    // Data without bones still gets one, so slots and animations may then name "root".
    if (data->m_Bones.empty()) data->m_Bones.push_back({"root"});

    for (const json& entry : ListOf(document, "slots")) {
        SlotData slot;
        slot.name = Text(entry, "name", "a slot");
        const std::string bone = Text(entry, "bone", "a slot");
        slot.bone = data->FindBoneIndex(bone);
        if (slot.bone < 0) throw SkeletonError("slot " + slot.name + " names an unknown bone " + bone);
        slot.attachment = OptionalText(entry, "attachment");
        data->m_Slots.push_back(std::move(slot));
    }

    for (const json& entry : ListOf(document, "skins")) {
        Skin skin;
        skin.name = Text(entry, "name", "a skin");
        for (const auto& [slot, attachment] : MapOf(entry, "attachments").items()) {
            // Skeleton::SetSkin turns these names into indexes without a check of its own and
            // relies on this one.
            if (data->FindSlotIndex(slot) < 0)
                throw SkeletonError("skin " + skin.name + " names an unknown slot " + slot);
            if (!attachment.is_string()) throw SkeletonError("an attachment of skin " + skin.name + " is not a text");
            skin.attachments[slot] = attachment.get<std::string>();
        }
        data->m_Skins.push_back(std::move(skin));
    }

    for (const json& entry : ListOf(document, "events")) {
        EventData event;
        event.name = Text(entry, "name", "an event");
        event.intValue = static_cast<int32_t>(Number(entry, "int", 0.0f));
        event.floatValue = Number(entry, "float", 0.0f);
        event.stringValue = OptionalText(entry, "string").value_or("");
        data->m_Events.push_back(std::move(event));
    }

    for (const json& entry : ListOf(document, "animations")) {
        Animation animation;
        animation.name = Text(entry, "name", "an animation");
        for (const auto& [boneName, timelines] : MapOf(entry, "bones").items()) {
            BoneTimelines bone;
            bone.bone = data->FindBoneIndex(boneName);
            if (bone.bone < 0)
                throw SkeletonError("animation " + animation.name + " names an unknown bone " + boneName);
            // Each list is looked up only after contains, because operator[] on a const JSON
            // object needs the key to exist.
            if (timelines.contains("rotate")) bone.rotate = ReadKeys(timelines["rotate"], "value", nullptr, 0.0f);
            if (timelines.contains("translate")) bone.translate = ReadKeys(timelines["translate"], "x", "y", 0.0f);
            if (timelines.contains("scale")) bone.scale = ReadKeys(timelines["scale"], "x", "y", 1.0f);
            animation.bones.push_back(std::move(bone));
        }
        for (const auto& [slotName, keys] : MapOf(entry, "slots").items()) {
            SlotTimeline slot;
            slot.slot = data->FindSlotIndex(slotName);
            if (slot.slot < 0)
                throw SkeletonError("animation " + animation.name + " names an unknown slot " + slotName);
            if (!keys.is_array()) throw SkeletonError("a slot timeline is not a list");
            for (const json& key : keys)
                slot.keys.push_back({Number(key, "time", 0.0f), OptionalText(key, "attachment")});
            animation.slots.push_back(std::move(slot));
        }
        for (const json& key : ListOf(entry, "events")) {
            const std::string eventName = Text(key, "name", "an event key");
            const EventData* declared = data->FindEvent(eventName);
            if (declared == nullptr)
                throw SkeletonError("animation " + animation.name + " names an unknown event " + eventName);
            // The key starts as a copy of the declared event, and the fields it states itself
            // replace the declared ones. With a declared int of 3, a key without "int" carries 3
            // and a key with 5 carries 5.
            EventKey eventKey{Number(key, "time", 0.0f), *declared};
            eventKey.event.intValue = static_cast<int32_t>(Number(key, "int", static_cast<float>(declared->intValue)));
            eventKey.event.floatValue = Number(key, "float", declared->floatValue);
            // An empty text in the key replaces the declared one; a missing or null text keeps it.
            eventKey.event.stringValue = OptionalText(key, "string").value_or(declared->stringValue);
            animation.events.push_back(std::move(eventKey));
        }
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
        // A stated duration wins even when it is shorter than the last key's time, or longer,
        // which leaves a pause at the end.
        animation.duration = entry.contains("duration") ? Number(entry, "duration", 0.0f) : LastKeyTime(animation);
        // Written as a negation so that NaN, which fails every comparison, is refused as well.
        // Zero is allowed.
        if (!(animation.duration >= 0.0f))
            throw SkeletonError("animation " + animation.name + " has a negative duration");
        data->m_Animations.push_back(std::move(animation));
    }
    return data;
}

// The pointer leads into this object's own list, so it is valid only while the data lives. With
// two animations of one name, the first listed is found.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found =
        std::find_if(m_Animations.begin(), m_Animations.end(), [name](const Animation& a) { return a.name == name; });
    return found == m_Animations.end() ? nullptr : &*found;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const auto found = std::find_if(m_Skins.begin(), m_Skins.end(), [name](const Skin& s) { return s.name == name; });
    return found == m_Skins.end() ? nullptr : &*found;
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    const auto found =
        std::find_if(m_Events.begin(), m_Events.end(), [name](const EventData& e) { return e.name == name; });
    return found == m_Events.end() ? nullptr : &*found;
}

// A linear search whose result is also the bone's position in Skeleton's list of poses. Parse
// calls it on the half-filled list, where -1 means not listed so far.
int32_t SkeletonData::FindBoneIndex(std::string_view name) const {
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        if (m_Bones[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t SkeletonData::FindSlotIndex(std::string_view name) const {
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace skeleton
