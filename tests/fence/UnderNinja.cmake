# Configures a Ninja build of SOURCE in BUILD, where the compiler's lists of included files go into
# Ninja's own log, and shows the layer fence holding there: the data library is built and fenced, every
# source and header of it checked, and the fence probes refused or passed as in any build.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -G Ninja -S ${SOURCE} -B ${BUILD} -DCMAKE_BUILD_TYPE=${TYPE}
                        -DCMAKE_CXX_COMPILER=${CXX}
                COMMAND_ECHO STDOUT COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target tolvane_data_fence
                COMMAND_ECHO STDOUT COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${BUILD} -DSRC=${SOURCE}/src -DFOLDERS=data
                        -P ${CMAKE_CURRENT_LIST_DIR}/FenceRan.cmake
                COMMAND_ECHO STDOUT COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --output-on-failure -R "^Layers\\.FenceRefuses"
                WORKING_DIRECTORY ${BUILD} COMMAND_ECHO STDOUT COMMAND_ERROR_IS_FATAL ANY)
