#pragma once
// One entry of the thread-thickness list that the stitch property editor offers: a named
// thread whose type and size indices are copied as stored into a stitch when chosen.

#include <QtCore/QString>

namespace Tessaline {

struct ThreadThicknessPreset {
    QString m_Name;
    int m_ThreadType = 0;
    int m_CottonYarnSizeIndex = 0;
    int m_PlySizeIndex = 0;
    int m_TexIndex = 0;
    // Millimetres.
    float m_ThreadThickness = 0.0f;
};

} // namespace Tessaline
