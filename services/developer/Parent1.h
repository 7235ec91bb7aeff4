#pragma once

namespace game {

// The class pair of the method-patch inheritance case: a patch must be able to
// replace an override.
class Parent1 {
public:
    virtual ~Parent1() = default;
    virtual void Func() {}
};

class Child1 : public Parent1 {
public:
    void Func() override;
};

}  // namespace game
