# Builds a target that must not compile, and succeeds only when the compiler refused it with a
# static assertion about FW_OBJECT; a build that succeeds, or fails for another reason, fails.
#   cmake -DBUILD_DIR=<build tree> -DTARGET=<target> -DCONFIG=<configuration> -P ExpectCompileError.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} --config ${CONFIG}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled, but must not:\n${output}")
endif()
if(NOT output MATCHES "static.assert[^\n]*FW_OBJECT")
  message(FATAL_ERROR "${TARGET} did not compile, but not for want of FW_OBJECT:\n${output}")
endif()
