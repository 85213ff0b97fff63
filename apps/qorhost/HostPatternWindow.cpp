#include "HostPatternWindow.h"

#include "HostGLContext.h"
#include "HostMainFrame.h"
#include "HostView2D.h"
#include "SampleGarment.h"

#include "editor/PatternEditor.h"
#include "registry/Library.h"

using Tessaline::Library;
using Tessaline::PatternEditor;

HostPatternWindow::HostPatternWindow(HostMainFrame& mainFrame, HostGLContext& context)
    : m_MainFrame(mainFrame), m_Context(context)
{
}

HostPatternWindow::~HostPatternWindow()
{
    Close();
}

bool HostPatternWindow::Open()
{
    if (m_pEditor)
        return true;
    m_pView = std::make_unique<HostView2D>(m_Context);
    m_pView->SetMainFrame(&m_MainFrame);
    m_MainFrame.SetView2D(m_pView.get());
    // The editor binds itself to the view: the view's tool, the GL defaults on its context.
    m_pEditor = std::make_unique<PatternEditor>(m_pView.get());
    m_pView->SetPatternEditor(m_pEditor.get());
    Library::GetInstance()->GetRoot().AddChild(m_pEditor.get());
    m_pGarment = std::make_unique<SampleGarment>();
    if (!m_pGarment->AddTo(*m_pEditor)) {
        m_Error = m_pGarment->Error();
        Close();
        return false;
    }
    return true;
}

void HostPatternWindow::Close()
{
    m_pGarment.reset();
    if (m_pEditor) {
        Library::GetInstance()->GetRoot().DetachChild(m_pEditor.get());
        m_Context.MakeCurrent();
        if (m_pView)
            m_pView->SetPatternEditor(nullptr);
        m_pEditor.reset();
    }
    if (m_pView) {
        m_MainFrame.SetView2D(nullptr);
        m_pView.reset();
    }
}
