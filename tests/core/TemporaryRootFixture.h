#pragma once
// A test world for the per-process folders: the application-data folder (and with it the
// default temporary root) inside a temporary folder, a product with a known process id, a
// fresh registry with message boxes off, and the real process table.

#include "core/system/ProductInfo.h"
#include "core/system/RunningProcesses.h"
#include "registry/Library.h"
#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

struct TemporaryRootTest : ::testing::Test {
    static constexpr unsigned int kFakePID = 4242;

    void SetUp() override
    {
        ASSERT_TRUE(m_World.isValid());
        SetProductPID(kFakePID);
        Tessaline::Library::DestroyInstance();
        Tessaline::Library::GetInstance()->SetShowMessageBox(false);
        Tessaline::SetProcessTableRootPath(QString());
    }

    void TearDown() override
    {
        Tessaline::SetProcessTableRootPath(QString());
        Tessaline::Library::DestroyInstance();
        ProductInfo::DestroyInstance();
    }

    static void SetProductPID(unsigned int pid)
    {
        ProductInfo::GetInstance()->setInfo(7, 5, 1, 2, 7, QStringLiteral("QorTempTest"), pid);
    }

    // A path inside the test world.
    QString WorldPath(const QString& name) const { return m_World.filePath(name); }

    static bool MakeFolder(const QString& path) { return QDir().mkpath(path); }
    static bool MakeFile(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    }
    static bool Exists(const QString& path) { return QFileInfo::exists(path); }

    QTemporaryDir m_World;
    ScopedEnvironmentVariable m_DataHome{"XDG_DATA_HOME",
                                         QFile::encodeName(m_World.filePath("data"))};
};
