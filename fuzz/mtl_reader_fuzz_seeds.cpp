// Writes the seed corpus of mtl_reader_fuzz into the folder given as the only argument. The
// program writes no MTL files, so these are material libraries as modelling programs
// export them: every statement the reader knows, maps with options and spaces in names,
// comments, statements before the first material, and a number that cannot be read.

#include <cstdio>
#include <string>

namespace {

constexpr const char* kSeeds[][2] = {
    {"full.mtl", "# exported materials\n"
                 "newmtl Fabric_Front\n"
                 "Ns 96.078431\nKa 1.000000 1.000000 1.000000\nKd 0.640000 0.320000 0.100000\n"
                 "Ks 0.500000 0.500000 0.500000\nKe 0.0 0.0 0.0\nNi 1.450000\nd 1.000000\n"
                 "illum 2\nmap_Kd textures/cotton weave.png\nmap_Ka -s 1 1 1 ambient.jpg\n"
                 "map_Ks specular.tga\nmap_d -clamp on alpha.png\nbump normal.png\n"
                 "disp height.png\ndecal decal.png\n\n"
                 "newmtl Button\nKd 0.1 0.1 0.1\nTr 0.25\nTf 1 1 1\n"},
    {"before.mtl", "Kd 1 0 0\nd 0.5\nnewmtl Late\nKd 0 1 0\n"},
    {"crlf.mtl", "newmtl Windows\r\nKd 0.2 0.4 0.6\r\nmap_Kd C:\\textures\\wool.png\r\n"},
    {"bad_number.mtl", "newmtl First\nKd 1 1 1\nnewmtl Second\nNs abc\nKd 0 0 0\n"},
    {"empty_name.mtl", "newmtl\nKd 1 1 1\nnewmtl  spaced name \nd 0\n"},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    for (const auto& seed : kSeeds) {
        const std::string path = std::string(argv[1]) + "/" + seed[0];
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file || std::fputs(seed[1], file) < 0 || std::fclose(file) != 0) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
