#pragma once

// What a kept battle's resume reads of a plane to rebuild its view: whether it is alive,
// its plane data and its current form body. The plane classes implement it; a fighter
// of kind Mecha that does not is treated as a plane without data.

#include <cstdint>
#include <optional>

#include "battle/core/IFighter.h"

namespace game {

class MechaInfo;

// The plane's data: the ship that carries it and its robot-plane record.
class IPlaneRecord {
public:
    virtual ~IPlaneRecord() = default;
    virtual uint32_t OwnerSrl() const = 0;
    // Null when the plane has no robot-plane record.
    virtual const MechaInfo* GetMechaInfo() const = 0;
};

// The body the plane currently flies: the aircraft form or the robot form.
class IPlaneForm {
public:
    virtual ~IPlaneForm() = default;
    virtual bool IsMechaForm() const = 0;
    // The id of the hangar attached to the form; nullopt when it has none.
    virtual std::optional<int32_t> HangarId() const = 0;
};

class IPlaneFighter : public IFighter {
public:
    virtual bool IsAlive() const = 0;
    // Null when the plane has no data.
    virtual const IPlaneRecord* GetPlaneData() const = 0;
    // Null when the plane has no current form.
    virtual const IPlaneForm* GetPlane() const = 0;
};

}  // namespace game
