# Every subsystem folder is one library. Sources are picked up by pattern so
# that a new file needs no edit here:
#   *Window.cpp, *Dialog.cpp and files under a ui/ folder, and everything
#   named *Qt*.cpp, go into the Qt target "<name>_ui";
#   the rest go into the GUI-free target "<name>", which must not include Qt.
function(pelix_subsystem name dir)
  cmake_parse_arguments(P "" "" "DEPENDS;UI_DEPENDS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(core "")
  set(ui "")
  foreach(f IN LISTS all)
    get_filename_component(base ${f} NAME)
    if(f MATCHES "/ui/" OR base MATCHES "Qt")
      list(APPEND ui ${f})
    else()
      list(APPEND core ${f})
    endif()
  endforeach()
  if(core)
    add_library(${name} STATIC ${core})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${P_DEPENDS})
  endif()
  if(ui)
    add_library(${name}_ui STATIC ${ui})
    target_include_directories(${name}_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(core)
      target_link_libraries(${name}_ui PUBLIC ${name})
    endif()
    target_link_libraries(${name}_ui PUBLIC ${P_UI_DEPENDS} Qt6::Widgets)
    set_target_properties(${name}_ui PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# One test binary per folder under tests/. GUI tests include <QApplication>
# and set QT_QPA_PLATFORM=offscreen in their own main(). EXCLUDE names the
# subfolders that are binaries of their own and the files built elsewhere.
function(pelix_tests name dir)
  cmake_parse_arguments(P "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(sub IN LISTS P_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${dir}/${sub}(/|$)")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${P_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE PELIX_FIXTURES="${dir}/fixtures")
  # Test code is compiled without optimisation: it runs in moments on
  # virtual time, and the code under test keeps its own flags.
  target_compile_options(${name} PRIVATE -O0)
  # Test files are compiled a few to a unit, which halves the build's time.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
