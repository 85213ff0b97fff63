// Writes the seed corpus of pac_record_fuzz into the folder given as the only argument:
// zipped garments and block libraries whose ".pac" and ".blo" entries hold records written
// by TSVariantMap, beside other entries, records split over two entries, and the record
// bytes on their own.

#include "FuzzSeedFile.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <cstdio>
#include <string>
#include <vector>

#include <zip.h>

namespace {

struct Entry {
    std::string name;
    std::vector<char> data;
};

std::vector<char> Record(int shapes)
{
    TSVariantMap map;
    map.addKeyVal("uiVersion", TSVariant(uint32_t(5000)));
    TSVariantList list;
    for (int i = 0; i < shapes; ++i) {
        TSVariantMap shape;
        shape.addKeyVal("sName", TSVariant(std::string("Shape ") + std::to_string(i)));
        shape.addKeyVal("v2Position", TSVariant(vec2(float(i), 2.f * float(i))));
        list.appendVal(TSVariant(shape));
    }
    map.addKeyVal("listShape", TSVariant(list));
    std::vector<char> bytes;
    map.writeToMemory(bytes);
    return bytes;
}

bool WriteZip(const std::string& path, const std::vector<Entry>& entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool written = true;
    for (const Entry& entry : entries) {
        zip_fileinfo info{};
        written =
            written &&
            zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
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
    const std::vector<char> record = Record(3);
    const std::vector<char> head(record.begin(), record.begin() + long(record.size() / 2));
    const std::vector<char> tail(record.begin() + long(record.size() / 2), record.end());
    const std::vector<char> other(3, 'x');
    std::vector<Entry> block(3);
    block[0] = {"thumbnail.png", other};
    block[1] = {"Block.BLO", Record(1)};
    block[2] = {"__MACOSX/._Block.blo", other};
    const std::vector<Entry> garment(1, Entry{"garment.pac", record});
    const std::vector<Entry> none(1, Entry{"readme.txt", other});
    std::vector<Entry> split(2);
    split[0] = {"a.pac", head};
    split[1] = {"b.pac", tail};
    const bool written =
        WriteZip(folder + "garment.zpac", garment) && WriteZip(folder + "block.zblc", block) &&
        WriteZip(folder + "split.zpac", split) && WriteZip(folder + "none.zpac", none) &&
        QorFuzz::WriteSeedFile(folder + "record.pac", record) &&
        QorFuzz::WriteSeedFile(folder + "empty.pac", Record(0));
    return written ? 0 : 1;
}
