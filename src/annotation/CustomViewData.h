#pragma once
// A saved view: one placement of the 3D window's camera under a name, with a small
// picture of the view. The registry keeps the document's saved views; the host writes
// them into project files (SaveDataToProj, every key) and garment files (SaveDataToPac,
// name and icon only), and both readers read every key that is present.
//
// Taking the view from the 3D camera and putting it back (SaveCurrentState, LoadState)
// needs the host's 3D view, which the library cannot reach yet; they are not here.

#include "mathsim/mat4.h"
#include "scenegraph/Camera.h"

#include <QtCore/QString>
#include <QtGui/QImage>

class TSVariantMap;

namespace Tessaline {

class CustomViewData {
  public:
    // The camera members start at those of a default camera.
    explicit CustomViewData(const QString& name);
    virtual ~CustomViewData();

    // Empty name, null icon.
    void Initialize();
    // The icon becomes a null image.
    void ClearData();

    bool SaveDataToPac(TSVariantMap& map) const;
    bool SaveDataToProj(TSVariantMap& map) const;
    bool LoadDataFromPac(const TSVariantMap& map);
    bool LoadDataFromProj(const TSVariantMap& map);

    // "qsName" and "iconData" (the icon as PNG).
    void SaveNameAndIcon(TSVariantMap& map) const;
    // Field of view, matrix, resolution gate, film offsets, projection, extents, planes.
    void SaveCameraProperty(TSVariantMap& map) const;
    // Missing keys, and an empty icon array, leave the members unchanged.
    void LoadNameAndIcon(const TSVariantMap& map);
    // Missing keys leave the members unchanged; so does a projection mode that is not an
    // integer or names no projection.
    void LoadCameraProperty(const TSVariantMap& map);

    const QString& GetName() const { return m_Name; }
    void SetName(const QString& name) { m_Name = name; }
    const QImage& GetIcon() const { return m_Icon; }
    void SetIcon(const QImage& icon) { m_Icon = icon; }
    QString GetToolTip() const { return QString(); }

    float GetFov() const { return m_Fov; }
    void SetFov(float fov) { m_Fov = fov; }
    const mat4& GetTransformMatrix() const { return m_TransformMatrix; }
    void SetTransformMatrix(const mat4& matrix) { m_TransformMatrix = matrix; }
    bool IsShowResolutionGate() const { return m_bShowResolutionGate; }
    void SetShowResolutionGate(bool show) { m_bShowResolutionGate = show; }
    // Stored as fractions (the camera's percentage times 0.01).
    float GetXFilmOffset() const { return m_XFilmOffset; }
    float GetYFilmOffset() const { return m_YFilmOffset; }
    void SetFilmOffset(float x, float y)
    {
        m_XFilmOffset = x;
        m_YFilmOffset = y;
    }
    CameraProjectionMode GetProjectionMode() const { return m_ProjectionMode; }
    void SetProjectionMode(CameraProjectionMode mode) { m_ProjectionMode = mode; }
    float GetMaxX() const { return m_MaxX; }
    float GetMaxY() const { return m_MaxY; }
    void SetOrthographicExtents(float maxX, float maxY)
    {
        m_MaxX = maxX;
        m_MaxY = maxY;
    }
    float GetNear() const { return m_Near; }
    float GetFar() const { return m_Far; }
    void SetPlanes(float nearPlane, float farPlane)
    {
        m_Near = nearPlane;
        m_Far = farPlane;
    }

  private:
    float m_Fov = 15.0f;
    mat4 m_TransformMatrix;
    bool m_bShowResolutionGate = false;
    float m_XFilmOffset = 0.0f;
    float m_YFilmOffset = 0.0f;
    CameraProjectionMode m_ProjectionMode = CAMERA_PERSPECTIVE;
    float m_MaxX = 0.0f;
    float m_MaxY = 0.0f;
    float m_Near = 100.0f;
    float m_Far = 100000.0f;
    QString m_Name;
    QImage m_Icon;
};

} // namespace Tessaline
