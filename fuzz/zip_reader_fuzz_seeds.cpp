// Writes the seed corpus of zip_reader_fuzz into the folder given as the only argument:
// small archives made with minizip that reach the reader's paths (folders, stored and
// deflated entries, Mac metadata, refused names, link entries, long names, highly
// compressible data).

#include <cstdio>
#include <string>
#include <vector>

#include <zip.h>

namespace {

struct SeedEntry {
    std::string name;
    std::string data;
    unsigned long attributes = 0;
    int method = Z_DEFLATED;
};

constexpr unsigned long UNIX_LINK = 0120777ul << 16;
constexpr unsigned long PROGRAM_FOLDER = 1;

bool WriteSeed(const std::string& path, const std::vector<SeedEntry>& entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool written = true;
    for (const SeedEntry& entry : entries) {
        zip_fileinfo info{};
        info.tmz_date.tm_year = 2020;
        info.tmz_date.tm_mday = 1;
        info.external_fa = entry.attributes;
        written =
            written &&
            zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    entry.method, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8,
                                    Z_DEFAULT_STRATEGY, nullptr, 0, (3 << 8) | 30, 0,
                                    0) == ZIP_OK &&
            (entry.data.empty() ||
             zipWriteInFileInZip(zip, entry.data.data(), unsigned(entry.data.size())) == ZIP_OK) &&
            zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const std::vector<std::vector<SeedEntry>> seeds = {
        {{"garment.pac", "record bytes of a garment"}},
        {{"doc/", "", PROGRAM_FOLDER},
         {"doc/textures/", "", PROGRAM_FOLDER},
         {"doc/textures/a.png", std::string(300, 'p')},
         {"doc/b.txt", "b"}},
        {{"stored.bin", "stored, not deflated", 0, 0}, {"empty.txt", ""}},
        {{"__MACOSX/", "", PROGRAM_FOLDER},
         {"__MACOSX/._a", "fork"},
         {".DS_Store", "x"},
         {"a", "a"}},
        {{"../up.txt", "up"}, {"/abs.txt", "abs"}, {"a\\b", "bs"}, {"ok.txt", "ok"}},
        {{"link", "/etc", UNIX_LINK}, {"link/x", "through"}},
        {{std::string(120, 'd') + "/" + std::string(140, 'f'), "long"}},
        {{"zeros.bin", std::string(4096, '\0')}, {"input.zip", "same name as the archive"}},
        {{"tools/", "", (040755ul << 16) | 0x10}, {"tools/run", "#!"}},
    };
    int index = 0;
    for (const std::vector<SeedEntry>& seed : seeds) {
        const std::string path = folder + "seed" + std::to_string(index++) + ".zip";
        if (!WriteSeed(path, seed)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
