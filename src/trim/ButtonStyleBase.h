#pragma once
// What button head styles and buttonhole styles have in common: a named style with a
// button type, its sizes, the files of its OBJ, thumbnail and hole images ("NULL" for no
// file), and whether it is a head style and one of the registry's default styles. It
// writes and reads the common record "mapButtonStyleBase" and the style files (.btn,
// .bth): a zip archive holding the style's data file (extension "bnd", a variant-map file)
// with the images it names.
//
// The fabric, the meshes and the rendering shape of a style are not part of it yet; a
// style therefore has no material and its meshes are empty.

#include "scene/Element.h"

#include <QtCore/QString>

#include <set>

class TSVariantMap;

namespace Tessaline {

class Material;

class ButtonStyleBase : public Element {
  public:
    // The text of the four file paths that stands for no file.
    static const QString kNoFile;

    explicit ButtonStyleBase(bool isHeadStyle);
    ButtonStyleBase(const QString& name, bool isHeadStyle, bool isDefault);
    ~ButtonStyleBase() override;

    // An empty name, sizes 0, button type 0, no default mark, the four paths "NULL".
    void Initialize();

    bool IsHeadStyle() const { return m_bIsHeadStyle; }
    bool IsDefaultStyle() const { return m_bIsDefaultStyle; }
    // Whether the registry's current style of the kind is this one.
    bool IsCurrentStyle() const;
    // Deleting a style only hides it from the list widget.
    void Hide() { HideOnListWidget(); }
    // Undoing a deletion shows the style again.
    void Show() { ShowOnListWidget(); }
    bool IsShow() { return IsShowOnListWidget(); }
    // Renews the list thumbnail; the thumbnail image comes with the style's rendering.
    void UpdateThumbnail() {}
    // The material of a face (0 front, 1 back, 2 side); none without a fabric.
    virtual Material* GetMaterial(int face) const;

    int GetButtonType() const { return m_ButtonType; }
    void SetButtonType(int type) { m_ButtonType = type; }
    float GetOBJWidth() const { return m_ObjWidth; }
    void SetOBJWidth(float width) { m_ObjWidth = width; }
    float GetWidth() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }
    float GetOBJThickness() const { return m_ObjThickness; }
    void SetOBJThickness(float thickness) { m_ObjThickness = thickness; }
    float GetThickness() const { return m_Thickness; }
    void SetThickness(float thickness) { m_Thickness = thickness; }
    float GetHeightOffset() const { return m_HeightOffset; }
    void SetHeightOffset(const float& offset) { m_HeightOffset = offset; }
    QString GetObjFilePath() const { return m_ObjFilePath; }
    void SetObjFilePath(const QString& path) { m_ObjFilePath = path; }
    QString GetThumbnailFilePath() const { return m_ThumbnailFilePath; }
    void SetThumbnailFilePath(const QString& path) { m_ThumbnailFilePath = path; }
    QString GetHoleImageFilePath() const { return m_HoleImageFilePath; }
    void SetHoleImageFilePath(const QString& path) { m_HoleImageFilePath = path; }

    // Same button type, OBJ width, height offset and width (a NaN is never equal), and the
    // same file names (without folder, letter case counting) of the four files.
    bool IsEqual(ButtonStyleBase* other) const;

    // The common record: "qsName", "enButtonType", "fObjWidth", "fPlanarSize",
    // "fObjThickness", "fThickness", "fHeightOffset" and the file names only of the four
    // files ("qsThumbnailName", "qsObjName", "qsButtonHoleImageName",
    // "qsButtonHoleMapName").
    void Save(TSVariantMap& map) override;
    // Reads the common record; the files are looked for in folder (ending with "/"). A
    // missing key leaves its value.
    void Load(const TSVariantMap& map, unsigned int version, const QString& folder);

    // The file last read into the style.
    QString GetPresetFilePath() const { return m_PresetFilePath; }

  protected:
    // The kind's record: "mapButtonStyleBase" (Save) and "bUseSameMaterial"; the existing
    // thumbnail file is added to files.
    void SaveStyleMap(TSVariantMap& map, std::set<QString>& files);
    void LoadStyleMap(const TSVariantMap& map, unsigned int version, const QString& folder);
    // Reads the style file at path into the style (remembered as the preset file); false
    // when it cannot be read or holds no "mapButtonStyleBase".
    bool LoadStyleFile(const QString& path, unsigned int kind, bool notifyHost,
                       unsigned int version);
    // Writes the style file with the style's record, OBJ, thumbnail and hole image.
    bool SaveStyleFile(const QString& path, QString& log);
    void SetDefaultStyle(bool isDefault) { m_bIsDefaultStyle = isDefault; }

    // Reads the style file: unpacks it, reads its data file as a variant map into map and
    // tells success; the extracted folder (ending with "/") is where its files are.
    // notifyHost brackets the reading with the main frame's file-I/O calls. An unpacking
    // failure is reported as "E12013".
    static bool ReadStyleFile(const QString& path, unsigned int kind, bool notifyHost,
                              TSVariantMap& map, QString& folder);
    // Writes map as the data file and packs it with the existing files of files into the
    // style file at path; failure texts are appended to log.
    static bool WriteStyleFile(const QString& path, const TSVariantMap& map,
                               std::set<QString>& files, QString& log);

  private:
    bool m_bIsHeadStyle;
    bool m_bIsDefaultStyle = false;
    int m_ButtonType = 0;
    QString m_ObjFilePath;
    QString m_ThumbnailFilePath;
    QString m_HoleImageFilePath;
    QString m_HoleMapFilePath;
    float m_HeightOffset = 0.0f;
    float m_ObjWidth = 0.0f;
    float m_ObjThickness = 0.0f;
    float m_Width = 0.0f;
    float m_Thickness = 0.0f;
    bool m_bUseSameMaterial = false;
    QString m_PresetFilePath;
};

} // namespace Tessaline
