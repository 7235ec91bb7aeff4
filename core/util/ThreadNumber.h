#pragma once

namespace game {

// Small numbers for threads, as the game's logs show them: the main thread (the one
// that started the process) is 1, every other thread gets the next number, 2, 3, ...,
// when it first asks.
int CurrentThreadNumber();

}  // namespace game
