# Every third-party library the system uses, found once here as imported targets.
# Later subsystems link what they need; nothing below builds a dependency itself.

find_package(PkgConfig REQUIRED)

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Xml Network Svg OpenGL Test)

set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(GLEW REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(tinyxml2 REQUIRED)
find_package(OpenCV 4 REQUIRED COMPONENTS core imgproc imgcodecs videoio)
find_package(Eigen3 3.3 REQUIRED NO_MODULE)
find_package(glm REQUIRED)
find_package(OpenMP REQUIRED COMPONENTS CXX)

set(CGAL_DO_NOT_WARN_ABOUT_CMAKE_BUILD_TYPE TRUE)
find_package(CGAL REQUIRED)

pkg_check_modules(FTGL REQUIRED IMPORTED_TARGET ftgl)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(LIBMD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(COLLADADOM REQUIRED IMPORTED_TARGET collada-dom-141)

# FreeImage ships neither a pkg-config file nor a CMake config.
find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_library(FREEIMAGE_LIBRARY freeimage REQUIRED)
add_library(qor_freeimage INTERFACE IMPORTED)
target_include_directories(qor_freeimage INTERFACE ${FREEIMAGE_INCLUDE_DIR})
target_link_libraries(qor_freeimage INTERFACE ${FREEIMAGE_LIBRARY})

# OpenSubdiv's own CMake config names a static library that is not installed.
find_path(OPENSUBDIV_INCLUDE_DIR opensubdiv/version.h REQUIRED)
find_library(OPENSUBDIV_CPU_LIBRARY osdCPU REQUIRED)
add_library(qor_opensubdiv INTERFACE IMPORTED)
target_include_directories(qor_opensubdiv INTERFACE ${OPENSUBDIV_INCLUDE_DIR})
target_link_libraries(qor_opensubdiv INTERFACE ${OPENSUBDIV_CPU_LIBRARY})

# LBFGS++ is header-only over Eigen.
find_path(LBFGSPP_INCLUDE_DIR LBFGS.h PATH_SUFFIXES LBFGSpp .. REQUIRED)
add_library(qor_lbfgspp INTERFACE IMPORTED)
target_include_directories(qor_lbfgspp INTERFACE ${LBFGSPP_INCLUDE_DIR})
target_link_libraries(qor_lbfgspp INTERFACE Eigen3::Eigen)

# COLLADA DOM's headers pull in Boost and std::auto_ptr: include them as system headers.
add_library(qor_colladadom INTERFACE IMPORTED)
target_include_directories(qor_colladadom SYSTEM INTERFACE ${COLLADADOM_INCLUDE_DIRS})
target_compile_options(qor_colladadom INTERFACE ${COLLADADOM_CFLAGS_OTHER})
target_link_libraries(qor_colladadom INTERFACE ${COLLADADOM_LINK_LIBRARIES})

# Everything QorScene itself links.
add_library(qor_scene_deps INTERFACE)
target_link_libraries(qor_scene_deps INTERFACE
    Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Network Qt5::Svg Qt5::OpenGL
    GLEW::GLEW OpenGL::GL OpenGL::GLU
    PkgConfig::FTGL ZLIB::ZLIB PkgConfig::MINIZIP tinyxml2::tinyxml2 CURL::libcurl
    qor_freeimage ${OpenCV_LIBS} OpenMP::OpenMP_CXX qor_colladadom PkgConfig::WEBP
    qor_opensubdiv Eigen3::Eigen qor_lbfgspp PkgConfig::LIBMD glm::glm)
