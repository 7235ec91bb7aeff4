# The battle screens' fixture's bodies, compiled once per target. test_ui_battle
# compiles them as its own; a target whose fixtures stand on it adds these.
set(GAME_BATTLE_SCREEN_SOURCES ${PROJECT_SOURCE_DIR}/tests/ui_battle/BattleScreenFixture.cpp)
