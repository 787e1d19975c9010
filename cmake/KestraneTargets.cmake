# Helpers that keep the layers of Kestrane apart.
#
#   kestrane_core_library(<name> [LIBS ...])  plain C++: may never link Qt
#   kestrane_qt_library(<name> [LIBS ...])    Qt Widgets layer
#   kestrane_test(<name> [QT] [LIBS ...])     one test program per source folder
#
# Sources are the *.cpp / *.h files of the calling folder.

include(GoogleTest)

set(KESTRANE_WARNINGS -Wall -Wextra -Werror)
# Seconds a test case may take before it counts as hung. A case takes at most
# about 20 seconds on an idle machine under the sanitizers (a sweep over many
# cases runs at the model, and a window opens for the few rows that show its
# own work), so this leaves room for a machine loaded to three times its
# cores, with every core running a case of its own.
set(KESTRANE_TEST_TIMEOUT 300)
# GCC 12 reports false -Wrestrict overlaps inside std::string concatenation at
# -O2/-O3 (GCC bug 105329); our code is not involved, so the check is off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KESTRANE_WARNINGS -Wno-restrict)
endif()
set_property(GLOBAL PROPERTY KESTRANE_CORE_LIBRARIES "")

function(_kestrane_common target)
  target_compile_options(${target} PRIVATE ${KESTRANE_WARNINGS})
  if(KESTRANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    # AddressSanitizer does not see an index past a std::array's end inside a
    # larger object (a record's arrays); the library's own checks do.
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

function(_kestrane_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  # Headers are included by their path under src/: "core/dates/MDates.h".
  target_include_directories(${name} PUBLIC ${KESTRANE_SOURCE_DIR}/src ${KESTRANE_GENERATED_INCLUDE_DIR})
  _kestrane_existing_libs(libs ${ARG_LIBS})
  target_link_libraries(${name} PUBLIC ${libs})
  _kestrane_common(${name})
endfunction()

# Our own libraries appear folder by folder as the subsystems are built; a
# dependency on one that has no sources yet is left out (and said so).
function(_kestrane_existing_libs out)
  set(result "")
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "^kestrane_" AND NOT TARGET ${lib})
      message(STATUS "${lib} is not built yet; not linked")
    else()
      list(APPEND result ${lib})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(kestrane_core_library name)
  _kestrane_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KESTRANE_CORE_LIBRARIES ${name})
endfunction()

function(kestrane_qt_library name)
  _kestrane_library(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PUBLIC Qt6::Widgets)
endfunction()

# A test program from the *_test.cpp files of the calling folder. QT tests get a
# main that creates a QApplication on the offscreen platform.
function(kestrane_test name)
  cmake_parse_arguments(ARG "QT" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  _kestrane_existing_libs(libs ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${libs} kestrane_test_support GTest::gmock)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE kestrane_test_qtmain Qt6::Test Qt6::Widgets)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    KESTRANE_FIXTURES_DIR="${KESTRANE_SOURCE_DIR}/tests/fixtures"
    KESTRANE_RESOURCES_DIR="${KESTRANE_BINARY_DIR}/Resources")
  _kestrane_common(${name})
  add_dependencies(${name} kestrane_resources)
  # One ctest test per test case, so that a failure names its case; the
  # cases are listed when ctest runs, not at build time. A case that hangs
  # is stopped by its timeout.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${KESTRANE_TEST_TIMEOUT})
  # Every case runs in the same environment. The discovery passes a list of
  # properties on as separate words, so an environment list given there would
  # keep only its first variable: the cases get theirs from a script that
  # ctest reads after the discovered list.
  set(environment_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE ${environment_script}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT\n"
    "    \"QT_QPA_PLATFORM=offscreen;KESTRANE_RESOURCES=${KESTRANE_BINARY_DIR}/Resources;TZ=UTC;LC_ALL=C.UTF-8\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_script})
endfunction()

# Fails the configuration when a plain-C++ library reaches Qt, directly or
# through another library.
function(_kestrane_reaches_qt target out)
  set(found FALSE)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    if(lib MATCHES "^Qt[0-9]*::" OR lib MATCHES "Qt[0-9]*(Core|Gui|Widgets)")
      set(found TRUE)
    elseif(TARGET ${lib} AND lib MATCHES "^kestrane_")
      _kestrane_reaches_qt(${lib} sub)
      if(sub)
        set(found TRUE)
      endif()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(kestrane_check_layers)
  get_property(cores GLOBAL PROPERTY KESTRANE_CORE_LIBRARIES)
  foreach(lib IN LISTS cores)
    _kestrane_reaches_qt(${lib} qt)
    if(qt)
      message(FATAL_ERROR "${lib} is a plain C++ library and must not link Qt")
    endif()
  endforeach()
endfunction()

# Builds the per-test restorer of the settings globals into a test program
# whose libraries hold them.
function(kestrane_test_restores_settings name)
  target_sources(${name} PRIVATE ${KESTRANE_SOURCE_DIR}/tests/support/SettingsRestorer.cpp)
endfunction()

# Builds the per-test restorer of the preferences' own globals (the update
# state, the loaded preference file, the recent list) into a test program
# that links the preferences; the settings globals need
# kestrane_test_restores_settings as well.
function(kestrane_test_restores_preferences name)
  target_sources(${name} PRIVATE ${KESTRANE_SOURCE_DIR}/tests/support/PreferencesRestorer.cpp)
endfunction()
