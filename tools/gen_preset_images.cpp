// Writes the preset images that the library's path constants name: small procedural
// tangent-space normal maps for puckering, seams and stitches, and the fully transparent
// image of an empty topstitch slot. Not part of the build; run it by hand when the
// images have to change:
//
//   g++ -std=c++17 -O2 -fPIC tools/gen_preset_images.cpp -o /tmp/gen_preset_images
//       $(pkg-config --cflags --libs Qt5Gui)      (one command line)
//   /tmp/gen_preset_images resources
//
// Every pattern tiles seamlessly (whole periods over the image) and is deterministic.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 128;
constexpr double kTwoPi = 6.283185307179586;

// Height in 0..1 units at a pixel; u and v run over 0..1 across the image.
using HeightField = std::function<double(double u, double v)>;

// Ripples of a fabric: the wave count, the strength of the bumps and a slant of the
// crests, so that each material looks its own.
struct Fabric {
    int waves;
    double strength;
    int slant; // whole periods across v, keeps the crests tileable
    int beats; // modulation of the crest height along v
};

constexpr Fabric kCotton = {6, 1.0, 0, 2};
constexpr Fabric kJean = {4, 1.4, 2, 1};
constexpr Fabric kLeather = {3, 0.8, 0, 1};
constexpr Fabric kWind = {9, 0.6, 1, 3};
constexpr Fabric kPolypadding = {2, 1.8, 0, 1};

// Puckering over the whole surface beside a topstitch.
HeightField InnerPuckering(const Fabric& f, double phase)
{
    return [f, phase](double u, double v) {
        const double crest = std::sin(kTwoPi * (f.waves * u + f.slant * v) + phase);
        const double beat = 0.65 + 0.35 * std::sin(kTwoPi * f.beats * v);
        return 0.02 * f.strength * crest * beat;
    };
}

// Puckering across a seam running along u at v = 0.5, fading away from the seam.
HeightField SeamPuckering(const Fabric& f)
{
    return [f](double u, double v) {
        const double d = (v - 0.5) / 0.22;
        const double fade = std::exp(-d * d);
        return 0.025 * f.strength * std::sin(kTwoPi * (f.waves * u + f.slant * v)) * fade;
    };
}

// A rounded ridge along u: the folded edge of an outline or a seam allowance, with a
// faint fabric ripple along it.
HeightField Ridge(double width, double ripple)
{
    return [width, ripple](double u, double v) {
        const double d = (v - 0.5) / width;
        const double ridge = 0.06 * std::exp(-d * d);
        return ridge + 0.004 * ripple * std::sin(kTwoPi * 8 * u);
    };
}

// Gentle thread bumps: the default stitch normal map and the seam normal map.
HeightField Bumps(int count, double strength)
{
    return [count, strength](double u, double v) {
        return 0.01 * strength * std::sin(kTwoPi * count * u) * std::sin(kTwoPi * count * v);
    };
}

unsigned char ToByte(double unit)
{
    return static_cast<unsigned char>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

// Central differences with wrap-around, so tiles meet without a seam.
QImage NormalMap(const HeightField& height)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    const double step = 1.0 / kSize;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double u = x * step;
            const double v = y * step;
            const double dx = (height(u + step, v) - height(u - step, v)) / (2 * step);
            const double dy = (height(u, v + step) - height(u, v - step)) / (2 * step);
            const double length = std::sqrt(dx * dx + dy * dy + 1.0);
            const double nx = -dx / length;
            const double ny = -dy / length;
            const double nz = 1.0 / length;
            image.setPixel(
                x, y, qRgb(ToByte(nx * 0.5 + 0.5), ToByte(ny * 0.5 + 0.5), ToByte(nz * 0.5 + 0.5)));
        }
    }
    return image;
}

QImage Transparent()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

struct Output {
    const char* path; // relative to the resources folder
    std::function<QImage()> make;
};

bool Write(const QString& resources, const Output& out)
{
    const QString file = resources + "/" + out.path;
    QDir().mkpath(QFileInfo(file).absolutePath());
    const bool isPng = file.endsWith(".png");
    const bool ok = out.make().save(file, isPng ? "PNG" : "JPG", isPng ? -1 : 90);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // image plug-ins are found through the application
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const auto inner = [](const Fabric& f, double phase) {
        return [f, phase] { return NormalMap(InnerPuckering(f, phase)); };
    };
    const auto seam = [](const Fabric& f) { return [f] { return NormalMap(SeamPuckering(f)); }; };

    const Output outputs[] = {
        {"Preset/Sewing/Puckering_Image/inner_puckering/cotton_inner_puckering.jpg",
         inner(kCotton, 0)},
        {"Preset/Sewing/Puckering_Image/inner_puckering/jean_inner_puckering.jpg", inner(kJean, 0)},
        {"Preset/Sewing/Puckering_Image/inner_puckering/leather_inner_puckering.jpg",
         inner(kLeather, 0)},
        {"Preset/Sewing/Puckering_Image/inner_puckering/wind_inner_puckering.jpg", inner(kWind, 0)},
        {"Preset/Sewing/Puckering_Image/inner_puckering/polypdding_inner_puckering.jpg",
         inner(kPolypadding, 0)},
        {"Preset/Sewing/Puckering_Image/cotton_inner_puckering_0067787e_qor.jpg",
         inner(kCotton, 1.0)},
        {"Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg", seam(kCotton)},
        {"Preset/Sewing/Puckering_Image/seam_puckering/jean_seam_puckering.jpg", seam(kJean)},
        {"Preset/Sewing/Puckering_Image/seam_puckering/leather_seam_puckering.jpg", seam(kLeather)},
        {"Preset/Sewing/Puckering_Image/seam_puckering/wind_seam_puckering.jpg", seam(kWind)},
        {"Preset/Sewing/Puckering_Image/seam_puckering/polypdding_seam_puckering.jpg",
         seam(kPolypadding)},
        {"Preset/Sewing/Puckering_Image/seam_puckering/polypadding_seam_puckering.jpg",
         seam(kPolypadding)},
        {"Preset/Sewing/Puckering_Image/edge_normal_012456e_qor.jpg",
         [] { return NormalMap(Ridge(0.12, 0.5)); }},
        {"Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg",
         [] { return NormalMap(Ridge(0.25, 1.0)); }},
        {"Preset/Sewing/Stitch_NormalMap/Default_normal.jpg",
         [] { return NormalMap(Bumps(4, 1.0)); }},
        {"Sewing/Puckering_Image/seam_puckering/normal.jpg",
         [] { return NormalMap(Bumps(2, 0.5)); }},
        {"Preset/Sewing/Topstitch_Image/QOR/None_0956821e_qor.png", Transparent},
    };

    bool ok = true;
    for (const Output& out : outputs)
        ok = Write(resources, out) && ok;
    return ok ? 0 : 1;
}
