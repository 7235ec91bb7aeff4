#pragma once

// The reset registry: every singleton in the order it was created, cleared in that order
// by the global reset. The one exception to creation order: the skeletal-animation
// manager always stands directly behind the window manager, so that the window manager
// is cleared first. Both are recognised by the role their class declares:
//
//     static constexpr game::EResetOrderRole ResetOrderRole = game::EResetOrderRole::WindowManager;

#include <functional>
#include <string>
#include <vector>

#include "core/boot/IClear.h"
#include "core/boot/IDispose.h"
#include "core/util/TypeName.h"

namespace game {

enum class EResetOrderRole { None, WindowManager, SkeletalManager };

template <class T>
constexpr EResetOrderRole ResetOrderRoleOf() {
    if constexpr (requires { T::ResetOrderRole; }) {
        return T::ResetOrderRole;
    } else {
        return EResetOrderRole::None;
    }
}

class DoMain {
public:
    struct SingletonEntry {
        IClear* singleton = nullptr;
        EResetOrderRole role = EResetOrderRole::None;
        std::string typeName;
        // Set for engine components: false once the component was destroyed.
        std::function<bool()> isAlive;
    };

    template <class T>
    static void AddSingleton(T& singleton) {
        AddSingleton(SingletonEntry{&singleton, ResetOrderRoleOf<T>(), FullTypeName<T>(), {}});
    }
    static void AddSingleton(SingletonEntry entry);
    static void AddSingletonDispose(IDispose* singleton);
    // Forgets the entry of a singleton that is being deleted (tests put the registry
    // back as they found it).
    static void RemoveSingleton(const IClear* singleton);

    // Clears every registered singleton, in registry order; an entry added during the pass
    // waits for the next one, and a destroyed component is passed over. A failing Clear is
    // logged and the pass goes on; the first failure is raised at the end.
    static void ClearAllSingleton();
    // ClearAllSingleton, then the unload of unused assets (also after a failing Clear),
    // then the first failure, if any, is raised.
    static void ClearAll();

    // The unload step of ClearAll; the asset manager installs it.
    static void SetUnloadUnusedAssets(std::function<void()> unload);

    // Copies, for inspection and the scripts.
    static std::vector<SingletonEntry> SingletonClearList();
    static std::vector<IDispose*> SingletonDisposeList();
};

}  // namespace game
