#include "gui/View2DBase.h"

#include "core/gl/OpenGLCheck.h"
#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "mathsim/vec3.h"
#include "registry/Library.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowDummyAction.h"

namespace Tessaline {

namespace {

constexpr float kView2DCameraSize = 1500.0f;
constexpr int kSketchPlayMode = 2;

void SetUpView2DCamera(Camera& camera)
{
    camera.Initialize();
    camera.SetOrthographicProjection(kView2DCameraSize, kView2DCameraSize);
    // The view matrix carries the camera from its place at (0, 1000, 1000) to the origin.
    camera.SetTranslationInLocal(vec3(0.0f, -1000.0f, -1000.0f));
}

} // namespace

View2DBase::View2DBase()
{
    SetUpView2DCamera(m_PatternCamera);
    SetUpView2DCamera(m_SketchCamera);
}

View2DBase::~View2DBase() = default;

void View2DBase::Render(int width, int height)
{
    glCheckError(QStringLiteral("View2DBase::Render begin"));
    tsAssert(m_pPatternEditor != nullptr, __FILE__, __LINE__);
    ViewBase::Render(width, height);
    if (m_pPatternEditor)
        m_pPatternEditor->InitRender(width, height);
    glCheckError(QStringLiteral("View2DBase::Render end"));
}

void View2DBase::RefreshView() {}

void View2DBase::SetMode(PATTERN_EDIT_MODE mode, bool /*linkAvatarWindow*/, bool /*quiet*/)
{
    if (m_pCurrentAction && m_pCurrentAction->GetMainMode() == mode)
        return;
    m_pCurrentAction.reset();
    m_pCurrentAction = std::make_unique<PatternWindowDummyAction>(mode);
}

Camera* View2DBase::GetCamera()
{
    const bool sketch =
        Library::HasInstance() && Library::GetInstance()->GetPlayMode() == kSketchPlayMode;
    return sketch ? &m_SketchCamera : &m_PatternCamera;
}

} // namespace Tessaline
