# cmake "-DCONFIGURE=ARG;..." -DPATTERN=... -P cmake/refused-configure-test.cmake:
# the configure step cmake ARG... is refused, by its exit status and with
# an error that matches PATTERN.
include(${CMAKE_CURRENT_LIST_DIR}/configure-verdict.cmake)
tessavoid_expect_configure(refused "${PATTERN}" ${CONFIGURE})
message("refused: ${PATTERN}")
