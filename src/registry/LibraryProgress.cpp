// The registry's autosave and the removal of asset working folders left behind by
// processes that no longer run.

#include "core/files/AssetsFolder.h"
#include "core/files/AutoSaveFiles.h"
#include "core/files/FolderOperations.h"
#include "core/files/PathText.h"
#include "core/system/ProductInfo.h"
#include "core/system/RunningProcesses.h"
#include "gui/MainFrameBase.h"
#include "gui/TSProgressBar.h"
#include "gui/TSProgressManager.h"
#include "online/FileUpload.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>
#include <QtGui/QOpenGLContext>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace Tessaline {

namespace {

constexpr double kMinimumMinutes = 0.5;
constexpr double kMaximumMinutes = 60.0;
constexpr double kMillisecondsPerMinute = 60000.0;
constexpr char kGarmentFile[] = "autosave.zpac";
constexpr char kProjectFile[] = "autosave.ZPrj";

} // namespace

void Library::CreateProgressManager(QWidget* parent)
{
    m_pProgressManager = std::make_unique<TSProgressManager>(parent);
}

void Library::CreateProgressBar()
{
    if (m_pProgressManager)
        m_pProgressManager->CreateProgressBar(true);
}

TSProgressBar* Library::CreateProgressBar(bool cancelAvailable)
{
    if (!m_pProgressManager)
        return nullptr;
    m_pProgressManager->CreateProgressBar(true, cancelAvailable);
    return m_pProgressManager->GetProgressBar();
}

void Library::CreateModelessProgressBar()
{
    if (m_pProgressManager)
        m_pProgressManager->CreateProgressBar(false);
}

void Library::DeleteProgressBar(bool all)
{
    if (m_pProgressManager)
        m_pProgressManager->DeleteProgressBar(all);
}

void Library::SetProgressBarType(const TSProgress_Type& type)
{
    if (m_pProgressManager)
        m_pProgressManager->SetProgressBarType(type);
}

void Library::SetProgress(int value)
{
    if (m_pProgressManager)
        m_pProgressManager->SetProgress(value);
}

void Library::SetProgress(const QString& text, int value)
{
    if (m_pProgressManager)
        m_pProgressManager->SetProgress(text, value);
}

void Library::AddProgress(const QString& text, int)
{
    // The current value is already mapped into the sub-range: handed back to the manager it
    // would be mapped a second time and move, so the text is put on the bar directly.
    if (TSProgressBar* bar = m_pProgressManager ? m_pProgressManager->GetProgressBar() : nullptr)
        bar->SetProgress(text, m_pProgressManager->GetCurrentProgress());
}

void Library::ClearMinMaxProgress()
{
    if (m_pProgressManager)
        m_pProgressManager->ClearMinMaxProgress();
}

void Library::SetMinMaxProgress(const int& minimum, const int& maximum)
{
    if (!m_pProgressManager)
        return;
    m_pProgressManager->SetMaximumProgress(maximum);
    m_pProgressManager->SetMinimumProgress(minimum);
}

int Library::GetCurrentProgress() const
{
    return m_pProgressManager ? m_pProgressManager->GetCurrentProgress() : -1;
}

bool Library::IsProgressBarShown() const
{
    return m_pProgressManager && m_pProgressManager->IsShow();
}

double Library::GetCurrentTime()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
    const float nanoseconds =
        float(std::chrono::duration_cast<std::chrono::nanoseconds>(ticks).count());
    return double(nanoseconds / 1000000.0f);
}

void Library::SetAutoSaveTimeInterVal(double minutes)
{
    m_AutoSaveTimeInterval = std::clamp(minutes, kMinimumMinutes, kMaximumMinutes);
}

void Library::AutoSave()
{
    if (!m_pMainFrame || !m_bAutoSaveAvailable || m_PlayMode == kPlayModeWithoutAutosave)
        return;
    // The common case costs one clock read and a comparison.
    const double now = GetCurrentTime();
    if (!(now - m_LastAutoSaveTime > m_AutoSaveTimeInterval * kMillisecondsPerMinute))
        return;
    // A folder that cannot be made has been reported to the user; nothing is written then,
    // least of all into the working directory.
    const QString folder = GetAutoSaveDirPath();
    if (!folder.isEmpty()) {
        // The current-garment record names the autosave file while it is written, so that
        // the save does not take the autosave file for the user's garment.
        if (m_AutoSaveFileType == TS_AUTOSAVE_GARMENT) {
            const QString file = folder + QLatin1String(kGarmentFile);
            const QString garment = m_CurrentGarmentFileInfo.filePath();
            m_CurrentGarmentFileInfo.setFile(file);
            m_pMainFrame->SaveZPac(file, ChangeFileExtension(file, QStringLiteral("png")), false);
            m_CurrentGarmentFileInfo.setFile(garment);
        } else {
            m_pMainFrame->SaveProject(folder + QLatin1String(kProjectFile), folder, false, false,
                                      false, 0);
        }
    }
    m_LastAutoSaveTime = GetCurrentTime();
}

FileUpload* Library::GetSendDataToServer()
{
    if (!m_pSendDataToServer)
        m_pSendDataToServer = std::make_unique<FileUpload>(0);
    return m_pSendDataToServer.get();
}

bool Library::IsContextCurrented() const
{
    return QOpenGLContext::currentContext() != nullptr;
}

namespace {

// Whether the marker files of the folder give it to this product and to no running
// process; later markers override earlier ones. Unreadable markers are skipped.
bool IsLeftBehind(const QDir& folder, unsigned int productID, const QStringList& running)
{
    bool remove = false;
    const QFileInfoList files =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& info : files) {
        if (info.suffix().compare(QLatin1String("cer"), Qt::CaseInsensitive) != 0)
            continue;
        QFile marker(info.filePath());
        if (!marker.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = marker.read(8);
        if (bytes.size() < 8)
            continue;
        const auto processID = qFromLittleEndian<std::uint32_t>(bytes.constData());
        const auto markerProduct = qFromLittleEndian<std::uint32_t>(bytes.constData() + 4);
        if (markerProduct != productID)
            continue;
        remove = !CheckIDExistInList(QString::number(processID), running);
    }
    return remove;
}

} // namespace

void Library::RemoveAssetTemporaryFolder()
{
    const QDir assets(GetAssetsFolderPath());
    if (!assets.exists())
        return;
    QStringList running;
    if (!GetRunnginProcessList(QString(), running))
        return;
    // The list leaves this process out, but this process's own folders are in use.
    running << QString::number(QCoreApplication::applicationPid())
            << QString::number(ProductInfo::GetInstance()->getPID());
    const unsigned int productID = ProductInfo::GetInstance()->getID();
    const QFileInfoList folders =
        assets.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : folders) {
        // Only the product's own working folders: a link may lead anywhere.
        if (info.isSymLink())
            continue;
        if (IsLeftBehind(QDir(info.filePath()), productID, running))
            RecursiveRemoveDir(info.filePath());
    }
}

} // namespace Tessaline
