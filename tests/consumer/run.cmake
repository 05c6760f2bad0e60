# Installs the build tree into a fresh prefix and builds programs outside the tree against it,
# as a user would: the C test program as a C-only CMake project, examples/hello configured with
# CMake, and hello again with plain cc and pkg-config. Each runs, and the screens they save (the
# programs themselves, and the runner's --snap for hello) must match golden/c_program.png and
# golden/hello.png pixel by pixel.
# -DBUILD_DIR=build tree -DROOT=source tree -DWORK_DIR=scratch folder -DCOMPARE=png_compare
# With ORVANE_UPDATE_GOLDEN set in the environment the references are rewritten instead.
set(GOLDEN_DIR ${ROOT}/tests/golden)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
                  WORKING_DIRECTORY ${WORK_DIR})
  if(rc)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
endfunction()

# A C-only CMake project; project() enables no C++, so nothing but the package brings its runtime.
function(build_cmake_project name source_dir)
  run("configuring ${name}" ${CMAKE_COMMAND} -S ${source_dir} -B ${WORK_DIR}/${name} -G Ninja
      -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_FLAGS=-Werror)
  run("building ${name}" ${CMAKE_COMMAND} --build ${WORK_DIR}/${name})
endfunction()

function(compare_screen png reference)
  if(DEFINED ENV{ORVANE_UPDATE_GOLDEN})
    configure_file(${png} ${GOLDEN_DIR}/${reference} COPYONLY)
  endif()
  run("comparing ${png} with golden/${reference}" ${COMPARE} ${png} ${GOLDEN_DIR}/${reference})
endfunction()

# hello runs headless until virtual second 4; it saves hello.png itself at second 3.
function(check_hello name program)
  set(dir ${WORK_DIR}/${name}-run)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${program} --headless --until 4 --snap 3.5:${dir}/snap.png
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "${name} failed (${rc}):\n${out}")
  endif()
  compare_screen(${dir}/hello.png hello.png)
  compare_screen(${dir}/snap.png hello.png)
endfunction()

run("installing" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(tool orvane-imgconv orvane-fontconv orvane-fontsheet)
  run("${tool} --version" ${prefix}/bin/${tool} --version)
endforeach()

build_cmake_project(consumer ${ROOT}/tests/consumer)
run("the C consumer" ${WORK_DIR}/consumer/consumer ${WORK_DIR}/c_program.png)
compare_screen(${WORK_DIR}/c_program.png c_program.png)

build_cmake_project(hello ${ROOT}/examples/hello)
check_hello(hello ${WORK_DIR}/hello/hello)

find_program(PKG_CONFIG NAMES pkgconf pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run("pkg-config" ${PKG_CONFIG} --cflags --libs orvane-runner)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs orvane-runner OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(flags UNIX_COMMAND "${flags}")
run("cc with pkg-config" cc -std=c99 -Wall -Wextra -Werror -o ${WORK_DIR}/hello-pc
    ${ROOT}/examples/hello/hello.c ${flags})
check_hello(hello-pc ${WORK_DIR}/hello-pc)
