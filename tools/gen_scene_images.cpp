// Writes the default pictures of the 3D window: the background picture behind an empty
// scene and the environment cube maps of its image-based lighting (a soft studio: a light
// sky over a darker floor with one warm key light from above and in front). Not part of
// the build; run it by hand when the pictures have to change:
//
//   g++ -std=c++17 -O2 -fPIC tools/gen_scene_images.cpp -o /tmp/gen_scene_images
//       $(pkg-config --cflags --libs Qt5Gui)      (one command line)
//   /tmp/gen_scene_images resources
//
// The cube maps are Portable Float Maps (little-endian, rows from the bottom), one file
// per face: Environment_c0<face>.pfm holds the diffuse light, and
// Environment_m0<level>_c0<face>.pfm the specular light for eight levels of blur, level 0
// of 64 x 64 pixels halving down to 1 x 1. Faces follow OpenGL's cube-map order
// (+x, -x, +y, -y, +z, -z). Everything is deterministic.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Vec3 {
    double x, y, z;
};

Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator*(double s, Vec3 a)
{
    return {s * a.x, s * a.y, s * a.z};
}
double Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Normalized(Vec3 a)
{
    const double length = std::sqrt(Dot(a, a));
    return length > 0.0 ? (1.0 / length) * a : a;
}
Vec3 Mix(Vec3 a, Vec3 b, double t)
{
    return (1.0 - t) * a + t * b;
}
double SmoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

constexpr int kFaceCount = 6;
constexpr int kSpecularLevels = 8;
constexpr int kSpecularSide = 64;
constexpr int kDiffuseSide = 16;
// The key light of the default light preset, seen from the scene.
const Vec3 kKeyDirection = Normalized({1500.0, 3000.0, 1500.0});
const Vec3 kKeyColour = {1.0, 0.95, 0.88};
const Vec3 kZenith = {0.78, 0.82, 0.9};
const Vec3 kHorizon = {0.58, 0.58, 0.6};
const Vec3 kGround = {0.2, 0.19, 0.18};

// The sky and floor of the studio without the key light.
Vec3 StudioAmbient(Vec3 d)
{
    if (d.y >= 0.0)
        return Mix(kHorizon, kZenith, SmoothStep(0.0, 1.0, d.y));
    return Mix(0.85 * kHorizon, kGround, SmoothStep(0.0, 0.35, -d.y));
}

// Radiance seen along d through a lobe of the given sharpness: the key light widens and
// dims as the lobe grows, keeping its energy.
Vec3 StudioRadiance(Vec3 d, double sharpness)
{
    const double key = std::pow(std::max(Dot(d, kKeyDirection), 0.0), sharpness);
    return StudioAmbient(d) + (1.6 * (sharpness + 2.0) / 66.0 * key) * kKeyColour;
}

// Irradiance on a surface facing n: the sky and floor seen over the hemisphere, roughly,
// and the key light by the cosine law.
Vec3 StudioIrradiance(Vec3 n)
{
    const double up = 0.5 + 0.5 * n.y;
    const Vec3 ambient = Mix(Mix(kGround, kHorizon, 0.5), Mix(kHorizon, kZenith, 0.5), up);
    return ambient + (0.45 * std::max(Dot(n, kKeyDirection), 0.0)) * kKeyColour;
}

// The direction through texel (s, t) (0..1 across the face, t along OpenGL's rows) of a
// cube-map face.
Vec3 CubeDirection(int face, double s, double t)
{
    const double sc = 2.0 * s - 1.0;
    const double tc = 2.0 * t - 1.0;
    switch (face) {
    case 0:
        return Normalized({1.0, -tc, -sc});
    case 1:
        return Normalized({-1.0, -tc, sc});
    case 2:
        return Normalized({sc, 1.0, tc});
    case 3:
        return Normalized({sc, -1.0, -tc});
    case 4:
        return Normalized({sc, -tc, 1.0});
    default:
        return Normalized({-sc, -tc, -1.0});
    }
}

template <typename Radiance>
bool WriteFace(const QString& file, int face, int side, Radiance radiance)
{
    // The library turns a float map top to bottom on loading, so the file's first row is
    // OpenGL's last.
    std::vector<float> pixels;
    pixels.reserve(static_cast<size_t>(side) * side * 3);
    for (int row = 0; row < side; ++row) {
        const int glRow = side - 1 - row;
        for (int column = 0; column < side; ++column) {
            const Vec3 c =
                radiance(CubeDirection(face, (column + 0.5) / side, (glRow + 0.5) / side));
            pixels.push_back(static_cast<float>(c.x));
            pixels.push_back(static_cast<float>(c.y));
            pixels.push_back(static_cast<float>(c.z));
        }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray header = QStringLiteral("PF\n%1 %2\n-1.0\n").arg(side).arg(side).toLatin1();
    out.write(header);
    out.write(reinterpret_cast<const char*>(pixels.data()),
              static_cast<qint64>(pixels.size() * sizeof(float)));
    return out.error() == QFile::NoError;
}

// A calm backdrop: a light grey at the top falling to a deeper grey at the bottom, with
// the corners a touch darker.
bool WriteBackground(const QString& file)
{
    constexpr int kWidth = 512;
    constexpr int kHeight = 512;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        const double v = static_cast<double>(y) / (kHeight - 1); // 0 at the top
        const double grey = 178.0 - 70.0 * SmoothStep(0.0, 1.0, v);
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double u = static_cast<double>(x) / (kWidth - 1) - 0.5;
            const double r2 = u * u + (v - 0.5) * (v - 0.5);
            const double shade = 1.0 - 0.18 * SmoothStep(0.1, 0.5, r2);
            const int g = static_cast<int>(std::lround(grey * shade));
            line[x] = qRgb(g, g, std::min(255, g + 4));
        }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    return image.save(file, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // image plug-ins are found through the application
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    bool ok = WriteBackground(resources.filePath(
        QStringLiteral("Assets/Preferences/3D_Background_Image/img_3dwindow_bg_Vudozuzi.png")));
    const QString folder = resources.filePath(QStringLiteral("Preset/DefaultImage/"));
    for (int face = 0; face < kFaceCount; ++face) {
        ok = WriteFace(folder + QStringLiteral("Environment_c0%1.pfm").arg(face), face,
                       kDiffuseSide, StudioIrradiance) &&
             ok;
        for (int level = 0; level < kSpecularLevels; ++level) {
            const int side = std::max(1, kSpecularSide >> level);
            // Level 0 is nearly a mirror; each level widens the key light fourfold.
            const double sharpness = 256.0 / std::pow(4.0, level);
            ok = WriteFace(
                     folder + QStringLiteral("Environment_m0%1_c0%2.pfm").arg(level).arg(face),
                     face, side, [sharpness](Vec3 d) { return StudioRadiance(d, sharpness); }) &&
                 ok;
        }
    }
    if (!ok)
        std::fprintf(stderr, "some pictures could not be written\n");
    return ok ? 0 : 1;
}
