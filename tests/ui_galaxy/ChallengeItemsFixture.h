#pragma once

// The challenge target items' tests: the star-port screens' fixture with the own fighter
// in union 55, the script's battle-screen callback recorded, and items built on nodes
// whose texts are the children named after their fields.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/ui_galaxy/StarPortScreensFixture.h"

namespace game::testing {

class ChallengeItemsTest : public StarPortScreensTest {
protected:
    ChallengeItemsTest();
    ~ChallengeItemsTest() override;
    void SetUp() override;
    void TearDown() override;

    // An item of type T on a node whose texts are the children named after its fields.
    template <class T>
    T* Item(const std::string& typeName, const std::vector<std::string>& fields) {
        return ItemNode(typeName, fields)->template GetComponent<T>();
    }
    template <class T>
    static std::string Text(T* item, const std::string& field) {
        return TextAt(item->transform(), field);
    }
    // Port `id`, of the union `unionUnique` (none for 0), with a defender of each power.
    static pb::ProtoStarPortInfo PortOf(std::int32_t id, std::int64_t unionUnique, std::vector<std::int32_t> powers);

private:
    static engine::GameObject* ItemNode(const std::string& typeName, const std::vector<std::string>& fields);
};

}  // namespace game::testing
