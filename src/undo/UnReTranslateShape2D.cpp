#include "undo/UnReTranslateShape2D.h"

#include "core/system/Assertion.h"
#include "shape/Shape2D.h"

namespace Tessaline {

namespace {

constexpr const char* kTranslateShape2DFile = "undo/UnReTranslateShape2D.cpp";

} // namespace

UnReTranslateShape2D::UnReTranslateShape2D(Editor2D* editor, Shape2D* shape, vec2 displacement,
                                           bool flag)
    : UnReFunctionCloth(editor), m_pShape(shape), m_Displacement(displacement), m_bFlag(flag)
{
}

UnReTranslateShape2D::~UnReTranslateShape2D() = default;

void UnReTranslateShape2D::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    tsAssert(m_pShape != nullptr, kTranslateShape2DFile, __LINE__);
    if (m_pShape)
        m_pShape->TranslateShape(-m_Displacement, m_bFlag);
}

void UnReTranslateShape2D::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    tsAssert(m_pShape != nullptr, kTranslateShape2DFile, __LINE__);
    if (m_pShape)
        m_pShape->TranslateShape(m_Displacement, m_bFlag);
}

void UnReTranslateShape2D::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
