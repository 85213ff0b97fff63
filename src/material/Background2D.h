#pragma once
// A reference picture (sketch, photo, scanned pattern) laid under the pattern pieces of the
// 2D pattern window. It is placed by its centre, scale, rotation and opacity, keeps its four
// corners in window coordinates for the background tool to pick, owns one picture and draws
// it through the picture's texture. Stored in the project as a variant-map record.

#include "mathsim/vec2.h"

#include <QtCore/QString>

#include <memory>

class TSVariantMap;

namespace Tessaline {

class Image;

class Background2D {
  public:
    // The defaults: no picture, scale 1, alpha 0.5, everything else zero or off.
    Background2D();
    // The defaults with the file path, then CreateImage.
    explicit Background2D(const QString& path);
    ~Background2D();

    Background2D(const Background2D&) = delete;
    Background2D& operator=(const Background2D&) = delete;

    // Reads the picture at the file path (nothing for an empty path) and makes its texture
    // at once (needs a current OpenGL context); a picture that cannot be read leaves the
    // background without one. Width and height follow the picture; the corners do not.
    void CreateImage();
    // Deletes the picture.
    void Clear();
    // A picture exists and is valid.
    bool IsValidImage() const;
    const Image* GetImage() const { return m_pImage.get(); }
    float GetWidth() const { return m_Width; }
    float GetHeight() const { return m_Height; }

    // The setters store the value and recompute the corners.
    void SetScale(float scale);
    // Degrees, counter-clockwise about the centre.
    void SetAngle(float degrees);
    void SetAlpha(float alpha);
    void SetCenter(const vec2& centre);
    float GetScale() const { return m_Scale; }
    float GetAngle() const { return m_Angle; }
    float GetAlpha() const { return m_Alpha; }
    const vec2& GetCenter() const { return m_Center; }

    // Edit mode shows the outline.
    void SetEnabledEdit(bool enabled) { m_bEditEnabled = enabled; }
    bool IsEnabledEdit() const { return m_bEditEnabled; }
    void Select() { m_bSelected = true; }
    void Unselect() { m_bSelected = false; }
    bool IsSelected() const { return m_bSelected; }

    // The corners in window coordinates, as last computed by UpdateBounding.
    const vec2& GetLeftBottomPosition() const { return m_LeftBottom; }
    const vec2& GetLeftTopPosition() const { return m_LeftTop; }
    const vec2& GetRightBottomPosition() const { return m_RightBottom; }
    const vec2& GetRightTopPosition() const { return m_RightTop; }

    // Setting the path does not read the picture again.
    void SetFilePath(const QString& path) { m_FilePath = path; }
    const QString& GetFilePath() const { return m_FilePath; }

    // Recomputes the corners from the picture size, scale, angle and centre; nothing
    // without a picture.
    void UpdateBounding();

    // Draws the picture as a textured quad with the background's opacity, and its outline
    // in edit mode; nothing without a picture. The caller has set the pattern-coordinate
    // matrices; the OpenGL state is left as found.
    void Render() const;

    // Adds "Scale", "CenterPosition", "Angle", "Alpha" and "FilePath" (local 8-bit bytes).
    void Save(TSVariantMap& map) const;
    // Reads the record; a missing key keeps its field. A non-empty path reads the picture
    // and recomputes the corners.
    void Load(const TSVariantMap& map);

  private:
    void Initialize();

    std::unique_ptr<Image> m_pImage;
    float m_Width = 0.f;
    float m_Height = 0.f;
    float m_Scale = 1.f;
    vec2 m_Center;
    float m_Angle = 0.f;
    float m_Alpha = 0.5f;
    vec2 m_LeftBottom;
    vec2 m_RightBottom;
    vec2 m_LeftTop;
    vec2 m_RightTop;
    bool m_bSelected = false;
    bool m_bEditEnabled = false;
    QString m_FilePath;
};

} // namespace Tessaline
