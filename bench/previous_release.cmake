# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the program (alone: no tests, no benchmarks) of commit COMMIT of the git checkout
# SOURCE in BINARY/build, from its files exported to BINARY/src; fetched first when the
# checkout lacks it (a shallow clone). Once built, it stays.
#   cmake -DSOURCE=DIR -DCOMMIT=SHA -DBINARY=DIR -P previous_release.cmake
if(EXISTS ${BINARY}/built-${COMMIT})
    return()
endif()
find_program(GIT git)
if(NOT GIT)
    message(FATAL_ERROR "git is not installed: the previous release cannot be built")
endif()
execute_process(COMMAND ${GIT} -C ${SOURCE} cat-file -e ${COMMIT}^{commit} RESULT_VARIABLE missing)
if(missing)
    execute_process(COMMAND ${GIT} -C ${SOURCE} fetch --depth 1 origin ${COMMIT} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "the checkout lacks commit ${COMMIT}, and its origin gave none")
    endif()
endif()
file(REMOVE_RECURSE ${BINARY})
file(MAKE_DIRECTORY ${BINARY}/src)
execute_process(COMMAND ${GIT} -C ${SOURCE} archive ${COMMIT} COMMAND tar -x -C ${BINARY}/src
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "git archive ${COMMIT} failed")
endif()
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${BINARY}/src -B ${BINARY}/build -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DBUILD_TESTING=OFF -DQUORVEL_BUILD_BENCH=OFF -DQUORVEL_PACKAGE_TESTS=OFF
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY}/build --target quorvel --parallel ${jobs}
    COMMAND_ERROR_IS_FATAL ANY)
file(TOUCH ${BINARY}/built-${COMMIT})
