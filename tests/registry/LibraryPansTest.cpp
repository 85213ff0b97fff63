#include "avatar/Arrangement.h"
#include "avatar/Avatar.h"
#include "avatar/Pan.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "scene/LinkedPrimitive.h"
#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <zlib.h>

using Tessaline::Arrangement;
using Tessaline::Library;
using Tessaline::Pan;

namespace {

Pan* MakePan(const char* name, float radiusX, float translationX)
{
    auto* pan = new Pan;
    pan->SetName(QString::fromLatin1(name));
    pan->SetJointName0(QStringLiteral("Spine"));
    pan->SetJointName1(QStringLiteral("Neck"));
    pan->SetRadiusX(radiusX);
    pan->SetRadiusZ(radiusX * 0.5f);
    pan->SetHeight(420.0f);
    mat4 offset;
    offset[13] = 7.0f;
    pan->SetOffsetMatrix(offset);
    mat4 matrix;
    matrix[12] = translationX;
    pan->SetMatrix(matrix);
    return pan;
}

Arrangement* MakePoint(const char* name, const char* pan, unsigned int spiral)
{
    auto* point = new Arrangement;
    point->SetName(QString::fromLatin1(name));
    point->SetPanName(QString::fromLatin1(pan));
    point->SetType(Arrangement::FLAT);
    point->SetNormalizedPosition(0.25f, -0.125f);
    point->SetOffset(12.5f);
    point->SetAngle(90.0f);
    point->SetReverse(true, false);
    point->SetSpiralType(spiral);
    return point;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray U32(std::uint32_t value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

QByteArray F32(float value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

QByteArray Text(const char* text)
{
    return U32(std::uint32_t(std::strlen(text))) + QByteArray(text);
}

bool IsLive(unsigned int id)
{
    return Tessaline::UIDElement::GetInstance()->GetElement(id) != nullptr;
}

} // namespace

struct LibraryPansTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
        library->SetShowMessageBox(false);
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { Library::DestroyInstance(); }

    QString PathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Pans added by the test belong to the test's registry from a load on; a registry
    // destroyed before any load would not delete them.
    void AddOwnedPans(std::initializer_list<Pan*> pans)
    {
        for (Pan* pan : pans)
            library->GetPanList().push_back(pan);
        library->GetPanList().SetOwnsElements(true);
    }

    QTemporaryDir folder;
    Library* library = nullptr;
};

TEST_F(LibraryPansTest, PanListRoundTripsThroughItsContainerFile)
{
    AddOwnedPans({MakePan("Torso", 140.0f, 5.0f), MakePan("Arm_L", 45.0f, -300.0f)});
    const QString path = PathOf("avatar.pan");
    ASSERT_TRUE(library->SavePanList(path));
    EXPECT_EQ(library->GetCurrentPanFileInfo().filePath(), path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.left(16), QByteArray(" PAN        QOR "));
    std::uint32_t contentOffset = 0, contentSize = 0;
    std::memcpy(&contentOffset, bytes.constData() + 32, 4);
    std::memcpy(&contentSize, bytes.constData() + 36, 4);
    EXPECT_EQ(contentOffset + contentSize, std::uint32_t(bytes.size()));
    EXPECT_EQ(bytes.mid(int(contentOffset), 8), U32(3) + U32(2));

    library->InitCurrentPanFileInfo();
    ASSERT_TRUE(library->LoadPanList(path));
    auto& pans = library->GetPanList();
    ASSERT_EQ(pans.size(), 2u);
    EXPECT_EQ(pans[0]->GetName(), QStringLiteral("Torso"));
    EXPECT_EQ(pans[1]->GetName(), QStringLiteral("Arm_L"));
    EXPECT_EQ(pans[1]->GetJointName0(), QStringLiteral("Spine"));
    EXPECT_EQ(pans[1]->GetJointName1(), QStringLiteral("Neck"));
    EXPECT_FLOAT_EQ(pans[1]->GetRadiusX(), 45.0f);
    EXPECT_FLOAT_EQ(pans[1]->GetRadiusZ(), 22.5f);
    EXPECT_FLOAT_EQ(pans[1]->GetHeight(), 420.0f);
    EXPECT_FLOAT_EQ(pans[1]->GetMatrix()[12], -300.0f);
    EXPECT_FLOAT_EQ(pans[1]->GetOffsetMatrix()[13], 7.0f);
    EXPECT_GT(pans[1]->GetPerimeter(), 0.0f) << "the profile is rebuilt from the radii";
    EXPECT_EQ(library->GetCurrentPanFileInfo().filePath(), path);
}

TEST_F(LibraryPansTest, OlderTextPanFilesAreRead)
{
    const char* numbers = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 ";
    struct Case {
        const char* name;
        QByteArray text;
    };
    const Case cases[] = {
        {"v1.pan", QByteArray("Tesaline Pan File Format 1\n1\n\"Leg_R\" \"Hip\" \"Knee\" ") +
                       numbers + numbers + "0 600 60 55 1 0\n"},
        {"v2.pan", QByteArray("Tesaline Pan File Format 2|^^|1|^^|\"Leg_R\" \"Hip\" \"Knee\" ") +
                       numbers + numbers + "0 600 60 55 1|^^|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(PathOf(c.name), c.text);
        ASSERT_TRUE(library->LoadPanList(PathOf(c.name)));
        ASSERT_EQ(library->GetPanList().size(), 1u);
        const Pan* pan = library->GetPanList()[0];
        EXPECT_EQ(pan->GetName(), QStringLiteral("Leg_R"));
        EXPECT_EQ(pan->GetJointName1(), QStringLiteral("Knee"));
        EXPECT_FLOAT_EQ(pan->GetHeight(), 600.0f);
        EXPECT_FLOAT_EQ(pan->GetRadiusX(), 60.0f);
        EXPECT_FLOAT_EQ(pan->GetRadiusZ(), 55.0f);
    }
}

TEST_F(LibraryPansTest, RefusedOrBrokenPanFilesLeaveThePansAlone)
{
    Pan* kept = MakePan("Torso", 100.0f, 0.0f);
    AddOwnedPans({kept});
    WriteFile(PathOf("v4.pan"), "Tesaline Pan File Format 4|^^|0|^^|");
    EXPECT_FALSE(library->LoadPanList(PathOf("v4.pan")));
    // Two pans announced, one and a half written.
    const QByteArray record =
        Text("Arm_L") + Text("A") + Text("B") + QByteArray(32 * 4 + 4 + 4 * 4, '\0');
    WriteFile(PathOf("short.pan"), "Tesaline Pan File Format 3|^^|2|^^|" + record + record.left(9));
    EXPECT_FALSE(library->LoadPanList(PathOf("short.pan")));
    EXPECT_FALSE(library->LoadPanList(PathOf("missing.pan")));
    ASSERT_EQ(library->GetPanList().size(), 1u);
    EXPECT_EQ(library->GetPanList()[0], kept);
}

TEST_F(LibraryPansTest, ReplacedPansLiveUntilTheNextLoad)
{
    Pan* first = MakePan("Torso", 100.0f, 0.0f);
    const unsigned int firstID = first->m_ID;
    AddOwnedPans({first});
    const QString path = PathOf("one.pan");
    ASSERT_TRUE(library->SavePanList(path));
    ASSERT_TRUE(library->LoadPanList(path));
    EXPECT_TRUE(IsLive(firstID)) << "still reachable by whoever pointed at it";
    const unsigned int secondID = library->GetPanList()[0]->m_ID;
    ASSERT_TRUE(library->LoadPanList(path));
    EXPECT_FALSE(IsLive(firstID));
    EXPECT_TRUE(IsLive(secondID));
}

TEST_F(LibraryPansTest, SaveToAnUnwritablePlaceFailsAndLeavesNoFile)
{
    AddOwnedPans({MakePan("Torso", 100.0f, 0.0f)});
    const QString path = PathOf("no-such-folder/avatar.pan");
    EXPECT_FALSE(library->SavePanList(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(library->SaveArrangementList(path));
    EXPECT_EQ(library->GetCurrentPanFileInfo().filePath(), QStringLiteral("NULL"));
}

TEST_F(LibraryPansTest, LeftAndRightPansBecomeTwinsAndTheRightOneIsMirrored)
{
    Pan* right = MakePan("Arm_R", 40.0f, 0.0f);
    Pan* torso = MakePan("Torso", 100.0f, 0.0f);
    Pan* left = MakePan("arm_l", 40.0f, 0.0f);
    AddOwnedPans({right, torso, left});
    library->SetSymmetricArrangementPan();
    EXPECT_EQ(Tessaline::LinkedPrimitive::GetSymmetry(right, false), left);
    EXPECT_EQ(Tessaline::LinkedPrimitive::GetSymmetry(left, false), right);
    EXPECT_EQ(Tessaline::LinkedPrimitive::GetSymmetry(torso, false), nullptr);
    EXPECT_TRUE(right->IsMirrored());
    EXPECT_FALSE(left->IsMirrored());
    EXPECT_EQ(library->FindPan(QStringLiteral("ARM_L")), left);
    EXPECT_EQ(library->FindPan(QStringLiteral("Leg")), nullptr);
}

TEST_F(LibraryPansTest, ArrangementListRoundTripsAndPairsTwins)
{
    library->GetArrangementList().push_back(MakePoint("Chest_L", "Torso", 2));
    library->GetArrangementList().push_back(MakePoint("Chest_R", "Torso", 2));
    library->GetArrangementList().SetOwnsElements(true);
    const QString path = PathOf("points.arr");
    ASSERT_TRUE(library->SaveArrangementList(path));
    ASSERT_TRUE(library->LoadArrangementList(path));
    auto& points = library->GetArrangementList();
    ASSERT_EQ(points.size(), 2u);
    const Arrangement* point = points[1];
    EXPECT_EQ(point->GetName(), QStringLiteral("Chest_R"));
    EXPECT_EQ(point->GetPanName(), QStringLiteral("Torso"));
    EXPECT_EQ(point->GetType(), Arrangement::FLAT);
    EXPECT_FLOAT_EQ(point->GetNormalizedArcLength(), 0.25f);
    EXPECT_FLOAT_EQ(point->GetNormalizedHeight(), -0.125f);
    EXPECT_FLOAT_EQ(point->GetOffset(), 12.5f);
    EXPECT_FLOAT_EQ(point->GetAngle(), 90.0f);
    EXPECT_TRUE(point->IsUpDownReverse());
    EXPECT_FALSE(point->IsLeftRightReverse());
    EXPECT_EQ(point->GetSpiralType(), 2u);
    EXPECT_EQ(Tessaline::LinkedPrimitive::GetSymmetry(points[0], false), points[1]);
    EXPECT_EQ(library->GetCurrentArrangementFileInfo().filePath(), path);

    // Removing a point breaks its twin link; the removed point is the caller's.
    Arrangement* removed = points[0];
    library->DeleteArrangement({removed});
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(Tessaline::LinkedPrimitive::GetSymmetry(points[0], false), nullptr);
    EXPECT_EQ(Tessaline::LinkedPrimitive::GetSymmetry(removed, false), nullptr);
    delete removed;
}

TEST_F(LibraryPansTest, OlderArrangementFilesAndRefusals)
{
    // Binary without container, version 87: no spiral type.
    const QByteArray record = Text("Hip") + Text("Leg_L") + U32(1) + F32(0.5f) + F32(0.1f) +
                              F32(3.0f) + F32(45.0f) + QByteArray("\1\1", 2);
    WriteFile(PathOf("v87.arr"), U32(87) + U32(1) + record);
    ASSERT_TRUE(library->LoadArrangementList(PathOf("v87.arr")));
    ASSERT_EQ(library->GetArrangementList().size(), 1u);
    const Arrangement* point = library->GetArrangementList()[0];
    EXPECT_EQ(point->GetPanName(), QStringLiteral("Leg_L"));
    EXPECT_TRUE(point->IsLeftRightReverse());
    EXPECT_EQ(point->GetSpiralType(), 1u) << "left at its default";

    // Text records, version 40.
    WriteFile(PathOf("v40.arr"), U32(40) + U32(1) + "\"Knee\" \"Leg_R\" 0 0.5 0.25 2 10 1 0\n");
    ASSERT_TRUE(library->LoadArrangementList(PathOf("v40.arr")));
    EXPECT_EQ(library->GetArrangementList()[0]->GetName(), QStringLiteral("Knee"));
    EXPECT_TRUE(library->GetArrangementList()[0]->IsUpDownReverse());

    const Arrangement* kept = library->GetArrangementList()[0];
    WriteFile(PathOf("v1001.arr"), U32(1001) + U32(0));
    EXPECT_FALSE(library->LoadArrangementList(PathOf("v1001.arr")));
    WriteFile(PathOf("empty.arr"), QByteArray());
    EXPECT_FALSE(library->LoadArrangementList(PathOf("empty.arr")));
    ASSERT_EQ(library->GetArrangementList().size(), 1u);
    EXPECT_EQ(library->GetArrangementList()[0], kept);
}

TEST_F(LibraryPansTest, AddedItemsAreSelectedAloneAndCollected)
{
    Pan* first = MakePan("Torso", 100.0f, 0.0f);
    Pan* second = MakePan("Neck", 30.0f, 0.0f);
    library->AddPan(first);
    library->AddPan(second);
    library->GetPanList().SetOwnsElements(true);
    std::vector<Tessaline::Element*> selected;
    library->GetSelectedPanList(selected);
    EXPECT_EQ(selected, std::vector<Tessaline::Element*>{second});
    EXPECT_TRUE(library->GetAvatar()->IsShowArrangementVolume());
    library->DeletePan({second});
    EXPECT_EQ(library->GetPanList().size(), 1u);
    delete second;
}

TEST_F(LibraryPansTest, LoadedPansTakeTheVisibilityOfTheReplacedOnes)
{
    AddOwnedPans({MakePan("Torso", 100.0f, 0.0f)});
    const QString path = PathOf("one.pan");
    ASSERT_TRUE(library->SavePanList(path));
    library->GetAvatar()->ShowArrangementVolume(false);
    EXPECT_FALSE(library->GetPanList()[0]->IsVisible());
    ASSERT_TRUE(library->LoadPanList(path));
    EXPECT_FALSE(library->GetPanList()[0]->IsVisible());
    library->GetAvatar()->ShowArrangementVolume(true);
    ASSERT_TRUE(library->LoadPanList(path));
    EXPECT_TRUE(library->GetPanList()[0]->IsVisible());
}

TEST_F(LibraryPansTest, CompressedOlderPanFileIsInflatedPrivatelyAndCleanedUp)
{
    QTemporaryDir data;
    ScopedEnvironmentVariable dataHome("XDG_DATA_HOME", QFile::encodeName(data.path()));
    Library::DestroyInstance();
    library = Library::GetInstance();
    library->SetShowMessageBox(false);

    const QByteArray text =
        QByteArray("Tesaline Pan File Format 2|^^|1|^^|\"Torso\" \"A\" \"B\" ") +
        "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 " + "0 800 120 90 1|^^|";
    const QString path = PathOf("zipped.pan");
    gzFile out = gzopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(gzwrite(out, text.constData(), unsigned(text.size())), text.size());
    ASSERT_EQ(gzclose(out), Z_OK);

    ASSERT_TRUE(library->LoadPanList(path));
    ASSERT_EQ(library->GetPanList().size(), 1u);
    EXPECT_FLOAT_EQ(library->GetPanList()[0]->GetRadiusX(), 120.0f);
    // Nothing inflated is left, neither beside the file nor in the temporary folders.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("zipped.pan")});
    QDirIterator left(data.path(), {QStringLiteral("*.tmp")}, QDir::Files,
                      QDirIterator::Subdirectories);
    EXPECT_FALSE(left.hasNext()) << left.next().toStdString();
}
