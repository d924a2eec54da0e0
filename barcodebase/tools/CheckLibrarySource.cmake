# Checks the pinned barcode.ps before the build uses it, and copies it into the
# build tree only when it changed, so the generated text follows the package.
#   cmake -DSOURCE=<barcode.ps> -DCOPY=<copy> -DSHA256=<digest> [-DPACKAGE=<npm name>] -P CheckLibrarySource.cmake
if(NOT PACKAGE)
  set(PACKAGE "bwip-js 0.13.0")
endif()
if(NOT EXISTS "${SOURCE}")
  message(FATAL_ERROR
    "The barcode library text ${SOURCE} is missing.\n"
    "Run `npm ci` in the source folder (scripts/setup.sh does it), then build again.")
endif()
file(SHA256 "${SOURCE}" actual)
if(NOT actual STREQUAL SHA256)
  message(FATAL_ERROR
    "${SOURCE} has SHA-256 ${actual}, expected ${SHA256} (${PACKAGE}).\n"
    "Run `npm ci` in the source folder to restore the pinned package.")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${SOURCE}" "${COPY}"
                RESULT_VARIABLE copied)
if(NOT copied EQUAL 0)
  message(FATAL_ERROR "Cannot copy ${SOURCE} to ${COPY}")
endif()
