# The UI framework fixture's bodies, compiled once per target. test_ui compiles them as
# its own; a target whose fixtures stand on it adds these.
set(GAME_UI_FIXTURE_SOURCES ${PROJECT_SOURCE_DIR}/tests/ui/UiFixture.cpp)
