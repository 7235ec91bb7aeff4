/*
 * Reads a two-number global parameter as a vector.
 */
#include "battle/core/GlobalNumberPair.h"

#include "config/CSVGlobalParam.h"
#include "platform/engine/Debug.h"

namespace game {

engine::Vector2 GlobalNumberPair(const std::string& key) {
    CSV::CSVGlobalParam::NumberList numbers = CSV::CSVGlobalParam::GetNumberListByKey(key);
    // Null is tested before the size; a list of 3, 5, 8 passes and gives (3, 5).
    if (!numbers || numbers->size() < 2) {
        engine::Debug::LogErrorFormat("global parameter \"{0}\" needs two numbers", key);
        return engine::Vector2::zero();
    }
    return {(*numbers)[0], (*numbers)[1]};
}

}  // namespace game
