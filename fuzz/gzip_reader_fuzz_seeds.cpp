// Writes the seed corpus of gzip_reader_fuzz into the folder given as the only argument:
// gzip files as old releases wrote garment files (zlib's gzip writer), of text, of
// binary bytes, of one repeated byte, two members one after the other, and a plain
// file that is no gzip stream.

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

namespace {

bool WriteGzip(const std::string& path, const std::vector<std::string>& members)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    bool written = true;
    for (const std::string& member : members) {
        std::fflush(out);
        gzFile gz = gzdopen(dup(fileno(out)), "ab9");
        written = gz && gzwrite(gz, member.data(), unsigned(member.size())) == int(member.size()) &&
                  gzclose(gz) == Z_OK && written;
        std::fseek(out, 0, SEEK_END);
    }
    return std::fclose(out) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary += char(i * 7);
    const bool written = WriteGzip(folder + "text.pac.gz", {"ShapeCount: 2\nLineCount: 4\n"}) &&
                         WriteGzip(folder + "binary.pac.gz", {binary}) &&
                         WriteGzip(folder + "repeated.pac.gz", {std::string(200000, 'x')}) &&
                         WriteGzip(folder + "members.pac.gz", {"first member ", "second member"}) &&
                         WriteGzip(folder + "empty.pac.gz", {""});
    FILE* plain = std::fopen((folder + "plain.pac").c_str(), "wb");
    const bool plainWritten = plain && std::fputs("plain garment file", plain) >= 0;
    if (plain)
        std::fclose(plain);
    return written && plainWritten ? 0 : 1;
}
