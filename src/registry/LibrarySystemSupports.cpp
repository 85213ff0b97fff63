#include "registry/Library.h"

#include "core/gl/OpenGLCheck.h"
#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "core/system/Preferences.h"
#include "core/system/ProductInfo.h"
#include "render/GraphicOptions.h"
#include "scenegraph/SceneGraph.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QSize>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>

#include <cstring>

// What the graphics driver of the machine carries, detected once on the first OpenGL
// context, and the largest texture side.

namespace Tessaline {

namespace {

constexpr char kGpuNotSupportedKey[] = "GPUNotSupportNotShowAgainCheckBox";
constexpr char kIntelGpuKey[] = "IntelGPUNotShowAgainCheckBox";
constexpr QSize kGpuNotSupportedSize(560, 330);
constexpr QSize kIntelGpuSize(500, 250);
// The link colour of the dialogs' style sheet.
constexpr char kLinkColor[] = "#3b8ee5";

// The link addresses are settings of the product: one per language group (5002, 5000 or
// any other language code) under these keys of its "support" settings.
constexpr char kSupportSettingsApplication[] = "support";
constexpr char kSystemRequirementsLinkKey[] = "RecommendedSystemRequirementsLink";
constexpr char kGraphicCardManualLinkKey[] = "GraphicCardManualLink";

QString TranslatedSupportText(const char* text)
{
    return QCoreApplication::translate("Tessaline", text);
}

QString SupportLinkAddress(const char* key)
{
    const QString product = ProductInfo::GetInstance()->getName();
    const int language = GetLanguageSettings(product);
    const char* group = language == 5002 ? "5002" : language == 5000 ? "5000" : "other";
    QSettings settings(product, QLatin1String(kSupportSettingsApplication));
    return settings.value(QLatin1String(key) + QLatin1Char('/') + QLatin1String(group)).toString();
}

QString SupportLink(const char* key, const char* text)
{
    return QStringLiteral("<a href='") + SupportLinkAddress(key) +
           QStringLiteral("'><font color='") + QLatin1String(kLinkColor) + QStringLiteral("'>") +
           TranslatedSupportText(text) + QStringLiteral("</a>");
}

QString GpuNotSupportedMessage()
{
    return QStringLiteral("<p>") +
           TranslatedSupportText(
               "The current graphic card does not meet our minimum requirements.") +
           QStringLiteral("</p><p>") +
           SupportLink(kSystemRequirementsLinkKey,
                       "Refer to our recommended system requirements here.") +
           QStringLiteral("</p><p>") +
           TranslatedSupportText("The following issues can occur if the graphic card does not "
                                 "meet our minimum requirements :") +
           QStringLiteral("<br>") +
           TranslatedSupportText("- Avatar and Garment colors will appear dark") +
           QStringLiteral("<br>") + TranslatedSupportText("- 3D Shadow will not appear") +
           QStringLiteral("<br>") +
           TranslatedSupportText("- Garment Seamline Normal Maps will not be visible and will "
                                 "appear as black lines") +
           QStringLiteral("<br>") +
           TranslatedSupportText("- Normal Maps cannot be applied to Fabric") +
           QStringLiteral("</p>");
}

QString IntelGpuMessage()
{
    return QStringLiteral("<p>") +
           TranslatedSupportText(
               "The program is currently running on an Intel graphic card and this may affect "
               "the performance of the 3D View controls. If a high-performance graphic card is "
               "available, make sure it is set to run with the program.") +
           QStringLiteral("</p><p>") +
           SupportLink(kGraphicCardManualLinkKey,
                       "Refer to the manual to adjust your graphic card settings.") +
           QStringLiteral("</p>");
}

// The capability probes of the current context.
bool HasShaders(QOpenGLContext& context)
{
    return context.functions()->hasOpenGLFeature(QOpenGLFunctions::Shaders);
}

bool HasFrameBufferObjects(QOpenGLContext& context)
{
    return context.functions()->hasOpenGLFeature(QOpenGLFunctions::Framebuffers);
}

bool HasShadows(QOpenGLContext& context)
{
    const QSurfaceFormat format = context.format();
    const bool depthCompare = format.version() >= qMakePair(1, 4) ||
                              context.hasExtension(QByteArrayLiteral("GL_ARB_shadow"));
    return HasShaders(context) && HasFrameBufferObjects(context) && depthCompare;
}

bool HasVertexBuffers(QOpenGLContext& context)
{
    return context.functions()->hasOpenGLFeature(QOpenGLFunctions::Buffers);
}

bool IsIntelGpu(QOpenGLContext& context)
{
    const char* vendor = reinterpret_cast<const char*>(context.functions()->glGetString(GL_VENDOR));
    return vendor && std::strstr(vendor, "Intel");
}

int QueryMaxTextureSize(QOpenGLContext& context)
{
    GLint size = 0;
    context.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

} // namespace

void Library::InitializeSystemSupports(SceneGraph* view, bool showMessages)
{
    // The probes run on the current context (the view's, which its caller made current);
    // without one nothing can be detected and nothing changes.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    if (!m_bSystemSupportsInitialized) {
        // A scene graph answers by building its programs and frame buffers; without one the
        // context's features stand in.
        if (view) {
            view->CheckShaderAvailable(m_bSupportShader);
            view->CheckShadowAvailable(m_bSupportShadow);
            view->CheckFBOAvailable(m_bSupportFBO);
            view->CheckVertexBufferAvailable(m_bSupportVertexBuffer);
        } else {
            m_bSupportShader = HasShaders(*context);
            m_bSupportShadow = HasShadows(*context);
            m_bSupportFBO = HasFrameBufferObjects(*context);
            m_bSupportVertexBuffer = HasVertexBuffers(*context);
        }
        const bool allSupported =
            m_bSupportShader && m_bSupportShadow && m_bSupportFBO && m_bSupportVertexBuffer;
        if (!allSupported && showMessages)
            ShowMessageBox(GpuNotSupportedMessage(),
                           TS_MESSAGE_INFORMATION_WITH_LINKS_DONT_SHOW_AGAIN,
                           QLatin1String(kGpuNotSupportedKey), kGpuNotSupportedSize);
        if (m_bSupportVertexBuffer && (view ? SceneGraph::IsIntelGPU() : IsIntelGpu(*context))) {
            m_bSupportVertexBuffer = false;
            if (showMessages)
                ShowMessageBox(IntelGpuMessage(), TS_MESSAGE_INFORMATION_WITH_LINKS_DONT_SHOW_AGAIN,
                               QLatin1String(kIntelGpuKey), kIntelGpuSize);
        }
        GraphicOptions* options = GraphicOptions::GetInstance();
        if (!m_bSupportShader)
            options->SetUseShader(false);
        if (!m_bSupportShadow)
            options->SetShowShadow(false);
        if (!m_bSupportFBO)
            options->SetUseNormalBump(false);
        if (!m_bSupportVertexBuffer)
            options->SetUseVBO(false);
        m_bSystemSupportsInitialized = true;
    }
    m_MaxTextureSize = QueryMaxTextureSize(*context);
    glCheckError(QStringLiteral("InitializeSystemSupports"));
}

bool Library::IsSupportShader() const
{
    tsAssert(m_bSystemSupportsInitialized, __FILE__, __LINE__);
    return m_bSupportShader;
}

bool Library::IsSupportShadow() const
{
    tsAssert(m_bSystemSupportsInitialized, __FILE__, __LINE__);
    return m_bSupportShadow;
}

bool Library::IsSupportFBO() const
{
    tsAssert(m_bSystemSupportsInitialized, __FILE__, __LINE__);
    return m_bSupportFBO;
}

bool Library::IsSupportVertexBuffer() const
{
    tsAssert(m_bSystemSupportsInitialized, __FILE__, __LINE__);
    return m_bSupportVertexBuffer;
}

} // namespace Tessaline
