# Shared build rules: one library per folder, sources found by glob so that a new
# file needs no edit of a shared CMakeLists.txt.

set(ARCOLUX_WARNINGS -Wall -Wextra)

# arcolux_library(<target> [QT] [MOC] [DEPS <targets>...])
# Builds every *.cpp of the calling folder (not its subfolders) into <target>. QT links the
# Qt widgets; MOC runs moc on the folder's Q_OBJECT classes (only where there are any).
function(arcolux_library target)
  cmake_parse_arguments(ARG "QT;MOC" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_compile_options(${target} PRIVATE ${ARCOLUX_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    if(ARG_QT)
      target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
    endif()
    if(ARG_MOC)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    if(ARG_QT)
      target_link_libraries(${target} INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets)
    endif()
  endif()
endfunction()
