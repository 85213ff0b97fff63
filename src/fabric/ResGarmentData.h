#pragma once
// A simulation-resolution preset: under a name and with a small icon, the particle distance
// and additional collision thickness of every pattern, the skin offset of every avatar and
// a whole simulation-property set. Entries name their pattern or avatar by element
// identity, so a preset stays valid when items are deleted: lookups skip entries whose
// element is gone. Range values of -1 are not set.

#include <QtCore/QString>
#include <QtGui/QImage>

#include <memory>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class AvatarRoot;
class Element;
class Pattern;
class PatternList;
class SimulationProperties;

class ResGarmentData {
  public:
    struct ResGarmentPatternProperty {
        explicit ResGarmentPatternProperty(unsigned int id) : patternId(id) {}
        unsigned int patternId;
        float edgeLength = -1.0f;
        float collisionThickness = -1.0f;
    };
    struct ResGarmentAvatarProperty {
        explicit ResGarmentAvatarProperty(unsigned int id) : avatarId(id) {}
        unsigned int avatarId;
        float skinOffset = -1.0f;
    };

    explicit ResGarmentData(const QString& name);
    virtual ~ResGarmentData();
    ResGarmentData(const ResGarmentData&) = delete;
    ResGarmentData& operator=(const ResGarmentData&) = delete;

    // Empty name, then ClearData.
    void Initialize();
    // Unset ranges, no entries, no icon; name and simulation properties stay.
    void ClearData();

    // The garment form (no avatar rows); false, with only name and icon written, when no
    // pattern entry names a pattern of the garment.
    bool SaveDataToPac(TSVariantMap& map);
    // The project form, with the avatar rows.
    bool SaveDataToProj(TSVariantMap& map);
    void SaveNameAndIcon(TSVariantMap& map) const;
    bool SavePatternProperty(TSVariantMap& map) const;
    void SaveAvatarProperty(TSVariantMap& map) const;
    void SaveSmp(TSVariantMap& map) const;
    // Stored positions name items of the given lists, in the order of the file being read;
    // a position outside its list makes no entry.
    void LoadDataFromPac(const TSVariantMap& map, const PatternList& patterns);
    void LoadDataFromProj(const TSVariantMap& map, const PatternList& patterns,
                          const std::vector<AvatarRoot*>& avatars);
    void LoadNameAndIcon(const TSVariantMap& map);
    void LoadPatternProperty(const TSVariantMap& map, const PatternList& patterns);
    void LoadAvatarProperty(const TSVariantMap& map, const std::vector<AvatarRoot*>& avatars);
    void LoadSmp(const TSVariantMap& map);

    // Whether the pattern is in the garment's pattern list, and its position there.
    static bool DoesPatternExist(Pattern* pattern, unsigned int& index);
    // Whether the avatar is a child of the avatar holder's root, and its position there.
    static bool DoesAvatarExist(AvatarRoot* avatar, unsigned int& index);

    // "Particle Distance", "Garment Add'l Thickness-Collision" (with pattern entries),
    // "Avatar Skin Offset" (with avatar entries) ranges, then "Simulation Quality".
    QString GetToolTip() const;
    const QString& GetName() const { return m_Name; }
    void SetName(const QString& name) { m_Name = name; }
    const QImage& GetIcon() const { return m_Icon; }

    // Entries made for the items of an older file: a pattern entry for a pattern's
    // identity, an avatar entry for an avatar's; any other identity is an internal error.
    void SetUIDForOldFIle(unsigned int id);
    // The first entry of that identity takes the value and widens its range; an identity
    // without entry gets one first (as SetUIDForOldFIle).
    void SetEdgeLength(unsigned int id, float edgeLength);
    void SetCollisionThickness(unsigned int id, float thickness);
    void SetSkinOffset(unsigned int id, float offset);
    // The preset's simulation properties take the values of the given set.
    void SetSmp(SimulationProperties& properties);

    const std::vector<ResGarmentPatternProperty>& GetPatternPropertyList() const
    {
        return m_PatternPropertyList;
    }
    const std::vector<ResGarmentAvatarProperty>& GetAvatarPropertyList() const
    {
        return m_AvatarPropertyList;
    }
    SimulationProperties& GetSimulationProperties() { return *m_pSimulationProperties; }
    float GetMinEdgeLength() const { return m_MinEdgeLength; }
    float GetMaxEdgeLength() const { return m_MaxEdgeLength; }
    float GetMinCollisionThickness() const { return m_MinCollisionThickness; }
    float GetMaxCollisionThickness() const { return m_MaxCollisionThickness; }
    float GetMinSkinOffset() const { return m_MinSkinOffset; }
    float GetMaxSkinOffset() const { return m_MaxSkinOffset; }

    // The element identity of an item, as the identity registry knows it.
    static unsigned int IdentityOf(const Element* element);

  private:
    ResGarmentPatternProperty& PatternEntry(unsigned int id);
    ResGarmentAvatarProperty& AvatarEntry(unsigned int id);

    std::vector<ResGarmentPatternProperty> m_PatternPropertyList;
    std::vector<ResGarmentAvatarProperty> m_AvatarPropertyList;
    std::unique_ptr<SimulationProperties> m_pSimulationProperties;
    float m_MinEdgeLength = -1.0f;
    float m_MaxEdgeLength = -1.0f;
    float m_MinCollisionThickness = -1.0f;
    float m_MaxCollisionThickness = -1.0f;
    float m_MinSkinOffset = -1.0f;
    float m_MaxSkinOffset = -1.0f;
    QString m_Name;
    QImage m_Icon;
};

} // namespace Tessaline
