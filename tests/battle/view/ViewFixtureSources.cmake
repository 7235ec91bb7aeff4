# The battle view's base fixtures, compiled once per target. test_battle compiles them as
# its own; a target whose fixtures stand on them adds these. The running battle's fixture
# stands on the manager tests' fakes, so a target that adds it adds
# tests/battle/manager/BattleFakes.cpp as well.
set(GAME_BATTLE_VIEW_FIXTURE_SOURCES
  ${PROJECT_SOURCE_DIR}/tests/battle/view/CameraSceneFixture.cpp
  ${PROJECT_SOURCE_DIR}/tests/battle/view/HeldAssets.cpp
  ${PROJECT_SOURCE_DIR}/tests/battle/view/ViewFixture.cpp)
set(GAME_BATTLE_VIEW_BATTLE_SOURCES
  ${PROJECT_SOURCE_DIR}/tests/battle/view/ViewBattleFixture.cpp)
