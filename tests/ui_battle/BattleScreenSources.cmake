# The battle screens' fixture's bodies and the UI framework fixture's beneath them,
# compiled once per target. test_ui_battle compiles its own folder's; a target whose
# fixtures stand on the battle screens' fixture adds these.
include(${PROJECT_SOURCE_DIR}/tests/ui/UiSources.cmake)
set(GAME_BATTLE_SCREEN_SOURCES ${PROJECT_SOURCE_DIR}/tests/ui_battle/BattleScreenFixture.cpp
                               ${PROJECT_SOURCE_DIR}/tests/ui_battle/BattleScreenRows.cpp
                               ${GAME_UI_FIXTURE_SOURCES})
