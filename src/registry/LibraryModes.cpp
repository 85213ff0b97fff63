// The registry's modes and working flags: the 3D-mode predicates, the cut-line domain,
// the gizmo look, the active dialog, the sewing palette counter and the skinning settings.

#include "core/gl/DefineExternVariables.h"
#include "core/files/FileOperations.h"
#include "core/system/ProductInfo.h"
#include "registry/Library.h"

#include <QtCore/QMetaObject>
#include <QtCore/QSettings>
#include <QtWidgets/QDialog>

#include <cstdio>

namespace Tessaline {

namespace {

bool InRange(MODE_3D mode, MODE_3D first, MODE_3D last)
{
    return mode >= first && mode <= last;
}

constexpr char kPreferenceFile[] = "preference";
constexpr char kEtcGroup[] = "Etc";
constexpr char kGizmoTypeKey[] = "GizmoType";
constexpr char kDividedGizmo[] = "Divided";

} // namespace

bool Library::IsMultipleSelectionMode(MODE_3D mode)
{
    return InRange(mode, SELECT_WINDOW_BOX_3D, SELECT_WINDOW_LASSO_3D);
}

bool Library::IsMultiplePinningMode(MODE_3D mode)
{
    return InRange(mode, PIN_WINDOW_BOX_3D, PIN_WINDOW_LASSO_3D);
}

bool Library::IsClothEditingMode(MODE_3D mode)
{
    return InRange(mode, SELECT_WINDOW_BOX_3D, PIN_WINDOW_LASSO_3D);
}

bool Library::IsCurrentModeMultipleSelection() const
{
    return IsMultipleSelectionMode(m_MainMode3D);
}

bool Library::IsCurrentModeMultiplePinning() const
{
    return IsMultiplePinningMode(m_MainMode3D);
}

bool Library::IsCurrentModeClothEditing() const
{
    return IsClothEditingMode(m_MainMode3D);
}

bool Library::IsMode3DUsingPatternEditorInterface() const
{
    return InRange(m_MainMode3D, EDIT_PATTERN_3D, EDIT_SEWING_3D);
}

bool Library::IsCurrentModeButtonEditing3D() const
{
    return InRange(m_MainMode3D, TRIM_BUTTON, TRIM_EDIT_BUTTON);
}

bool Library::IsCurrentModeCutLine3DOnPattern() const
{
    return m_MainMode3D == CUTLINE_DRAW_PATTERN || m_MainMode3D == CUTLINE_EDIT_PATTERN;
}

bool Library::IsCurrentModeCutLine3DOnAvatar() const
{
    return m_MainMode3D == CUTLINE_DRAW_AVATAR || m_MainMode3D == CUTLINE_EDIT_AVATAR;
}

bool Library::IsCurrentModeCutLine3DOnSeam() const
{
    return m_MainMode3D == CUTLINE_EDIT_SEAM;
}

bool Library::IsCurrentModeCutLine3D() const
{
    return InRange(m_MainMode3D, CUTLINE_DRAW_PATTERN, CUTLINE_EDIT_SEAM);
}

bool Library::IsCurrentModeFlattening() const
{
    return m_MainMode3D == FLATTENING;
}

bool Library::IsCurrentModeDrawLineTack3DOnPattern() const
{
    return m_MainMode3D == DRAW_LINE_TACK;
}

bool Library::IsCurrentModeDrawLineTack3DOnAvatar() const
{
    return m_MainMode3D == DRAW_LINE_TACK_ON_AVATAR;
}

bool Library::IsCurrentModeEditLineTack3D() const
{
    return m_MainMode3D == EDIT_LINE_TACK;
}

bool Library::IsCurrentModeLineTack3D() const
{
    return InRange(m_MainMode3D, DRAW_LINE_TACK, EDIT_LINE_TACK);
}

bool Library::IsCurrentMode3DEditing() const
{
    return m_MainMode3D == EDIT_CLOTH_3D;
}

int Library::GetCutLineDomainType() const
{
    constexpr int kPattern = 1, kAvatar = 2, kSeam = 4, kNone = 0;
    if (IsCurrentModeCutLine3DOnPattern())
        return kPattern;
    if (IsCurrentModeCutLine3DOnAvatar())
        return kAvatar;
    if (IsCurrentModeCutLine3DOnSeam())
        return kSeam;
    // Drawing a line tack on the avatar depends on what the current 3D tool draws; without
    // a 3D view there is no such tool.
    if (IsCurrentModeDrawLineTack3DOnAvatar())
        return kNone;
    if (IsCurrentModeEditLineTack3D() || IsCurrentModeDrawLineTack3DOnPattern())
        return kPattern;
    return kNone;
}

int Library::GetCurrentGizmoTypePreference() const
{
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(kPreferenceFile));
    settings.beginGroup(QLatin1String(kEtcGroup));
    const QString type = settings.value(QLatin1String(kGizmoTypeKey)).toString();
    settings.endGroup();
    return type == QLatin1String(kDividedGizmo) ? 1 : 0;
}

void Library::SetCurrentGizmoRenderType()
{
    SetGizmoRenderType(GetCurrentGizmoTypePreference() == 1 ? GIZMO_RENDER_DIVIDED
                                                            : GIZMO_RENDER_DEFAULT);
}

void Library::SetGizmoRenderType(GizmoRenderType type)
{
    // The gizmo of the current 3D tool would be given the type here; the host cannot hand
    // the registry its 3D view yet.
    m_GizmoRenderType = type;
}

bool Library::CheckCurrentActivatedDialogWithClassName(const QString& className) const
{
    if (!m_pCurrentActivatedDialog)
        return false;
    return QLatin1String(m_pCurrentActivatedDialog->metaObject()->className()) == className;
}

vec3 Library::GetColorForCurrentSLPGroup(bool advance)
{
    const unsigned int count = DefineExternVariables::kSewingColorCount;
    const vec3 color =
        DefineExternVariables::GetInstance()->m_SewingColors[m_SeamLinePairGroupColorIndex % count];
    if (advance)
        ++m_SeamLinePairGroupColorIndex;
    return color;
}

void Library::LoadSkinningSetting(const QString& path)
{
    std::FILE* file = FileOpen(&path, "r");
    if (!file)
        return;
    for (float& setting : m_SkinningSettings) {
        char first[256] = {};
        char second[256] = {};
        float value = 0.0f;
        if (std::fscanf(file, "%255s %255s %f", first, second, &value) == 3)
            setting = value;
    }
    std::fclose(file);
}

} // namespace Tessaline
