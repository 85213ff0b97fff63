#include "undo/UnReRotateShape2D.h"

#include "core/system/Assertion.h"
#include "shape/Shape2D.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

namespace {

constexpr const char* kRotateShape2DFile = "undo/UnReRotateShape2D.cpp";

} // namespace

UnReRotateShape2D::UnReRotateShape2D(Editor2D* editor, Shape2D* shape, vec2 centre, float angle,
                                     bool linked)
    : UnReFunctionCloth(editor, QCoreApplication::translate("UnReRotateShape2D", "Rotate")),
      m_pShape(shape), m_Centre(centre), m_Angle(angle), m_bLinked(linked)
{
}

UnReRotateShape2D::~UnReRotateShape2D() = default;

void UnReRotateShape2D::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    tsAssert(m_pShape != nullptr, kRotateShape2DFile, __LINE__);
    if (m_pShape)
        m_pShape->RotateShape(-m_Angle, m_Centre, m_bLinked);
}

void UnReRotateShape2D::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    tsAssert(m_pShape != nullptr, kRotateShape2DFile, __LINE__);
    if (m_pShape)
        m_pShape->RotateShape(m_Angle, m_Centre, m_bLinked);
}

void UnReRotateShape2D::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
