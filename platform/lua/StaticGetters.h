#pragma once

// The getters of a class's static properties and static fields. A state keeps
// them on its native side, by the class's slot (StateCore::statics), with
// their names as C++ strings: the statics' index function takes nothing from
// Lua but the key, so a script cannot hand it a table or a userdata to follow,
// through the debug library or otherwise.

#include <lua.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lua::detail {

class StaticGetter {
public:
    StaticGetter() = default;
    virtual ~StaticGetter() = default;
    StaticGetter(const StaticGetter&) = delete;
    StaticGetter& operator=(const StaticGetter&) = delete;

    // Pushes the value; the caller runs it in a native scope.
    virtual void Read(lua_State* L) const = 0;
};

// One class's static getters, by name. A class has a handful, so they are
// searched in order; the length is compared before the bytes.
class StaticGetters {
public:
    [[gnu::always_inline]] const StaticGetter* Find(std::string_view name) const {
        for (const Entry& entry : m_entries)
            if (entry.name == name) return entry.getter.get();
        return nullptr;
    }

    // Binding a name again replaces its getter.
    void Set(std::string_view name, std::unique_ptr<StaticGetter> getter) {
        for (Entry& entry : m_entries) {
            if (entry.name == name) {
                entry.getter = std::move(getter);
                return;
            }
        }
        m_entries.push_back({std::string(name), std::move(getter)});
    }

private:
    struct Entry {
        std::string name;
        std::unique_ptr<StaticGetter> getter;
    };
    std::vector<Entry> m_entries;
};

}  // namespace lua::detail
