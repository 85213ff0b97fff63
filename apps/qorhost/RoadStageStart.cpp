#include "HostSession.h"
#include "RoadStage.h"
#include "RunFolders.h"

#include "core/files/AssetsFolder.h"
#include "core/gl/DefineExternVariables.h"
#include "core/system/ProductInfo.h"
#include "core/system/TSMessageType.h"
#include "gui/DialogMessageBox.h"
#include "gui/TSProgressManager.h"
#include "registry/Library.h"
#include "theme/ColorAndStyle.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>

// The stage "start": the host starts (theme, GL context, system supports), shows and closes
// a progress bar and answers a message box without anybody at the screen. Its shut-down is
// reported after the last stage.

using Tessaline::Library;

namespace {

constexpr char kThemeFile[] = "Preferences/style.xml";
constexpr int kProgressProbeValue = 50;
// A message box in test mode accepts itself one second after it is activated; one that
// has not answered after this long counts as hanging.
constexpr int kMessageBoxTimeoutMs = 10000;
constexpr int kMessageBoxActivationRetryMs = 50;

QString GLText(GLenum name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    const char* text =
        context ? reinterpret_cast<const char*>(context->functions()->glGetString(name)) : nullptr;
    return text ? QString::fromLatin1(text) : QString();
}

void AddGLFigures(const HostSession& session, QJsonObject& figures)
{
    const auto* variables = Tessaline::DefineExternVariables::GetInstance();
    const Library* library = Library::GetInstance();
    figures.insert(QStringLiteral("view_width"), session.GetViewSize().width());
    figures.insert(QStringLiteral("view_height"), session.GetViewSize().height());
    figures.insert(QStringLiteral("gl_version"), GLText(GL_VERSION));
    figures.insert(QStringLiteral("gl_renderer"), GLText(GL_RENDERER));
    figures.insert(QStringLiteral("gl_major"), variables->m_GLMajorVersion);
    figures.insert(QStringLiteral("gl_minor"), variables->m_GLMinorVersion);
    figures.insert(QStringLiteral("max_texture_image_units"), variables->m_MaxTextureImageUnits);
    figures.insert(QStringLiteral("shadow_map_unit"), variables->m_ShadowMapUnit);
    figures.insert(QStringLiteral("seam_puckering_normal_unit"),
                   variables->m_SeamPuckeringNormalUnit);
    figures.insert(QStringLiteral("max_samples"), variables->m_MaxSamples);
    figures.insert(QStringLiteral("max_texture_size"), library->GetMaxTextureSize());
    figures.insert(QStringLiteral("support_shader"), library->IsSupportShader());
    figures.insert(QStringLiteral("support_shadow"), library->IsSupportShadow());
    figures.insert(QStringLiteral("support_fbo"), library->IsSupportFBO());
    figures.insert(QStringLiteral("support_vertex_buffer"), library->IsSupportVertexBuffer());
}

// The host's settings, temporary and assets folders, each readable by the user alone.
bool CheckPrivateFolders(QJsonObject& figures, QString& error)
{
    const QString folders[] = {
        qEnvironmentVariable("XDG_CONFIG_HOME"),
        Library::GetInstance()->GetTemporaryFolderPath(),
        Tessaline::GetAssetsFolderPath(),
    };
    for (const QString& folder : folders) {
        if (folder.isEmpty() || !RunFolders::IsPrivateFolder(folder)) {
            error = QStringLiteral("the folder '%1' is not private to the user").arg(folder);
            figures.insert(QStringLiteral("folders_private"), false);
            return false;
        }
    }
    figures.insert(QStringLiteral("folders_private"), true);
    return true;
}

bool ExerciseProgressBar(QJsonObject& figures, QString& error)
{
    Library* library = Library::GetInstance();
    library->CreateProgressBar();
    library->SetProgress(kProgressProbeValue);
    const bool shown = library->IsProgressBarShown();
    const int value = library->GetProgressManager()->GetCurrentProgress();
    library->DeleteProgressBar(true);
    const bool closed = !library->IsProgressBarShown();
    figures.insert(QStringLiteral("progress_shown"), shown);
    figures.insert(QStringLiteral("progress_value"), value);
    figures.insert(QStringLiteral("progress_closed"), closed);
    if (!shown || value != kProgressProbeValue || !closed) {
        error = QStringLiteral("the progress bar did not open, update and close");
        return false;
    }
    return true;
}

bool ExerciseMessageBox(HostSession& session, QJsonObject& figures, QString& error)
{
    DialogMessageBox::setFileOpenTestMode(true);
    DialogMessageBox box(QStringLiteral("qorhost road: start"), TS_MESSAGE_INFORMATION,
                         session.GetMainFrame()->GetWindow(), QString(), QSize(-1, -1));
    bool timedOut = false;
    // The box answers once it is activated. Without a window manager the first activation
    // can come before the window is mapped and be lost, so ask again until it is active.
    QTimer activation(&box);
    activation.setInterval(kMessageBoxActivationRetryMs);
    QObject::connect(&activation, &QTimer::timeout, &box, [&box, &activation]() {
        if (box.isActiveWindow())
            activation.stop();
        else if (box.isVisible())
            box.activateWindow();
    });
    activation.start();
    QTimer::singleShot(kMessageBoxTimeoutMs, &box, [&]() {
        timedOut = true;
        box.reject();
    });
    QElapsedTimer clock;
    clock.start();
    box.exec();
    DialogMessageBox::setFileOpenTestMode(false);
    figures.insert(QStringLiteral("message_box_answer"), box.GetAnswer());
    figures.insert(QStringLiteral("message_box_ms"), static_cast<double>(clock.elapsed()));
    if (timedOut || box.GetAnswer() != 0) {
        error = timedOut ? QStringLiteral("the message box did not answer by itself")
                         : QStringLiteral("the message box answered %1").arg(box.GetAnswer());
        return false;
    }
    return true;
}

} // namespace

bool RunStartStage(RoadStageContext& context, RoadStageResult& result)
{
    HostSession& session = context.session;
    if (!session.StartUp(context.viewSize)) {
        result.error = session.Error();
        return false;
    }
    QJsonObject& figures = result.figures;
    figures.insert(QStringLiteral("product_id"),
                   static_cast<int>(ProductInfo::GetInstance()->getID()));
    const QString themeFile = Tessaline::GetAssetsFolderPath() + QLatin1String(kThemeFile);
    figures.insert(QStringLiteral("theme_file"), QFileInfo::exists(themeFile));
    figures.insert(QStringLiteral("theme_ready"),
                   Tessaline::ColorAndStyle::GetInstance() != nullptr);
    AddGLFigures(session, figures);
    return CheckPrivateFolders(figures, result.error) &&
           ExerciseProgressBar(figures, result.error) &&
           ExerciseMessageBox(session, figures, result.error);
}
