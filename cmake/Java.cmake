# The Java side of the ad library's bridge. The virtual machine is found here but never linked: see Jni.cpp.

if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(Java 11 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

# A target that compiles every Java source in and under `folder` into the file `jar`. Further arguments are the jars
# that those sources use.
function(velmora_jar target jar folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.java")
    set(classes "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.classes")
    cmake_path(GET jar PARENT_PATH destination)
    string(JOIN ":" class_path "${classes}" ${ARGN})
    add_custom_command(OUTPUT "${jar}"
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${classes}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${classes}" "${destination}"
        COMMAND "${Java_JAVAC_EXECUTABLE}" --release 11 -encoding UTF-8 -Xlint:all,-path -Werror
                -cp "${class_path}" -d "${classes}" ${sources}
        COMMAND "${Java_JAR_EXECUTABLE}" --create --file "${jar}" -C "${classes}" .
        DEPENDS ${sources} ${ARGN}
        COMMENT "Compiling ${target}" VERBATIM)
    add_custom_target(${target} DEPENDS "${jar}")
endfunction()

set(INTEROP_JAR "${PROJECT_BINARY_DIR}/assets/java/interop.jar")
