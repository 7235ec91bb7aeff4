#include "platform/engine/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/detail/Lifecycle.h"

namespace engine {
namespace {

// Component-wise division where a zero scale maps to zero instead of infinity.
Vector3 DivideByScale(Vector3 value, Vector3 scale) {
    auto divide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

constexpr uint32_t kOneBits = 0x3f800000u;

// A rotation whose inverse turns a vector by the general formula below with every
// cross term an exact +0: no turn, and the vector part's zeros all of one sign. Read by
// the bits, as the local setters test every value they store: 1.0f has one pattern, and
// three zeros of one sign are three equal patterns without their sign bit.
bool IsExactIdentity(Quaternion q) {
    const auto x = std::bit_cast<uint32_t>(q.x);
    return std::bit_cast<uint32_t>(q.w) == kOneBits && x == std::bit_cast<uint32_t>(q.y) &&
           x == std::bit_cast<uint32_t>(q.z) && (x & 0x7fffffffu) == 0;
}

bool IsExactUnitScale(Vector3 scale) {
    return std::bit_cast<uint32_t>(scale.x) == kOneBits && std::bit_cast<uint32_t>(scale.y) == kOneBits &&
           std::bit_cast<uint32_t>(scale.z) == kOneBits;
}

// Quaternion::Inverse(q) * v for such a rotation, term for term as the general product
// computes it (1 * v.x, then the +0 cross terms added in the same order), so signed
// zeros, infinities and NaNs come out as they would: the entities placed under the
// battle's unturned roots every step need no quaternion product per level. The forward
// product q * v has the same +0 cross terms for such a rotation (either sign of its
// zeros), so it is the same function.
Vector3 TurnByIdentity(Vector3 v) {
    return {(v.x + 0.0f * v.y) + 0.0f * v.z, (0.0f * v.x + v.y) + 0.0f * v.z, (0.0f * v.x + 0.0f * v.y) + v.z};
}

// The general inverse placement, out of line so that the common case above does not
// pay for its products before its test.
[[gnu::noinline]] Vector3 TurnAndScaleBack(Quaternion rotation, Vector3 scale, Vector3 offset) {
    return DivideByScale(Quaternion::Inverse(rotation) * offset, scale);
}

// Whether the object's active-in-hierarchy differs from what its own flag and `parent`
// give, so that a refresh under `parent` would run activation hooks.
bool ActivationChangesUnder(const GameObject& object, const Transform* parent) {
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy();
    return (object.activeSelf() && parentActive) != object.activeInHierarchy();
}

}  // namespace

void Transform::SetLocalPosition(Vector3 value) { m_LocalPosition = value; }
void Transform::SetLocalRotation(Quaternion value) {
    m_LocalRotation = value;
    m_NoTurn = IsExactIdentity(value);
    ForgetWorldRotationAndScale();
}

void Transform::SetLocalScale(Vector3 value) {
    m_LocalScale = value;
    m_UnitScale = IsExactUnitScale(value);
    ForgetWorldRotationAndScale();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

Vector3 Transform::position() const {
    return m_Parent != nullptr ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(m_Parent != nullptr ? m_Parent->InverseTransformPoint(value) : value);
}

// Out of line: inlined into the re-parenting, its products cost that function more
// registers than the call saves.
[[gnu::noinline]] void Transform::WorldRotationAndScale(Quaternion& rotation, Vector3& scale) const {
    if (m_WorldKept) {
        rotation = m_WorldRotation;
        scale = m_WorldScale;
    } else if (m_Parent == nullptr) {
        rotation = m_LocalRotation;
        scale = m_LocalScale;
    } else {
        const Quaternion parentRotation = m_Parent->rotation();
        rotation = parentRotation * m_LocalRotation;
        scale = Vector3::Scale(m_Parent->m_WorldScale, m_LocalScale);
    }
}

void Transform::KeepWorldRotationAndScale() const {
    WorldRotationAndScale(m_WorldRotation, m_WorldScale);
    m_WorldKept = true;
}

void Transform::ForgetKeptSubtree() {
    m_WorldKept = false;
    for (Transform* child : m_Children) {
        child->ForgetWorldRotationAndScale();
    }
}

void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(m_Parent != nullptr ? Quaternion::Inverse(m_Parent->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    return m_Parent != nullptr ? m_Parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Multiplying by a scale of exactly 1 changes nothing.
    const Vector3 scaled = m_UnitScale ? point : Vector3::Scale(point, m_LocalScale);
    Vector3 inParent = (m_NoTurn ? TurnByIdentity(scaled) : m_LocalRotation * scaled) + m_LocalPosition;
    return m_Parent != nullptr ? m_Parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    auto intoLocal = [](const Transform& level, Vector3 inParent) {
        const Vector3 offset = inParent - level.m_LocalPosition;
        // Dividing by a scale of exactly 1 changes nothing, so it is left out too.
        if (level.m_NoTurn && level.m_UnitScale) [[likely]] {
            return TurnByIdentity(offset);
        }
        return TurnAndScaleBack(level.m_LocalRotation, level.m_LocalScale, offset);
    };
    if (m_Parent == nullptr) {
        return intoLocal(*this, point);
    }
    // A parent that is a root is placed into here without a call of its own: the
    // battle's entities sit two levels below the scene's roots.
    const Transform& parent = *m_Parent;
    return intoLocal(*this,
                     parent.m_Parent == nullptr ? intoLocal(parent, point) : parent.InverseTransformPoint(point));
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    Vector3 inParent = m_LocalRotation * Vector3::Scale(vector, m_LocalScale);
    return m_Parent != nullptr ? m_Parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Vector3 inParent = m_Parent != nullptr ? m_Parent->InverseTransformVector(vector) : vector;
    return DivideByScale(Quaternion::Inverse(m_LocalRotation) * inParent, m_LocalScale);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::World ? translation : TransformDirection(translation)));
}

void Transform::Translate(Vector3 translation, const Transform* relativeTo) {
    SetPosition(position() + (relativeTo != nullptr ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDegrees) {
    Quaternion turn = Quaternion::AngleAxis(angleDegrees, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target != nullptr) {
        LookAt(target->position(), worldUp);
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    if (direction != Vector3::zero()) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

// ---- hierarchy ----

std::vector<Transform*>& Transform::Siblings() const {
    return m_Parent != nullptr ? m_Parent->m_Children : SceneAccess::Roots(*gameObject()->scene());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent != m_Parent) {
        Reparent(parent, worldPositionStays ? KeptPlacement::All : KeptPlacement::None);
    }
}

void Transform::SetParentAndPosition(Transform* parent, Vector3 worldPosition) {
    // The shortcut places the object once, after the re-parenting; that is the same as
    // placing it twice only while nothing can read the placement in between: a rect's
    // layout on a parent change does, and so do the hooks of an activation the move causes.
    if (parent == m_Parent || isRectTransform() || ActivationChangesUnder(*gameObject(), parent)) {
        SetParent(parent, true);
        SetPosition(worldPosition);
        return;
    }
    Reparent(parent, KeptPlacement::RotationAndScale);
    SetPosition(worldPosition);
}

void Transform::Reparent(Transform* parent, KeptPlacement kept) {
    GameObject* object = gameObject();
    if (object->IsDestroying() || (parent != nullptr && parent->gameObject()->IsDestroying())) {
        Debug::LogErrorFormat("Cannot set the parent of '{0}': it or its new parent is being destroyed.", name());
        return;
    }
    if (parent != nullptr && (parent == this || parent->IsChildOf(this))) {
        Debug::LogErrorFormat("Cannot make '{0}' a child of '{1}', which lies inside its own hierarchy.", name(),
                              parent->name());
        return;
    }
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    if (kept == KeptPlacement::All) {
        worldPosition = position();
    }
    // Forgotten below: an unkept level has no kept level under it, so nothing is kept
    // for the read alone.
    if (kept != KeptPlacement::None) {
        WorldRotationAndScale(worldRotation, worldScale);
    }

    Transform* oldParent = m_Parent;
    auto& oldSiblings = Siblings();
    // From the end: an object made a moment ago is the last of the scene's roots.
    oldSiblings.erase(std::find(oldSiblings.rbegin(), oldSiblings.rend(), this).base() - 1);
    m_Parent = parent;
    ForgetWorldRotationAndScale();
    if (parent != nullptr) {
        parent->m_Children.push_back(this);
        if (parent->gameObject()->scene() != object->scene()) {
            GameObjectAccess::SetSceneOfHierarchy(*object, parent->gameObject()->scene());
        }
    } else {
        SceneAccess::Roots(*object->scene()).push_back(this);
    }

    if (kept == KeptPlacement::All) {
        SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition);
    }
    if (kept != KeptPlacement::None && parent == nullptr) {
        SetLocalRotation(worldRotation);
        SetLocalScale(worldScale);
    } else if (kept != KeptPlacement::None) {
        // A root parent's world rotation and scale are its local ones (the pools' root,
        // the scene's roots): read in place, with no walk.
        const bool parentIsRoot = parent->m_Parent == nullptr;
        SetLocalRotation(Quaternion::Inverse(parentIsRoot ? parent->m_LocalRotation : parent->rotation()) *
                         worldRotation);
        SetLocalScale(DivideByScale(worldScale, parentIsRoot ? parent->m_LocalScale : parent->lossyScale()));
    }
    if (oldParent != nullptr) {
        oldParent->OnTransformChildrenChanged();
    }
    if (parent != nullptr) {
        parent->OnTransformChildrenChanged();
    }
    OnTransformParentChanged();
    // The refresh's own first test, asked here: nearly every move leaves the activation be.
    if (ActivationChangesUnder(*object, m_Parent)) {
        GameObjectAccess::RefreshActive(*object);
    }
}

Transform* Transform::root() const {
    const Transform* top = this;
    while (top->m_Parent != nullptr) {
        top = top->m_Parent;
    }
    return const_cast<Transform*>(top);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->m_Parent) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogErrorFormat("Transform child out of bounds: index {0} of {1} children of '{2}'", index, childCount(),
                              name());
        return nullptr;
    }
    return m_Children[static_cast<std::size_t>(index)];
}

int32_t Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
    auto& siblings = Siblings();
    const int32_t last = static_cast<int32_t>(siblings.size()) - 1;
    const int32_t target = std::clamp(index, 0, last);
    const int32_t current = GetSiblingIndex();
    if (target == current) {
        return;
    }
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, this);
    if (m_Parent != nullptr) {
        m_Parent->OnTransformChildrenChanged();
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int32_t>(Siblings().size()) - 1); }

void Transform::DetachChildren() {
    while (!m_Children.empty()) {
        Transform* child = m_Children.front();
        const std::size_t before = m_Children.size();
        child->SetParent(nullptr, true);
        if (m_Children.size() == before) {
            break;  // refused (the child is being destroyed)
        }
    }
}

namespace {

Transform* FindPath(const std::vector<Transform*>& children, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Transform* child : children) {
        if (child->name() != head) {
            continue;
        }
        if (rest.empty()) {
            return child;
        }
        // Another child of the same name may hold the rest of the path.
        if (Transform* found = FindPath(child->children(), rest)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<Transform*>(this);
    }
    return FindPath(m_Children, path);
}

}  // namespace engine
