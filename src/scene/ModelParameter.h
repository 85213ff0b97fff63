#pragma once
// How a 3D model file was imported: a uniform scale, whether it was chosen automatically,
// which source axis becomes each scene axis and which scene axes are mirrored. Objects
// loaded from a model file keep these values so the same import can be repeated when the
// document is opened again. The defaults describe an import without change.

class TSVariantMap;

namespace Tessaline {

class ModelParameter {
  public:
    ModelParameter();
    virtual ~ModelParameter();

    // Each accessor stores or returns one field as given; interpreting the axis indices
    // (0 x, 1 y, 2 z) is the importer's concern.
    virtual void SetScale(float scale);
    virtual float GetScale();
    virtual void SetAutoScale(bool autoScale);
    virtual bool GetAutoScale();
    virtual void SetToX(int axis);
    virtual int GetToX();
    virtual void SetToY(int axis);
    virtual int GetToY();
    virtual void SetToZ(int axis);
    virtual int GetToZ();
    virtual void SetInvertX(bool invert);
    virtual bool GetInvertX();
    virtual void SetInvertY(bool invert);
    virtual bool GetInvertY();
    virtual void SetInvertZ(bool invert);
    virtual bool GetInvertZ();

    // Adds the eight fields under their keys.
    virtual void Save(TSVariantMap& map);
    // Reads the eight keys; a missing key leaves its field unchanged. The version is not
    // consulted.
    virtual void Load(const TSVariantMap& map, unsigned int version);

  private:
    void Initialize();

    float m_fScale = 1.0f;
    bool m_bAutoScale = false;
    int m_iToX = 0;
    int m_iToY = 1;
    int m_iToZ = 2;
    bool m_bInvertX = false;
    bool m_bInvertY = false;
    bool m_bInvertZ = false;
};

} // namespace Tessaline
