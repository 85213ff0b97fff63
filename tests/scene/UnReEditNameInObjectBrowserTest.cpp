#include "UndoTestSupport.h"

#include "fabric/Fabric.h"
#include "material/FaceMaterial.h"
#include "scene/Element.h"
#include "scene/UnReEditNameInObjectBrowser.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"

#include <gtest/gtest.h>

#include <memory>

using Tessaline::Element;
using Tessaline::UnReEditNameInObjectBrowser;

// An element whose SetNameByProperty is seen, as a style's or a pattern's would be.
struct RenamedItem : Element {
    explicit RenamedItem(Tessaline::ElementType type = Tessaline::ElementType::PlainElement)
    {
        SetElementType(type);
    }
    void SetNameByProperty(QString name) override
    {
        ++setterCalls;
        SetName(name);
    }
    int setterCalls = 0;
};

struct UnReEditNameInObjectBrowserTest : UndoTest::UndoFixture {
    UndoTest::CountingEditor editor;
};

TEST_F(UnReEditNameInObjectBrowserTest, UndoAppliesTheOldNameAndRedoTheNewOne)
{
    UseMainFrame();
    RenamedItem item;
    item.SetName(QStringLiteral("Sleeve_L"));
    UnReEditNameInObjectBrowser command(&editor, &item, QStringLiteral("Sleeve"),
                                        QStringLiteral("Sleeve_L"));
    EXPECT_EQ(command.m_Name, QStringLiteral("Edit Name"));
    EXPECT_EQ(command.UpdateModifMode(), 0);

    command.Undo(&editor);
    EXPECT_EQ(item.GetName(), QStringLiteral("Sleeve"));
    command.Redo(&editor);
    EXPECT_EQ(item.GetName(), QStringLiteral("Sleeve_L"));
    EXPECT_EQ(item.setterCalls, 2);
    EXPECT_EQ(mainFrame.calls,
              (QStringList{"RenewScenegraph(Sleeve)", "RenewScenegraph(Sleeve_L)"}));
}

TEST_F(UnReEditNameInObjectBrowserTest, EachKindOfStyleRenewsItsOwnList)
{
    UseMainFrame();
    Tessaline::TopStitchStyleProperty topStitch;
    Tessaline::PuckeringProperty puckering;
    RenamedItem buttonHead(Tessaline::ElementType::ButtonHeadStyle);
    RenamedItem buttonHole(Tessaline::ElementType::ButtonHoleStyle);
    const struct {
        Element* element;
        const char* renewal;
    } cases[] = {
        {&topStitch, "RenewTopStitchStyles"},
        {&puckering, "RenewPuckeringStyles"},
        {&buttonHead, "RenewButtonHeadStyles"},
        {&buttonHole, "RenewButtonHeadStyles"},
    };
    for (const auto& testCase : cases) {
        mainFrame.calls.clear();
        UnReEditNameInObjectBrowser command(&editor, testCase.element, QStringLiteral("Old"),
                                            QStringLiteral("New"));
        command.Undo(&editor);
        EXPECT_EQ(testCase.element->GetName(), QStringLiteral("Old"));
        EXPECT_EQ(mainFrame.calls, QStringList{testCase.renewal});
    }
}

TEST_F(UnReEditNameInObjectBrowserTest, NothingHappensWithoutEditorOrTarget)
{
    UseMainFrame();
    auto item = std::make_unique<RenamedItem>();
    item->SetName(QStringLiteral("Front"));
    UnReEditNameInObjectBrowser command(&editor, item.get(), QStringLiteral("Old"),
                                        QStringLiteral("Front"));
    command.Undo(nullptr);
    EXPECT_EQ(item->GetName(), QStringLiteral("Front"));

    item.reset();
    command.Undo(&editor);
    command.Redo(&editor);

    UnReEditNameInObjectBrowser noFabric(&editor, std::shared_ptr<Tessaline::Fabric>(),
                                         QStringLiteral("Old"), QStringLiteral("New"));
    noFabric.Undo(&editor);
    EXPECT_TRUE(mainFrame.calls.isEmpty());
}

TEST_F(UnReEditNameInObjectBrowserTest, FabricIsRenamedWithItsFaceMaterials)
{
    UseMainFrame();
    auto fabric = std::make_shared<Tessaline::Fabric>();
    fabric->SetName(QStringLiteral("Denim"));
    ASSERT_GT(fabric->GetColorwayInfoListSize(), 0u);
    UnReEditNameInObjectBrowser command(&editor, fabric, QStringLiteral("Denim"),
                                        QStringLiteral("Twill"));
    command.Redo(&editor);
    EXPECT_EQ(fabric->GetFabricName(), QStringLiteral("Twill"));
    const QString suffix = QStringLiteral("_%1").arg(fabric->m_ID);
    EXPECT_EQ(fabric->GetMaterial(0, Tessaline::MATERIAL_FACE_FRONT)->GetName(),
              QStringLiteral("Twill_FRONT") + suffix);
    command.Undo(&editor);
    EXPECT_EQ(fabric->GetFabricName(), QStringLiteral("Denim"));
    EXPECT_EQ(fabric->GetMaterial(0, Tessaline::MATERIAL_FACE_FRONT)->GetName(),
              QStringLiteral("Denim_FRONT") + suffix);
}
