# The fuzz targets, shared by the libFuzzer build (fuzz/CMakeLists.txt) and the replay of
# their regression inputs in the main build (fuzz/FuzzReplay.cmake). Each caller defines
# qor_fuzz_target(<name> SOURCES ... LIBRARIES ...) and the libraries named here:
# qor_fuzz_freeimage, qor_fuzz_mathsim, QorScene and the imported targets of Qt, CGAL,
# minizip, tinyxml2 and zlib. <name>.cpp defines LLVMFuzzerTestOneInput; <name>_seeds.cpp,
# when it exists, is a program built from the same sources that writes a seed corpus into
# the folder it is given.

set(QOR_SRC ${CMAKE_CURRENT_LIST_DIR}/../src)
set(QOR_MATHSIM ${CMAKE_CURRENT_LIST_DIR}/../mathsim)
set(QOR_FUZZ ${CMAKE_CURRENT_LIST_DIR})

# The variant maps of the math layer, for targets that read or write them.
set(QOR_FUZZ_VARIANT_MAP_SOURCES ${QOR_MATHSIM}/TSVariant.cpp ${QOR_MATHSIM}/TSVariantMap.cpp
    ${QOR_MATHSIM}/TSVariantList.cpp ${QOR_MATHSIM}/TSVariantArray.cpp
    ${QOR_MATHSIM}/TSVariantCodec.cpp ${QOR_MATHSIM}/mat3.cpp ${QOR_MATHSIM}/mat4.cpp
    ${QOR_MATHSIM}/quat.cpp ${QOR_MATHSIM}/AtomicFileWriter.cpp)
# The file operations, with the targets' own message road (FuzzMessages.h).
set(QOR_FUZZ_FILE_SOURCES ${QOR_SRC}/core/files/FileOperations.cpp
    ${QOR_SRC}/core/files/FileChecks.cpp ${QOR_SRC}/core/files/FileEntry.cpp
    ${QOR_SRC}/core/files/FolderOperations.cpp ${QOR_SRC}/core/files/PathText.cpp
    ${QOR_SRC}/core/files/AtomicFileSave.cpp ${QOR_FUZZ}/FuzzMessages.cpp)
# The atomic save of the file operations, for targets without the variant maps.
set(QOR_FUZZ_ATOMIC_SAVE_SOURCES ${QOR_MATHSIM}/AtomicFileWriter.cpp)
set(QOR_FUZZ_ZIP_READING_SOURCES ${QOR_SRC}/core/containers/ZipEntryInfo.cpp
    ${QOR_SRC}/core/files/PathText.cpp)

qor_fuzz_target(zip_reader_fuzz
    SOURCES ${QOR_SRC}/core/containers/ZipExtraction.cpp
        ${QOR_SRC}/core/containers/ZipDestinationFolder.cpp ${QOR_FUZZ_ZIP_READING_SOURCES}
        ${QOR_FUZZ}/FuzzTemporaryFolder.cpp
    LIBRARIES Qt5::Core PkgConfig::MINIZIP)
qor_fuzz_target(image_reader_fuzz
    SOURCES ${QOR_SRC}/core/image/ImageRecord.cpp ${QOR_SRC}/core/image/ImageLoading.cpp
        ${QOR_SRC}/core/image/ImageHeaderCheck.cpp ${QOR_SRC}/core/text/StringIO.cpp
        ${QOR_SRC}/core/files/AtomicFileSave.cpp
        ${QOR_SRC}/core/files/PathText.cpp ${QOR_SRC}/material/ImageDownScaling.cpp
        ${QOR_FUZZ_VARIANT_MAP_SOURCES} ${QOR_FUZZ}/FuzzMessages.cpp
    LIBRARIES Qt5::Gui Qt5::Svg qor_fuzz_freeimage qor_fuzz_mathsim)
qor_fuzz_target(triangulate_fuzz
    SOURCES ${QOR_MATHSIM}/triangulate.cpp ${QOR_MATHSIM}/TriangulateSwitches.cpp
        ${QOR_MATHSIM}/TriangulateMesher.cpp
    LIBRARIES CGAL::CGAL qor_fuzz_mathsim)
qor_fuzz_target(variant_map_fuzz
    SOURCES ${QOR_FUZZ_VARIANT_MAP_SOURCES}
    LIBRARIES qor_fuzz_mathsim)
qor_fuzz_target(settings_fuzz
    SOURCES ${QOR_SRC}/core/containers/TSSettings.cpp ${QOR_FUZZ_FILE_SOURCES}
        ${QOR_FUZZ_ATOMIC_SAVE_SOURCES}
    LIBRARIES Qt5::Core tinyxml2::tinyxml2 qor_fuzz_mathsim)
qor_fuzz_target(json_reader_fuzz
    SOURCES ${QOR_SRC}/fileformat/TSJson.cpp
    LIBRARIES Qt5::Core)
qor_fuzz_target(gzip_reader_fuzz
    SOURCES ${QOR_SRC}/core/containers/GzipFile.cpp ${QOR_FUZZ_FILE_SOURCES}
        ${QOR_FUZZ_ATOMIC_SAVE_SOURCES}
    LIBRARIES Qt5::Core ZLIB::ZLIB qor_fuzz_mathsim)
qor_fuzz_target(pac_record_fuzz
    SOURCES ${QOR_SRC}/core/containers/PacRecord.cpp ${QOR_FUZZ_ZIP_READING_SOURCES}
        ${QOR_FUZZ_VARIANT_MAP_SOURCES}
    LIBRARIES Qt5::Core PkgConfig::MINIZIP qor_fuzz_mathsim)

# The readers below need the whole library.
qor_fuzz_target(container_reader_fuzz LIBRARIES QorScene)
qor_fuzz_target(legacy_stream_fuzz LIBRARIES QorScene)
qor_fuzz_target(mtl_reader_fuzz LIBRARIES QorScene)
qor_fuzz_target(image_model_fuzz LIBRARIES QorScene qor_fuzz_freeimage)
qor_fuzz_target(zfab_reader_fuzz LIBRARIES QorScene PkgConfig::MINIZIP)
