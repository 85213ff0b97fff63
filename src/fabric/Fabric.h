#pragma once
// A fabric (ElementType::Fabric): the per-colourway face materials (front, back, side) that
// every pattern, print texture and button style wearing it shows, with the file it came
// from. The registry keeps the document's fabrics (Library's fabric library); shapes,
// lists and undo records share them through shared pointers.

#include "fabric/ColorwayInfoList.h"
#include "material/FaceMaterial.h"
#include "scene/Element.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <cstdio>

class TSVariantMap;

namespace Tessaline {

class Fabric : public Element, public ColorwayInfoList {
  public:
    // A fabric with default values, unnamed.
    Fabric();
    // With makeName the registry's default fabric name (or the next copy name of path's
    // base name with nameFromPath), otherwise the base name of path.
    Fabric(const QString& path, bool makeName, bool nameFromPath, bool printTextureFabric,
           bool flag);
    // The variant record; texture files are resolved against the folder of the document
    // file path.
    Fabric(const TSVariantMap& map, const QString& path, unsigned int version);
    ~Fabric() override;

    QString GetFabricName() const { return GetName(); }
    // Sets the name and renames the face materials of every colourway after it:
    // name + "_FRONT_", "_BACK_" or "_SIDE_" + the identity number.
    void SetFabricName(const QString& name);
    // SetFabricName, then the host refreshes the fabric's list entry, the print layout (in
    // print-layout mode) and its widgets; the host part needs the registry's main frame.
    void SetFabricNameByProperty(QString name);
    void SetFabricMaterialName();
    const QString& GetFilePath() const { return m_FilePath; }
    bool IsPrintTextureFabric() const { return m_bPrintTextureFabric; }
    const QString& GetPhysicalPropertyName() const { return m_PhysicalPropertyName; }

    // The face material of the current colourway, or of the given one.
    FaceMaterial* GetMaterial(const MaterialFaceType& face) override;
    FaceMaterial* GetMaterial(unsigned int colourway, const MaterialFaceType& face) const;

    // The list-widget flag: a shown fabric is present for the user.
    bool IsShow() { return IsShowOnListWidget(); }
    void Hide() { HideOnListWidget(); }
    // Whether the fabric is the registry's current fabric.
    bool IsCurrentStyle() const;
    bool IsUsingPatternSelected() const { return m_bUsingPatternSelected; }
    void SetUsingPatternSelected(bool using_) { m_bUsingPatternSelected = using_; }
    // Selects the fabric and makes it the registry's current fabric.
    void Select() override;

    // Redraws the list thumbnail: the front face's base colour texture, or its colour.
    void UpdateThumbnailImage() override;
    const QImage& GetThumbnailImage() const { return m_ThumbnailImage; }

    // The same object, or equal names, content, colourway entries and file path.
    bool operator==(Fabric& other);

    // Reads a fabric file (a variant record) into the fabric; false, reading nothing,
    // without the registry's main frame or when the file does not read. The physical
    // property then carries the file's base name.
    bool LoadFile(const QString& path, bool bracketFileIO, bool, bool);

    // The fabric's record: name, file path and the colourway entries.
    void Save(TSVariantMap& map) override;
    using Element::Load;
    // Reads the record that Save writes; texture files are looked for in folder.
    void Load(const TSVariantMap& map, const QString& folder, unsigned int version);

    static constexpr int kThumbnailSize = 64;

  private:
    void LoadRecord(const TSVariantMap& map, const QString& documentFolder);

    QString m_FilePath;
    QString m_PhysicalPropertyName;
    bool m_bPrintTextureFabric = false;
    bool m_bUsingPatternSelected = false;
    QImage m_ThumbnailImage;
};

} // namespace Tessaline
