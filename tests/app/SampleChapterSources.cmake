# The sample chapter run's body and the step digest it stands on. test_app compiles the
# run as its own (and adds the digest); the road benchmarks add these.
set(GAME_SAMPLE_CHAPTER_SOURCES
  ${PROJECT_SOURCE_DIR}/tests/app/SampleChapterRun.cpp
  ${PROJECT_SOURCE_DIR}/tests/battle/kit/StepDigest.cpp)
