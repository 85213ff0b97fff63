#pragma once
// A fabric (ElementType::Fabric): one cloth of the document. Its look in every colourway
// (the front, back and side face materials of its colourway entries), the physical
// property the cloth solver simulates it with, its roll size and the texts of the bill of
// materials. Fabrics live in shared pointers: the registry's fabric library and every
// fabric-bearing shape cut from the fabric hold one.
//
// Member groups and their sources:
//   construction, identity, faces, users, copy and update   Fabric.cpp
//   physics access, propagation and presets                 FabricPhysics.cpp
//   fabric file, fabric record and legacy records           FabricFile.cpp
//   roll, thumbnails, equality and small properties         FabricRoll.cpp
//   per-colourway faces                                     FabricColorways.cpp

#include "fabric/ColorwayInfoList.h"
#include "fabric/PatternPhysicalProperty.h"
#include "material/FaceMaterial.h"
#include "mathsim/vec2.h"
#include "scene/Element.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

class QPixmap;
class QXmlStreamWriter;
class TSVariantMap;

namespace Tessaline {

class Image;
class MtlLoader;
class Pattern;

class Fabric : public ColorwayInfoList,
               public PatternPhysicalProperty,
               public Element,
               public std::enable_shared_from_this<Fabric> {
  public:
    // Roll widths of the width list (index 0 is a custom width).
    static constexpr int kCustomRollWidthIndex = 0;
    static constexpr int kDefaultRollWidthIndex = 1;
    static constexpr float kDefaultWidth = 1117.6f;
    static constexpr float kDefaultHeight = 10000.0f;
    // Version of the fabric record in a fabric file.
    static constexpr unsigned int kFabricFileVersion = 100;
    // The first four bytes of a variant-map data file read above this; old binary data
    // files start with their version, at most this.
    static constexpr unsigned int kLastBinaryFabricVersion = 99;
    // Container kinds of the data file (.fab) and the fabric file (.zfab).
    static constexpr unsigned int kFabFileKind = 8;
    static constexpr unsigned int kZfabFileKind = 9;
    static constexpr int kThumbnailSize = 64;

    // Every constructor runs Initialize().
    Fabric();
    // Named name (SetFabricName).
    Fabric(const QString& name, bool buttonStyle);
    // With generateName a new unique fabric name of the registry (from text with
    // fromGivenName), otherwise the base name of text taken as a file path. A print
    // texture's fabric keeps the aspect ratio of its front texture.
    Fabric(const QString& text, bool generateName, bool fromGivenName, bool printTexture,
           bool buttonStyle);
    // A copy of source with its materials (Copy).
    Fabric(const std::shared_ptr<Fabric>& source, bool duplicateTextures);
    // Entry index of a read MTL library as the current colourway's front face, named after
    // it; a fabric with the default faces for an index the library does not hold.
    Fabric(MtlLoader* mtl, int index);
    // The legacy garment record.
    Fabric(FILE* stream, const QString& folder, unsigned int version);
    // The fabric record; texture files are looked for in folder.
    Fabric(const TSVariantMap& map, const QString& folder, unsigned int version);
    ~Fabric() override;
    Fabric(const Fabric&) = delete;

    // The element part and every member back to the values of a new fabric.
    void Initialize();
    // A shared pointer to this fabric; empty while no shared pointer holds it.
    std::shared_ptr<Fabric> GetPtr();

    // ---- identity and texts ----
    QString GetFabricName() const { return GetName(); }
    // Sets the name and renames the face materials of every colourway after it.
    void SetFabricName(const QString& name);
    // SetFabricName, then the host refreshes the fabric's list entry, the print layout (in
    // print-layout mode) and its widgets; the host part needs the registry's main frame.
    void SetFabricNameByProperty(QString name);
    // Front: name + "_FRONT_" + identity number; back and side the same while they exist.
    void SetFabricMaterialName();
    const QString& GetFabricTypeData() const { return m_FabricType; }
    const QString& GetFabricContentData() const { return m_FabricContent; }
    void SetFabricTypeByProperty(QString text) { m_FabricType = text; }
    void SetFabricContentByProperty(QString text) { m_FabricContent = text; }
    const QString& GetFilePath() const { return m_FilePath; }
    void SetFilePath(const QString& path) { m_FilePath = path; }
    FabricType GetFabricType() const { return m_enFabricType; }
    // Position in the registry's fabric library, 0xFFFFFFFF when absent.
    unsigned int GetIndex() const;
    // Whether the fabric is the registry's current fabric.
    bool IsCurrentStyle() const;
    bool IsPrintTextureFabric() const { return m_bPrintTextureFabric; }
    void SetIsPrintTextureFabric(bool print) { m_bPrintTextureFabric = print; }
    const vec2& GetTexCoordDistributePos() const { return m_TexCoordDistributePos; }
    void SetTexCoordDistributePos(const vec2& position) { m_TexCoordDistributePos = position; }
    bool IsZipperTeethFabric() const { return m_bZipperTeethFabric; }
    void SetZipperTeethFabric(bool teeth) { m_bZipperTeethFabric = teeth; }

    // ---- faces ----
    // The effective face material of the current colourway, or of the given one.
    FaceMaterial* GetMaterial(const MaterialFaceType& face) override;
    FaceMaterial* GetMaterial(unsigned int colourway, const MaterialFaceType& face) const;
    const FaceMaterial* GetConstMaterial(const MaterialFaceType& face) const;
    // True for the front; for the back and side whether the face has a material of its own.
    bool IsMaterialExist(const MaterialFaceType& face) const;
    bool IsBackMaterialExist() const { return m_bIsBackFaceMaterial; }
    bool IsSideMaterialExist() const { return m_bIsSideFaceMaterial; }
    // The front face's fixed-aspect-ratio flag of its textures.
    bool IsFixedAspectRatioOfFront() const { return m_bFixedAspectRatioOfFront; }
    void SetFixedAspectRatioOfFront(bool fixed) { m_bFixedAspectRatioOfFront = fixed; }
    // Stores the face material in the current colourway; a back or side face's own-material
    // flag follows whether one is given.
    void SetFaceMaterial(const MaterialFaceType& face, std::shared_ptr<FaceMaterial> material);
    // The base-colour texture size of the face in the current colourway.
    void SetTextureSize(const MaterialFaceType& face, const vec2& size);

    // ---- opacity (current colourway) ----
    float GetAlpha() const;
    // The front and every back or side that has a material of its own.
    void SetAlpha(float alpha);
    // Front, back, side: the effective material's opacity, 1 without material.
    void GetAlpha(std::vector<float>& alphas) const;
    // Exactly three values; value i goes to face i where that face's material exists.
    void SetAlpha(const std::vector<float>& alphas);
    int GetAlphaByProperty() const;
    void SetAlphaByProperty(int percent);

    // ---- list state ----
    void Select() override;
    bool IsShow() { return IsShowOnListWidget(); }
    void Hide() { HideOnListWidget(); }
    void Show() { ShowOnListWidget(); }
    void SetShowStatus(bool show) { SetShowStatusOnListWidget(show); }
    bool IsUsingPatternSelected() const { return m_bUsingPatternSelected; }
    void SetUsingPatternSelected(bool used) { m_bUsingPatternSelected = used; }
    bool GetUsingPatternTextureSnapping() const { return m_bUsingPatternTextureSnapping; }
    void SetUsingPatternTextureSnapping(bool used) { m_bUsingPatternTextureSnapping = used; }
    // Highlighted in the fabric list while a selected piece uses the fabric.
    bool isHighlighted() override { return m_bUsingPatternSelected; }

    // ---- users ----
    // The patterns of the pattern editor's garment that wear the fabric, in garment order.
    void GetUsingCurrentFabricToPattern(std::vector<Pattern*>& patterns) const;

    // ---- copy, reset, update ----
    void Copy(Fabric& source, bool duplicateTextures);
    void CopyWithoutMaterial(Fabric& source);
    // Flags, texts, the colourway entries (withMaterials), the physical property (which
    // reaches the patterns) and the file path; the name, roll and webcam state stay.
    void Copy(Fabric& source, bool duplicateTextures, const bool& withMaterials);
    // The faces, physics, texts and file path of a new fabric; the name stays.
    void Reset();
    void Clear();
    // Every pattern wearing the fabric shows its materials again (and with
    // resetTexturePlacement lays its textures out anew); the views are redrawn.
    void Update(bool resetTexturePlacement);
    void Update() override { Update(false); }

    // ---- physics (FabricPhysics.cpp) ----
    float GetDensity() const { return m_fDensity; }
    void SetDensity(float density);
    // Grams per square metre.
    float GetDensityForPropertyWindow() const;
    void SetDensityForPropertyWindow(float gramsPerSquareMetre);
    float GetThickness() const { return m_fThickness; }
    void SetThickness(float millimetres);
    // In the display unit.
    float GetThicknessForProperty() const;
    void SetThicknessForProperty(float thickness);
    float GetSuK() const { return m_fSuK; }
    float GetSvK() const { return m_fSvK; }
    float GetHK() const { return m_fHK; }
    float GetBuK() const { return m_fBuK; }
    float GetBvK() const { return m_fBvK; }
    float GetIDS() const { return m_fIDS; }
    float GetBuLR() const { return m_fBuLR; }
    float GetBvLR() const { return m_fBvLR; }
    float GetFriction() const { return m_fFriction; }
    float GetBucklingStiffnessU() const { return m_fBucklingStiffnessU; }
    float GetBucklingStiffnessV() const { return m_fBucklingStiffnessV; }
    void SetSuK(float value);
    void SetSvK(float value);
    void SetHK(float value);
    void SetBuK(float value);
    void SetBvK(float value);
    void SetIDS(float value);
    void SetBuLR(float value);
    void SetBvLR(float value);
    void SetFriction(float value);
    void SetBucklingStiffnessU(float value);
    void SetBucklingStiffnessV(float value);
    // The curves as " (ratio, multiple)" per point; "" for a linear curve.
    QString GetNonlinearSuKString() const;
    QString GetNonlinearSvKString() const;
    QString GetNonlinearHKString() const;
    PatternPhysicalProperty GetPatternPhysicalProperty() const { return *this; }
    // Takes the property (name included) and hands it to every piece cut from the fabric.
    void SetPatternPhysicalProperty(const PatternPhysicalProperty& property);
    // Every active pattern of the fabric hands its property to the solver again.
    void UpdatePhysicalProperty();
    // Patterns with an inner shape whose partial fabric is this fabric update theirs.
    void UpdatePropertyChangeToAllFabricShapePattern();
    // The patterns of the fabric take its legacy pressure value.
    void ResetPressure();
    // Scales bending, stretch, shear and density; nothing is propagated.
    void ShaveOff(float factor);
    static QStringList GetPSPNameList();
    static QStringList GetPartialPSPNameList();
    int GetPSPPreset() const;
    void SetPSPPreset(int index);
    int GetPartialPSPPreset() const;
    void SetPartialPSPPreset(int index);
    // The rigid fusible of a seam taping or a laid-over partial fabric.
    void SetSeamTapingProperty();

    // ---- fabric file and records (FabricFile.cpp) ----
    // Writes the fabric file (.zfab) at path; false, leaving a file there as it was, on any
    // failure.
    bool SaveFile(const QString& path);
    // Writes the fabric file at path with archive (a zip of the data file and its images)
    // as its content and the thumbnail, when given; false, leaving a file there as it was,
    // on any failure.
    static bool PackFabricFile(const QString& archive, const QString& path,
                               const QPixmap* thumbnail);
    // "uiFabricVersion", then Save.
    void SaveFAB(TSVariantMap& map);
    void Save(TSVariantMap& map) override;
    // Reads a .fab or .zfab file into the fabric; values the file does not carry stay.
    bool LoadFile(const QString& path, bool doFileIO, bool fabFlag, bool physicalOnly);
    void LoadFAB(const TSVariantMap& map, const QString& folder, const QString& fileName,
                 unsigned int version, bool tinySizeCheck, bool fabFlag);
    // The old binary data file behind its version number; false, after a message, for a
    // record that ends early or holds inconsistent counts.
    bool LoadFAB(FILE* stream, const QString& folder, const QString& fileName, unsigned int version,
                 bool tinySizeCheck, bool fabFlag);
    bool LoadPhysicalPropertyOnlyFromFAB(FILE* stream, const QString& folder,
                                         const QString& fileName, unsigned int version,
                                         bool tinySizeCheck, bool fabFlag);
    bool LoadPhysicalForFAB(FILE* stream, const QString& fileName, unsigned int version);
    bool SavePhysicalForFAB(FILE* stream) const;
    // The legacy garment record (after Initialize).
    bool Load(FILE* stream, const QString& folder, unsigned int version);
    bool LoadPhysical(FILE* stream, unsigned int version);
    using Element::Load;
    // Initialize, then the fabric record.
    void Load(const TSVariantMap& map, const QString& folder, unsigned int version);
    void SaveMetaData(QXmlStreamWriter& writer,
                      std::map<std::shared_ptr<Fabric>, QString>& elementNames,
                      std::vector<QString>& usedNames);

    // ---- roll and presentation (FabricRoll.cpp) ----
    // Stores the width; with deriveIndex the roll width index becomes the standard width
    // equal to it, or 0 (custom).
    void SetWidth(float millimetres, bool deriveIndex);
    void SetHeight(float millimetres) { m_fHeight = millimetres; }
    static QStringList GetRollWidthList();
    int GetRollWidthIndex() const { return m_RollWidthIndex; }
    void SetRollWidthIndex(int index) { m_RollWidthIndex = index; }
    // A standard index (1 to 6) also sets its width; then the property panel refreshes.
    void SetRollWidthIndexForUI(int index);
    float GetWidth() const { return m_fWidth; }
    float GetWidthMM() const { return m_fWidth; }
    float GetWidthCM() const { return m_fWidth / 10.0f; }
    float GetWidthIN() const { return m_fWidth / 25.4f; }
    void SetWidthMM(float millimetres);
    void SetWidthCM(float centimetres) { SetWidthMM(centimetres * 10.0f); }
    void SetWidthIN(float inches) { SetWidthMM(inches * 25.4f); }
    float GetHeight() const { return m_fHeight; }
    // The list thumbnail: the front face's base colour texture, or its colour.
    void UpdateThumbnailImage() override;
    const QImage& GetThumbnailImage() const { return m_ThumbnailImage; }
    // The list icon: the current colourway's front texture picture, or a plain fill of
    // the front colour and opacity.
    QPixmap MakeIconPixmap() const;
    // Same object, or equal texts, colourway entries, physical values and file path; the
    // name is not compared.
    bool operator==(Fabric& other);
    bool operator!=(Fabric& other) { return !(*this == other); }
    Fabric& operator=(Fabric& other);

    // ---- per-colourway faces (FabricColorways.cpp) ----
    // (block kept for the colourway face members)
    // ---- end of per-colourway faces ----

  private:
    void PropagateToPatterns(void (*apply)(Pattern&, const Fabric&));

    bool m_bWebcamActive = false;
    Image* m_pImageBeforeWebcam = nullptr;
    Texture* m_pNormalMapBeforeWebcam = nullptr;
    QString m_FilePath;
    bool m_bUsingPatternSelected = false;
    bool m_bUsingPatternTextureSnapping = false;
    bool m_bPrintTextureFabric = false;
    bool m_bIsBackFaceMaterial = false;
    bool m_bIsSideFaceMaterial = false;
    bool m_bFixedAspectRatioOfFront = false;
    float m_fWidth = kDefaultWidth;
    float m_fHeight = kDefaultHeight;
    int m_RollWidthIndex = kDefaultRollWidthIndex;
    QString m_FabricType;
    QString m_FabricContent;
    vec2 m_TexCoordDistributePos{0.0f, 0.0f};
    bool m_bZipperTeethFabric = false;
    QImage m_ThumbnailImage;
};

} // namespace Tessaline
