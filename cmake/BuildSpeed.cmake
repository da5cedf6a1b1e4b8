# Compile time: sources compiled in unity batches, the standard and test-framework headers precompiled
# once and shared by every target, line tables rather than full debug info, test code optimised less than
# the code it tests, and lld for linking when it is there. Each can be turned off, e.g. to find a fault
# that only shows in one file alone (-DDRONE_UNITY_BUILD=OFF -DDRONE_PRECOMPILED_HEADERS=OFF).
option(DRONE_UNITY_BUILD "Compile each target's sources in batches, one compiler run per batch" ON)
set(DRONE_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")
# ccache cannot cache a compile that uses a precompiled header unless told to be sloppy about it, so
# under a compiler launcher the cache does the work instead.
set(pch_default ON)
if(CMAKE_CXX_COMPILER_LAUNCHER OR DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  set(pch_default OFF)
endif()
option(DRONE_PRECOMPILED_HEADERS "Precompile the standard and GoogleTest headers once for all targets"
       ${pch_default})
option(DRONE_FULL_DEBUG_INFO "Full debug info (variables and types) in RelWithDebInfo, not only line tables" OFF)
# Under the sanitizers the instrumentation is what counts, and it compiles at half the cost unoptimised.
set(test_optimization_default -O1)
if(DRONE_SANITIZE)
  set(test_optimization_default -O0)
endif()
set(DRONE_TEST_OPTIMIZATION ${test_optimization_default} CACHE STRING
    "Optimisation of the test executables' own code")
option(DRONE_USE_LLD "Link with lld when the compiler can use it" ON)

# Line tables keep stack traces, sanitizer reports and stepping by line; a later -g level overrides the
# configuration's -g. Full debug info took about a quarter of a test file's compile time.
if(NOT DRONE_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# Every target made after this point batches its sources; a file that cannot share a batch (a name in
# an anonymous namespace that another file also defines) is listed in DRONE_UNITY_ALONE below.
set(CMAKE_UNITY_BUILD ${DRONE_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${DRONE_UNITY_BATCH_SIZE})

# Files that define a name in an anonymous namespace (or a helper of file scope) that another file of
# the same target defines too; they compile alone. Paths are relative to the source tree.
set(DRONE_UNITY_ALONE
  engine/content/DataAssetLibrary.cpp
  engine/content/ObjectFileBuilder.cpp
  engine/navigation/NavCrowd.cpp
  engine/physics/PhysicsSystem.cpp
  engine/physics/PhysicsWorld.cpp
  engine/physics/ShapeGeometry.cpp
  engine/render/ParticlePass.cpp
  drone/projectile/Projectile.cpp
  drone/weapons/MachineGunController.cpp
  tests/lobby/debug/AdminPanelTest.cpp
  tests/battle-ui/screens/WinRewardRulesTest.cpp
  tests/scenarios/bot/PlayerBot.cpp
  tests/engine/camera/DollyTest.cpp
  tests/engine/content/FieldRoundTripTest.cpp
  tests/engine/content/TemplateInstanceTest.cpp
  tests/engine/di/ScopeResolutionTest.cpp
  tests/engine/physics/RigidBodyTest.cpp
  tests/battlefield/registry/RegistryUnitsTest.cpp
  tests/battlefield/soldiers/SoldierFearTest.cpp
  tests/engine/render/CameraPreviewTest.cpp
  tests/engine/scene/CallbackFailureTest.cpp)

# Marks the target's sources that are in DRONE_UNITY_ALONE; called where the target is made, since
# source properties belong to a directory.
function(drone_unity_exclusions target)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST DRONE_UNITY_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

if(DRONE_USE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld DRONE_HAVE_LLD)
  if(DRONE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# The headers nearly every source includes; a header of ours does not belong here, since changing it
# would then rebuild everything.
set(DRONE_PCH_HEADERS
  <algorithm> <cmath> <cstddef> <cstdint> <functional> <limits> <memory> <optional> <stdexcept>
  <string> <string_view> <type_traits> <unordered_map> <utility> <vector>)
set(DRONE_TEST_PCH_HEADERS ${DRONE_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Holders of the shared precompiled headers: every target of ours reuses one of them, so the headers are
# compiled twice per build rather than once per target. They are compiled with the same options as the
# targets that reuse them (GCC ignores a precompiled header made with other options).
function(drone_pch_holder name)
  set(stub ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Compiles the shared precompiled header.\n")
  endif()
  add_library(${name} OBJECT ${stub})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Werror)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

if(DRONE_PRECOMPILED_HEADERS)
  drone_pch_holder(drone_pch ${DRONE_PCH_HEADERS})
  if(DRONE_BUILD_TESTS)
    drone_pch_holder(drone_test_pch ${DRONE_TEST_PCH_HEADERS})
    target_link_libraries(drone_test_pch PRIVATE GTest::gmock GTest::gtest)
    target_compile_options(drone_test_pch PRIVATE ${DRONE_TEST_OPTIMIZATION})
  endif()
endif()

# Gives a target of ours the shared precompiled headers (the test set when it is a test).
function(drone_use_pch target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(NOT DRONE_PRECOMPILED_HEADERS)
    return()
  endif()
  if(ARG_TEST)
    target_precompile_headers(${target} REUSE_FROM drone_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM drone_pch)
  endif()
endfunction()
