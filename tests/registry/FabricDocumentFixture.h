#pragma once
// A registry with its default document (one colourway, one fabric) and a pattern editor
// under the root for the undo steps, plus helpers to make patterns and picture files.

#include "support/RegistryFixture.h"

#include "editor/PatternEditor.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/Fabric.h"
#include "material/FaceMaterial.h"
#include "pattern/Pattern.h"
#include "scene/UnReFunction.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <memory>

namespace QorTestSupport {

class FabricDocumentFixture : public RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        // The sandbox has no preset files; the notices about them are not under test.
        library->SetShowMessageBox(false);
        library->CreateDefaultLibrary();
        editor = std::make_unique<Tessaline::PatternEditor>();
        library->GetRoot().AddChild(editor.get());
    }

    void TearDown() override
    {
        // The undo records share fabrics and textures: they go before the registry.
        editor->Detach();
        editor.reset();
        RegistryFixture::TearDown();
    }

    // A 10 mm square pattern registered with the registry (which owns it), wearing the
    // fabric. Its outline gives it points and lines, which hold its selection.
    Tessaline::Pattern* AddPattern(const std::shared_ptr<Tessaline::Fabric>& fabric)
    {
        auto* pattern = new Tessaline::Pattern();
        pattern->Shape2D::Create({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true, false, false);
        pattern->SetFabric(fabric);
        library->AddPattern(pattern);
        return pattern;
    }

    std::shared_ptr<Tessaline::Fabric> NewFabric(const QString& name)
    {
        auto fabric = std::make_shared<Tessaline::Fabric>(QString(), false, false, false, false);
        fabric->SetName(name);
        return fabric;
    }

    // A PNG of the size and colour in the work folder.
    QString WritePicture(const QString& name, int width, int height, QColor colour = Qt::gray)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = WorkFolder() + name;
        image.save(path, "PNG");
        return path;
    }

    // The command at the top of the undo stack; null when there is none.
    Tessaline::UnReFunction* TopCommand() const
    {
        return editor->GetUnReFunction(editor->GetUnReStackSize() - 1);
    }

    static Tessaline::FaceMaterial* Front(const std::shared_ptr<Tessaline::Fabric>& fabric,
                                          unsigned int colourway)
    {
        return fabric->GetColorwayInfo(colourway)->GetMaterial2D()->GetFaceMaterial(
            Tessaline::MATERIAL_FACE_FRONT);
    }

    std::unique_ptr<Tessaline::PatternEditor> editor;
};

} // namespace QorTestSupport
