#include "registry/FabricDocumentFixture.h"

#include "fabric/FabricPresetCatalogue.h"

#include "core/files/PresetPath.h"
#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "fileformat/TSFile.h"
#include "material/Texture.h"
#include "support/RepositoryRoot.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <cstdlib>
#include <memory>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Fabric;
using Tessaline::FabricLibrary;
using Tessaline::MATERIAL_FACE_FRONT;

namespace {

constexpr char kShippedFolder[] = "resources/Assets/Materials/Fabric/";

QString PresetFileName(const FabricPresets::Preset& preset)
{
    return QString::fromLatin1(preset.fileName) + QStringLiteral(".zfab");
}

} // namespace

class FabricPresetsFixture : public FabricDocumentFixture {
  protected:
    // Writes the preset with the fabric file writer into folder; its texture is drawn into
    // a staging folder of the test first.
    bool WritePreset(const FabricPresets::Preset& preset, const QString& folder)
    {
        const QString staging = WorkFolder() + "staging/";
        QDir().mkpath(staging);
        const QString texture = staging + preset.fileName + QStringLiteral("_Weave.png");
        if (!FabricPresets::DrawTexture(preset).save(texture, "PNG"))
            return false;
        auto fabric = NewFabric(preset.fileName);
        fabric->SetFabricName(preset.fileName);
        fabric->SetFabricTypeByProperty(preset.classification);
        fabric->SetFabricContentByProperty(preset.content);
        fabric->SetWidth(preset.widthMillimetres, true);
        Tessaline::PatternPhysicalProperty physics;
        static_cast<PhysicalProperty&>(physics) = FabricPresets::PhysicsOf(preset);
        physics.SetPhysicalPropertyName(preset.fileName);
        fabric->SetPatternPhysicalProperty(physics);
        FabricLibrary one;
        one.push_back(fabric);
        if (!library->LoadFabricListTexture(texture, one, MATERIAL_FACE_FRONT))
            return false;
        Front(fabric, 0)->Material::SetTextureSize(
            vec2(preset.repeatMillimetres, preset.repeatMillimetres));
        return fabric->SaveFile(folder + PresetFileName(preset));
    }

    // The checks every written or shipped preset passes.
    void ExpectPreset(const Fabric& fabric, const FabricPresets::Preset& preset)
    {
        SCOPED_TRACE(preset.fileName);
        EXPECT_TRUE(fabric.GetPhysicalProperty() == FabricPresets::PhysicsOf(preset));
        EXPECT_EQ(fabric.GetPhysicalPropertyName(), QString(preset.fileName));
        EXPECT_EQ(fabric.GetFabricName(), QString(preset.fileName));
        EXPECT_EQ(fabric.GetFabricContentData(), QString(preset.content));
        EXPECT_FLOAT_EQ(fabric.GetWidth(), preset.widthMillimetres);
        const Tessaline::Texture* texture = fabric.GetTexture(MATERIAL_FACE_FRONT);
        ASSERT_NE(texture, nullptr);
        const QImage shipped(texture->GetRealImageFilePath());
        const QImage drawn = FabricPresets::DrawTexture(preset);
        ASSERT_EQ(shipped.size(), drawn.size());
        for (const QPoint at : {QPoint(0, 0), QPoint(37, 91), QPoint(255, 255)})
            EXPECT_EQ(shipped.pixel(at), drawn.pixel(at));
        EXPECT_FLOAT_EQ(fabric.GetFaceMaterial(MATERIAL_FACE_FRONT)->Material::GetTextureSize().x,
                        preset.repeatMillimetres);
    }
};

TEST_F(FabricPresetsFixture, WrittenPresetsReadBackWithTheirValues)
{
    // With QOR_WRITE_FABRIC_PRESETS set, the presets are also written into that folder.
    const char* target = std::getenv("QOR_WRITE_FABRIC_PRESETS");
    const QString folder = WorkFolder() + "presets/";
    QDir().mkpath(folder);
    for (const FabricPresets::Preset& preset : FabricPresets::kPresets) {
        ASSERT_TRUE(WritePreset(preset, folder)) << preset.fileName;
        if (target) {
            ASSERT_TRUE(WritePreset(preset, QDir(target).absolutePath() + "/"));
        }
        auto read = NewFabric("Read");
        ASSERT_TRUE(read->LoadFile(folder + PresetFileName(preset), false, false, false));
        ExpectPreset(*read, preset);
    }
    // Stiffer cloths are stiffer in the record: denim above poplin above silk.
    const PhysicalProperty poplin = FabricPresets::PhysicsOf(FabricPresets::kPresets[0]);
    const PhysicalProperty denim = FabricPresets::PhysicsOf(FabricPresets::kPresets[1]);
    const PhysicalProperty silk = FabricPresets::PhysicsOf(FabricPresets::kPresets[2]);
    EXPECT_GT(denim.m_fBvK, poplin.m_fBvK);
    EXPECT_GT(poplin.m_fBvK, silk.m_fBvK);
    EXPECT_GT(denim.m_fDensity, poplin.m_fDensity);
}

TEST_F(FabricPresetsFixture, ShippedPresetsOpenListAndApplyTheirPhysics)
{
    const QString root = QorTestSupport::FindRepositoryRoot();
    ASSERT_FALSE(root.isEmpty());
    QStringList paths;
    for (const FabricPresets::Preset& preset : FabricPresets::kPresets)
        paths.append(root + kShippedFolder + PresetFileName(preset));

    FabricLibrary made;
    FabricLibrary::AddElementListFromFileImplement(paths, made);
    ASSERT_EQ(made.size(), std::size(FabricPresets::kPresets));
    for (std::size_t i = 0; i < made.size(); ++i) {
        ExpectPreset(*made[i], FabricPresets::kPresets[i]);
        Tessaline::TSFile container(paths[int(i)], Tessaline::TSFILE_USING_QFILE,
                                    Fabric::kFabFileKind, "r");
        QPixmap thumbnail;
        EXPECT_TRUE(container.GetThumnailImage(&thumbnail)) << paths[int(i)].toStdString();
        EXPECT_FALSE(thumbnail.isNull());
    }

    // In the fabric preset folder they are the physics presets a fabric can take.
    const QString presetFolder =
        Tessaline::GetPropertyEditorPresetPath(Tessaline::PATH_PRESET_FABRIC);
    ASSERT_TRUE(QDir().mkpath(presetFolder));
    for (const QString& path : paths)
        ASSERT_TRUE(QFile::copy(path, presetFolder + "/" + QFileInfo(path).fileName()));
    library->UpdatePSPList();
    const QStringList names = Fabric::GetPSPNameList();
    for (const FabricPresets::Preset& preset : FabricPresets::kPresets)
        EXPECT_TRUE(names.contains(preset.fileName)) << preset.fileName;
    auto fabric = NewFabric("Wearer");
    const int denim = int(names.indexOf("Denim_Twill"));
    fabric->SetPSPPreset(denim);
    EXPECT_EQ(fabric->GetPSPPreset(), denim);
    EXPECT_TRUE(fabric->GetPhysicalProperty() ==
                FabricPresets::PhysicsOf(FabricPresets::kPresets[1]));
    // An index out of range takes the first preset.
    fabric->SetPSPPreset(-3);
    EXPECT_EQ(fabric->GetPhysicalPropertyName(), names.first());
    fabric->SetPSPPreset(1000);
    EXPECT_EQ(fabric->GetPhysicalPropertyName(), names.first());
}
