#pragma once
// An arrangement point (ElementType::Arrangement, "Arrangement Point"): a named position on an
// arrangement pan, found by the pan's name, onto which a pattern piece is placed before
// draping. Left and right points are linked as symmetric twins by their names.
//
// This holds the point's state, its twin rule and its arrangement-file record. Picking,
// drawing, the variant-map and exchange records belong to the avatar subsystem and are
// not here yet.

#include "scene/Element.h"
#include "scene/Symmetry.h"

#include <QtCore/QString>

#include <cstdio>

namespace Tessaline {

class Arrangement : public Symmetry, public Element {
  public:
    // 0 flat on the tangent plane, 1 wrapped around the pan.
    enum ArrangementType : int { FLAT = 0, CURVED = 1 };

    Arrangement();
    ~Arrangement() override;

    // Type 41, named "Arrangement Point", no pan, the registry's default arrangement type,
    // zero coordinates, offset and angle, no mirroring, spiral type 1.
    void Initialize();

    const QString& GetPanName() const { return m_PanName; }
    void SetPanName(const QString& name) { m_PanName = name; }
    ArrangementType GetType() const { return m_Type; }
    void SetType(ArrangementType type) { m_Type = type; }
    float GetNormalizedArcLength() const { return m_NormalizedArcLength; }
    float GetNormalizedHeight() const { return m_NormalizedHeight; }
    void SetNormalizedPosition(float arcLength, float height)
    {
        m_NormalizedArcLength = arcLength;
        m_NormalizedHeight = height;
    }
    float GetOffset() const { return m_Offset; }
    void SetOffset(float offset) { m_Offset = offset; }
    float GetAngle() const { return m_Angle; }
    void SetAngle(float angle) { m_Angle = angle; }
    bool IsUpDownReverse() const { return m_bUpDownReverse; }
    bool IsLeftRightReverse() const { return m_bLeftRightReverse; }
    void SetReverse(bool upDown, bool leftRight)
    {
        m_bUpDownReverse = upDown;
        m_bLeftRightReverse = leftRight;
    }
    unsigned int GetSpiralType() const { return m_SpiralType; }
    void SetSpiralType(unsigned int type) { m_SpiralType = type; }
    bool IsMouseOver() const { return m_bMouseOver; }
    void SetMouseOver(bool over) { m_bMouseOver = over; }

    // Whether b is a's twin: a named with "_R" (or else "_L"), b's name holding a's name
    // without its last two characters and the other side's mark; case ignored.
    static bool IsSymmetricPointByName(const Arrangement& a, const Arrangement& b);

    // The arrangement-file record: binary from version 50 on (the spiral type only above
    // version 87), the older text form before. False on a short write or read.
    bool Save(FILE* file);
    bool Load(FILE* file, unsigned int version);

    // ---- the variant-map record ----
    // "qsName", "qsPanName", "enType", "fNormalizedArcLength", "fNormalizedHeight",
    // "fOffset", "fAngle", "bUpDownReverse", "bLeftRightReverse", "uiSpiralType".
    void Save(TSVariantMap& map) override;
    // A missing key leaves its field; a type other than flat or curved is ignored.
    void Load(const TSVariantMap& map);

  private:
    bool LoadBinary(FILE* file, unsigned int version);
    bool LoadText(FILE* file, unsigned int version);

    QString m_PanName;
    ArrangementType m_Type = CURVED;
    float m_NormalizedArcLength = 0.0f;
    float m_NormalizedHeight = 0.0f;
    float m_Offset = 0.0f;
    float m_Angle = 0.0f;
    bool m_bUpDownReverse = false;
    bool m_bLeftRightReverse = false;
    unsigned int m_SpiralType = 1;
    bool m_bMouseOver = false;

  public:
    // Takes the point's name, pan name, normalized arc length and height, offset and
    // spiral type; type, angle and reversals stay.
    void SetArrangementPoint(const Arrangement& point);
};

} // namespace Tessaline
