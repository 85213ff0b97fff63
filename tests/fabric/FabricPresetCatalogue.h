#pragma once
// The fabric presets the program ships: their physical values, their look and the woven or
// knitted texture drawn for each. FabricPresetsTest writes them with the fabric file
// writer and checks the shipped files against this catalogue. To write them anew:
//
//   QOR_WRITE_FABRIC_PRESETS=resources/Assets/Materials/Fabric
//       build/bin/fabric_tests --gtest_filter='FabricPresets*'      (one command line)
//
// Units are the physical record's: density g/mm^2 (g/m^2 times 1e-6), thickness mm,
// stretch and shear stiffness g/s^2 per unit strain and width (1 N/m = 1000), bending
// stiffness g mm^2/s^2 per width (1 gf cm^2/cm = 98066.5).
//
// Sources of the figures. Weight and thickness: the usual trade ratings of each
// cloth (poplin 120 g/m^2, 14 oz/yd^2 denim = 475 g/m^2, 8 momme habotai = 34 g/m^2,
// single jersey 180 g/m^2). Bending rigidity B and shear rigidity G: values within the
// ranges of KES-F measurements of apparel fabrics (B 0.01 to 2 gf cm^2/cm, G 0.3 to 4
// gf/cm deg) reported by Kawabata and Niwa, "Fabric performance in clothing and clothing
// manufacture", Journal of the Textile Institute 80 (1989) 19-50; G converts at
// 1 gf/(cm deg) = 56.2 N/m per radian. Tensile stiffness: the initial slope of the
// tensile curve, within the ranges of the same survey (woven 100 to 1500 N/m, warp
// stiffer than weft; knits one to two orders softer, wales stiffer than courses).
// Friction: fabric-on-fabric coefficients of 0.2 (silk) to 0.45 (denim).

#include "mathsim/solver/PhysicalProperty.h"

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>

namespace FabricPresets {

enum class Weave { Plain, Twill, Jersey };

struct Preset {
    const char* fileName; // without ".zfab"
    const char* classification;
    const char* content;
    FabricType type;
    float weightGramsPerSquareMetre;
    float thickness;     // mm
    float stretchWeft;   // N/m
    float stretchWarp;   // N/m
    float shearRigidity; // gf/(cm deg)
    float bendingWeft;   // gf cm^2/cm
    float bendingWarp;   // gf cm^2/cm
    float bucklingRatio; // share of the stretch stiffness kept under compression
    float friction;
    float damping;
    float widthMillimetres;  // roll width
    float repeatMillimetres; // size of one repeat of the texture on the cloth
    int yarnPixels;          // width of one yarn (one loop for a knit) in the texture
    Weave weave;
    QRgb warpColour;
    QRgb weftColour;
};

constexpr float kNewtonPerMetre = 1000.0f;
constexpr float kShearPerGfCmDegree = 56.2f * kNewtonPerMetre;
constexpr float kBendingPerGfCm = 98066.5f;

constexpr Preset kPresets[] = {
    {"Cotton_Poplin", "Woven", "Cotton 100%", FABRIC_COTTON, 120.0f,
     0.25f,           180.0f,  300.0f,        0.8f,          0.06f,
     0.09f,           0.1f,    0.35f,         1.0f,          1473.2f,
     24.0f,           8,       Weave::Plain,  0xffe9eef6,    0xffdfe6f1},
    {"Denim_Twill", "Woven", "Cotton 100%", FABRIC_DENIM, 475.0f,
     0.8f,          700.0f,  1200.0f,       3.0f,         0.9f,
     1.4f,          0.15f,   0.45f,         1.5f,         1524.0f,
     40.0f,         8,       Weave::Twill,  0xff27406e,   0xffd8d4c8},
    {"Silk_Habotai", "Woven", "Silk 100%", FABRIC_SILK,  34.0f,      0.08f,     110.0f,
     160.0f,         0.3f,    0.012f,      0.015f,       0.05f,      0.2f,      0.5f,
     1117.6f,        20.0f,   2,           Weave::Plain, 0xfff3e6cf, 0xffead9bb},
    {"Cotton_Jersey",
     "Knit",
     "Cotton 95%, Elastane 5%",
     FABRIC_COTTON,
     180.0f,
     0.6f,
     15.0f,
     40.0f,
     0.4f,
     0.025f,
     0.035f,
     0.1f,
     0.4f,
     1.0f,
     1778.0f,
     32.0f,
     16,
     Weave::Jersey,
     0xff8e9196,
     0xff7d8085},
};

inline PhysicalProperty PhysicsOf(const Preset& p)
{
    PhysicalProperty property;
    property.m_enFabricType = p.type;
    property.m_fDensity = p.weightGramsPerSquareMetre * 1e-6f;
    property.m_fThickness = p.thickness;
    property.m_fSuK = p.stretchWeft * kNewtonPerMetre;
    property.m_fSvK = p.stretchWarp * kNewtonPerMetre;
    property.m_fHK = p.shearRigidity * kShearPerGfCmDegree;
    property.m_fBuK = p.bendingWeft * kBendingPerGfCm;
    property.m_fBvK = p.bendingWarp * kBendingPerGfCm;
    property.m_fBuLR = property.m_fBvLR = p.bucklingRatio;
    property.m_fFriction = p.friction;
    property.m_fIDS = p.damping;
    // Buckled cloth keeps a fifth of its bending stiffness across the fold.
    property.m_fBucklingStiffnessU = property.m_fBuK * 0.2f;
    property.m_fBucklingStiffnessV = property.m_fBvK * 0.2f;
    property.StabilizePhysicalProperty();
    return property;
}

namespace Detail {

constexpr float kPi = 3.14159265f;

inline QRgb Shade(QRgb colour, float light)
{
    const auto channel = [light](int value) {
        return std::clamp(int(std::lround(float(value) * light)), 0, 255);
    };
    return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

// A repeatable value in -1..1 for an integer (a yarn, a pixel), so that yarns differ a
// little in tone as spun yarns do.
inline float Jitter(unsigned int n)
{
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return float(n % 2001u) / 1000.0f - 1.0f;
}

// Brightness across one yarn, t running 0..1 across it: rounded, darker at its edges.
inline float Across(float t)
{
    return 0.70f + 0.30f * std::sin(kPi * std::clamp(t, 0.0f, 1.0f));
}

// Whether the warp (vertical yarns) lies on top at cell (column, row).
inline bool WarpOnTop(Weave weave, int column, int row)
{
    if (weave == Weave::Twill) // 3/1 twill, the diagonal rising to the right
        return ((column + row) % 4 + 4) % 4 != 3;
    return (column + row) % 2 == 0;
}

inline QRgb WovenPixel(const Preset& p, int x, int y)
{
    const int cell = p.yarnPixels;
    const int column = x / cell, row = y / cell;
    const float u = (float(x % cell) + 0.5f) / float(cell);
    const float v = (float(y % cell) + 0.5f) / float(cell);
    const bool warp = WarpOnTop(p.weave, column, row);
    // Each yarn keeps its own tone along its length; the yarn it crosses shades its ends.
    const float tone = warp ? 1.0f + 0.06f * Jitter(unsigned(column))
                            : 1.0f + 0.06f * Jitter(unsigned(row) + 7919u);
    const float light = warp ? Across(u) * (0.92f + 0.08f * std::sin(kPi * v))
                             : Across(v) * (0.92f + 0.08f * std::sin(kPi * u));
    const float grain = 1.0f + 0.02f * Jitter(unsigned(y) * 4099u + unsigned(x));
    return Shade(warp ? p.warpColour : p.weftColour, tone * light * grain);
}

// Single jersey seen from its face: columns (wales) of V-shaped loops, each V two slanted
// legs meeting at the bottom of the loop, with shadow between the wales.
inline QRgb KnitPixel(const Preset& p, int x, int y)
{
    const int cell = p.yarnPixels;
    const int courseHeight = cell / 2; // loops are wider than tall, as in single jersey
    const int wale = x / cell;
    const float u = (float(x % cell) + 0.5f) / float(cell);
    const float v = (float(y % courseHeight) + 0.5f) / float(courseHeight);
    // Each leg runs from the top outside down to the middle of the wale, reaching into
    // the course above so that the loops hang in one another.
    const float legWidth = 0.16f;
    const float left = std::fabs(u - (0.14f + 0.30f * v)) / legWidth;
    const float right = std::fabs(u - (0.86f - 0.30f * v)) / legWidth;
    const float nearest = std::min(left, right);
    const float leg = nearest < 1.0f ? 0.60f + 0.40f * std::cos(0.5f * kPi * nearest) : 0.50f;
    const float tone = 1.0f + 0.05f * Jitter(unsigned(wale) + 104729u);
    return Shade(left < right ? p.warpColour : p.weftColour, leg * tone);
}

} // namespace Detail

// A seamless square texture of the cloth: whole weave or loop repeats across the image.
inline QImage DrawTexture(const Preset& p, int size = 256)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QRgb colour =
                p.weave == Weave::Jersey ? Detail::KnitPixel(p, x, y) : Detail::WovenPixel(p, x, y);
            // Silk's lustre: a soft sheen across the cloth (whole periods, so it tiles).
            if (p.type == FABRIC_SILK)
                colour =
                    Detail::Shade(colour, 0.95f + 0.05f * std::sin(2.0f * Detail::kPi *
                                                                   float(x + y) / float(size)));
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

} // namespace FabricPresets
