// Writes the seed corpus of triangulate_fuzz into the folder given as the only argument: a
// square, a star-shaped polygon with a hole ring, a bodice-like outline sampled along its
// lines, and a bow tie, under each of the switch forms.

#include "FuzzSeedFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void Put(std::vector<std::uint8_t>& bytes, double x, double y)
{
    for (double v : {x, y}) {
        const std::int16_t q = std::int16_t(std::lround(v * 10));
        bytes.push_back(std::uint8_t(q & 0xff));
        bytes.push_back(std::uint8_t((q >> 8) & 0xff));
    }
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return QorFuzz::WriteSeedFile(path, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const double pi = 3.14159265358979323846;
    struct Shape {
        const char* name;
        std::uint8_t outlineShare; // of 128, top bit: order by angle
        std::vector<double> xy;
    };
    std::vector<Shape> shapes;
    shapes.push_back({"square", 127, {0, 0, 100, 0, 100, 100, 0, 100}});
    Shape star{"star", 0x80 | 63, {}};
    for (int k = 0; k < 20; ++k) {
        const double r = (k % 2 ? 60 : 100);
        star.xy.insert(star.xy.end(),
                       {r * std::cos(2 * pi * k / 20), r * std::sin(2 * pi * k / 20)});
    }
    for (int k = 0; k < 20; ++k)
        star.xy.insert(star.xy.end(),
                       {15 * std::cos(2 * pi * k / 20), 15 * std::sin(2 * pi * k / 20)});
    shapes.push_back(star);
    Shape bodice{"bodice", 127, {}};
    const double corners[][2] = {{0, 0}, {220, 0}, {240, 300}, {180, 420}, {90, 460}, {0, 400}};
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < 8; ++k) {
            const double t = k / 8.0;
            const double* a = corners[c];
            const double* b = corners[(c + 1) % 6];
            bodice.xy.insert(bodice.xy.end(), {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])});
        }
    shapes.push_back(bodice);
    shapes.push_back({"bowtie", 127, {0, 0, 100, 100, 100, 0, 0, 100}});

    int written = 0;
    for (const Shape& shape : shapes) {
        for (std::uint8_t form = 0; form < 8; ++form) {
            std::vector<std::uint8_t> bytes = {form, 20, shape.outlineShare};
            for (std::size_t k = 0; k + 1 < shape.xy.size(); k += 2)
                Put(bytes, shape.xy[k], shape.xy[k + 1]);
            const std::string path =
                std::string(argv[1]) + "/" + shape.name + "-" + std::to_string(form);
            if (!Write(path, bytes)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
            ++written;
        }
    }
    std::printf("%d seeds\n", written);
    return 0;
}
