#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace skeleton {

// Data that does not describe a skeleton, or a use of a name the data lacks.
class SkeletonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BoneData {
    std::string name;
    int32_t parent = -1;  // index of the parent bone, -1 for the root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct SlotData {
    std::string name;
    int32_t bone = 0;
    std::optional<std::string> attachment;  // shown in the setup pose
};

// Attachment names by slot name; a skin replaces the setup attachments of its slots.
struct Skin {
    std::string name;
    std::map<std::string, std::string> attachments;
};

struct EventData {
    std::string name;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// One key of a timeline: at `time` seconds the value is (a, b) (rotation: a only),
// and between two keys it runs linearly.
struct Key {
    float time = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
};

// The timelines of one bone: rotation added to the setup rotation, translation
// added to the setup position, scale multiplying the setup scale.
struct BoneTimelines {
    int32_t bone = 0;
    std::vector<Key> rotate;
    std::vector<Key> translate;
    std::vector<Key> scale;
};

struct AttachmentKey {
    float time = 0.0f;
    std::optional<std::string> attachment;
};

struct SlotTimeline {
    int32_t slot = 0;
    std::vector<AttachmentKey> keys;
};

// An event key: fires when the animation's time passes it. Values not given in
// the key are the event's defaults.
struct EventKey {
    float time = 0.0f;
    EventData event;
};

struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // by time
};

// A skeleton as the content describes it, in JSON:
//
//   { "skeleton": "girl",
//     "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "x": 0, "y": 50,
//                "rotation": 0, "scaleX": 1, "scaleY": 1 } ],
//     "slots": [ { "name": "face", "bone": "head", "attachment": "face" } ],
//     "skins": [ { "name": "default" }, { "name": "red", "attachments": { "face": "face_red" } } ],
//     "events": [ { "name": "step", "int": 0, "float": 0, "string": "" } ],
//     "animations": [ { "name": "idle", "duration": 2,
//                       "bones": { "head": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 10 } ],
//                                            "translate": [ { "time": 0, "x": 0, "y": 0 } ],
//                                            "scale": [ { "time": 0, "x": 1, "y": 1 } ] } },
//                       "slots": { "face": [ { "time": 0.5, "attachment": "face_blink" } ] },
//                       "events": [ { "time": 0.5, "name": "step" } ] } ] }
//
// Bones are listed parents first. An animation's duration is given or, when left
// out, its last key's time.
class SkeletonData {
public:
    // Throws SkeletonError for a text that is no skeleton or names what it lacks.
    static std::shared_ptr<const SkeletonData> Parse(std::span<const uint8_t> bytes);

    const std::string& name() const { return m_Name; }
    const std::vector<BoneData>& bones() const { return m_Bones; }
    const std::vector<SlotData>& slots() const { return m_Slots; }
    const std::vector<Skin>& skins() const { return m_Skins; }
    const std::vector<EventData>& events() const { return m_Events; }
    const std::vector<Animation>& animations() const { return m_Animations; }

    // Null when there is none of that name.
    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    int32_t FindBoneIndex(std::string_view name) const;
    int32_t FindSlotIndex(std::string_view name) const;

private:
    std::string m_Name;
    std::vector<BoneData> m_Bones;
    std::vector<SlotData> m_Slots;
    std::vector<Skin> m_Skins;
    std::vector<EventData> m_Events;
    std::vector<Animation> m_Animations;
};

}  // namespace skeleton
