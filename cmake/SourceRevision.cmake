# Writes OUTPUT, a source file defining app::kProjectVersion (VERSION) and
# app::kSourceRevision: the checkout's `git describe --always --dirty`, or "unknown"
# outside a git checkout (app/SourceRevision.h declares both). Run at every
# build; the file is rewritten only when the text changes, so nothing recompiles
# otherwise.
execute_process(COMMAND git -C ${SOURCE_DIR} describe --always --dirty
                OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR NOT revision)
  set(revision unknown)
endif()
set(text "#include \"app/SourceRevision.h\"\nnamespace app {\nconst char* const kProjectVersion = \"${VERSION}\";\nconst char* const kSourceRevision = \"${revision}\";\n}  // namespace app\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
