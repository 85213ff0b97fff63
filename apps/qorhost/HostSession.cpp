#include "HostSession.h"

#include "RunFolders.h"

#include "core/files/AssetsFolder.h"
#include "core/gl/DefineExternVariables.h"
#include "core/system/CommonUtility.h"
#include "core/system/ProductInfo.h"
#include "core/system/QorSceneVersion.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>

#include <exception>

using Tessaline::Library;

namespace {

// The host's product identity; 6 and 7 are the identities of other products.
constexpr unsigned int kHostProductId = 1;
constexpr char kHostProductName[] = "qorhost";

void SetHostProductInfo()
{
    unsigned int version[3] = {0, 0, 0};
    const QStringList parts =
        QString::fromLatin1(Tessaline::GetQorSceneVersion()).split(QLatin1Char('.'));
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        version[i] = parts[i].toUInt();
    ProductInfo::GetInstance()->setInfo(
        kHostProductId, version[0], version[1], version[2], 0, QLatin1String(kHostProductName),
        static_cast<unsigned int>(QCoreApplication::applicationPid()));
}

// The settings, temporary and assets folders are the user's alone, whatever the umask;
// false when one of them cannot be made private.
bool MakeHostFoldersPrivate()
{
    const QString folders[] = {
        qEnvironmentVariable("XDG_CONFIG_HOME"),
        Library::GetInstance()->GetTemporaryFolderPath(),
        Tessaline::GetAssetsFolderPath(),
    };
    bool ok = true;
    for (const QString& folder : folders)
        ok = RunFolders::MakePrivate(folder) && ok;
    return ok;
}

} // namespace

HostSession::HostSession() = default;

HostSession::~HostSession()
{
    ShutDown();
}

bool HostSession::StartUp(const QSize& viewSize)
{
    m_ViewSize = viewSize;
    try {
        SetHostProductInfo();
        // The registry reads the theme and presets from the assets folder, so it is filled
        // from the bundle's default assets first (files already there are kept).
        if (!Tessaline::CopyAssetsFolder()) {
            m_Error = QStringLiteral("the assets folder cannot be filled from the bundle");
            return false;
        }
        Library* library = Library::GetInstance();
        library->SetShowMessageBox(false);
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
        library->Create();
        m_bStarted = true;
        if (!MakeHostFoldersPrivate()) {
            m_Error =
                QStringLiteral("the settings, temporary and assets folders cannot be made private");
            return false;
        }
        m_pMainFrame = std::make_unique<HostMainFrame>();
        library->SetMainFrameBase(m_pMainFrame.get());
        library->CreateProgressManager(m_pMainFrame->GetWindow());
        return StartGL();
    } catch (const std::exception& error) {
        m_Error = QStringLiteral("start-up failed: %1").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        m_Error = QStringLiteral("start-up failed");
    }
    return false;
}

bool HostSession::StartGL()
{
    if (!m_GLContext.Create(m_ViewSize)) {
        m_Error = m_GLContext.Error();
        return false;
    }
    Tessaline::DefineExternVariables::GetInstance()->QueryOpenGLCapabilities();
    Library::GetInstance()->InitializeSystemSupports(nullptr, false);
    return true;
}

HostPatternWindow* HostSession::OpenPatternWindow()
{
    if (!m_bStarted || !m_pMainFrame) {
        m_Error = QStringLiteral("the pattern window needs a started host");
        return nullptr;
    }
    if (!m_pPatternWindow)
        m_pPatternWindow = std::make_unique<HostPatternWindow>(*m_pMainFrame, m_GLContext);
    if (!m_pPatternWindow->Open()) {
        m_Error = m_pPatternWindow->Error();
        m_pPatternWindow.reset();
        return nullptr;
    }
    return m_pPatternWindow.get();
}

bool HostSession::ShutDown()
{
    if (!m_bStarted) {
        m_GLContext.Destroy();
        return true;
    }
    m_bStarted = false;
    bool ok = true;
    try {
        // The views' GL resources are freed here, with the context current.
        m_GLContext.MakeCurrent();
        m_pPatternWindow.reset();
        Library::GetInstance()->SetMainFrameBase(nullptr);
        Library::DestroyAllInstances();
    } catch (const std::exception& error) {
        m_Error = QStringLiteral("shut-down failed: %1").arg(QString::fromLocal8Bit(error.what()));
        ok = false;
    } catch (...) {
        m_Error = QStringLiteral("shut-down failed");
        ok = false;
    }
    m_pMainFrame.reset();
    m_GLContext.Destroy();
    return ok;
}
