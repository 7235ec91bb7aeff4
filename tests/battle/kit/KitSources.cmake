# The battle kit's and the plane rows' bodies, compiled once per target. test_battle
# compiles them as its own; a target whose fixtures stand on the kit adds these.
set(GAME_BATTLE_KIT_SOURCES
  ${PROJECT_SOURCE_DIR}/tests/battle/kit/BattleKitTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/battle/kit/KitParts.cpp
  ${PROJECT_SOURCE_DIR}/tests/battle/kit/RecordingPresenter.cpp
  ${PROJECT_SOURCE_DIR}/tests/battle/kit/StepDigest.cpp
  ${PROJECT_SOURCE_DIR}/tests/battle/units/PlaneRows.cpp)
