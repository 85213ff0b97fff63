#include "core/system/CommonUtility.h"
#include "registry/Library.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

using Tessaline::Library;
using Tessaline::TSUnit;

struct LibraryUnitsTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
    }
    void TearDown() override { Library::DestroyInstance(); }

    Library* library = nullptr;
};

TEST_F(LibraryUnitsTest, MillimetreIsTheInitialUnitAndConvertsNothing)
{
    EXPECT_EQ(library->GetCurrentUnit(), Tessaline::UNIT_MILLIMETER);
    EXPECT_FLOAT_EQ(library->ToDisplayUnit(123.4f), 123.4f);
    EXPECT_FLOAT_EQ(library->ToSystemUnit(123.4f), 123.4f);
    EXPECT_FALSE(library->IsUsingLigneSize());
}

TEST_F(LibraryUnitsTest, EachDisplayUnitHasItsSymbolDecimalsAndStep)
{
    struct Case {
        TSUnit unit;
        const char* symbol;
        int decimals;
        float step;
        float millimetresPerUnit;
    };
    const Case cases[] = {
        {Tessaline::UNIT_INCH, "in", 3, 0.001f, 25.4f},
        {Tessaline::UNIT_CENTIMETER, "cm", 2, 0.01f, 10.0f},
        {Tessaline::UNIT_MILLIMETER, "mm", 1, 0.1f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        library->SetCurrentUnit(c.unit);
        EXPECT_EQ(library->GetCurrentUnitString(), QString::fromLatin1(c.symbol));
        EXPECT_EQ(library->GetCurrentButtonUnitString(), QString::fromLatin1(c.symbol));
        EXPECT_EQ(library->GetDecimalForUnit(), c.decimals);
        EXPECT_FLOAT_EQ(library->GetMinimumForUnit(), c.step);
        EXPECT_FLOAT_EQ(library->ToDisplayUnit(c.millimetresPerUnit * 3.0f), 3.0f);
        EXPECT_FLOAT_EQ(library->ToSystemUnit(2.0f), c.millimetresPerUnit * 2.0f);
    }
}

TEST_F(LibraryUnitsTest, GivenUnitIgnoresTheCurrentOne)
{
    library->SetCurrentUnit(Tessaline::UNIT_INCH);
    EXPECT_FLOAT_EQ(library->ToDisplayUnit(25.4f), 1.0f);
    EXPECT_FLOAT_EQ(library->ToDisplayUnit(100.0f, Tessaline::UNIT_CENTIMETER), 10.0f);
}

TEST_F(LibraryUnitsTest, LigneSwitchChangesOnlyTheButtonSymbol)
{
    library->SetCurrentUnit(Tessaline::UNIT_CENTIMETER);
    library->SetUseLigneSize(true);
    EXPECT_TRUE(library->IsUsingLigneSize());
    EXPECT_EQ(library->GetCurrentButtonUnitString(), QStringLiteral("L"));
    EXPECT_EQ(library->GetCurrentUnitString(), QStringLiteral("cm"));
}

struct LibraryUnitsReportTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    }
    void TearDown() override { QorTestSupport::ResetReportState(); }
};

TEST_F(LibraryUnitsReportTest, NonDisplayUnitHasNoSymbolAndFailsTheStepQueries)
{
    Library* library = Library::GetInstance();
    library->SetCurrentUnit(Tessaline::UNIT_FOOT);
    EXPECT_TRUE(library->GetCurrentUnitString().isEmpty());
    EXPECT_THROW(library->GetDecimalForUnit(), std::exception);
    EXPECT_THROW(library->GetMinimumForUnit(), std::exception);
    EXPECT_EQ(QorTestSupport::BugReportFiles().size(), 2);
}
