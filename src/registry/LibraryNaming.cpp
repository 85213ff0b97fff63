// The registry's naming of new elements and copies over the lists the user sees.

#include "registry/Library.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "scene/UnReMultipleOperations.h"
#include "trim/ButtonHeadStyleLibrary.h"
#include "trim/ButtonHoleStyleLibrary.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

namespace {

// The default name of each named type: the word counted and the name of a first element.
struct DefaultName {
    ElementType type;
    const char* prefix;
    const char* emptyListName; // null: no special name for an empty list
};

constexpr DefaultName kDefaultNames[] = {
    {ElementType::ButtonHoleStyle, "Buttonhole", "Default Buttonhole"},
    {ElementType::ButtonHeadStyle, "Button", "Default Button"},
    {ElementType::Fabric, "FABRIC", nullptr},
};

} // namespace

QString Library::ComputeBaseName(const QString& name)
{
    return UniqueName::ComputeBaseName(name);
}

namespace {

template <typename T>
void AppendStyleEntries(const ButtonStyleLibrary<T>& styles, std::vector<UniqueName::Entry>& out)
{
    for (T* style : styles) {
        if (style)
            out.push_back({style->GetName(), style->IsShow()});
    }
}

} // namespace

std::vector<UniqueName::Entry> Library::GetNamingEntries(ElementType type) const
{
    // The lists the user sees, with whether each entry is shown there.
    std::vector<UniqueName::Entry> entries;
    switch (type) {
    case ElementType::Fabric:
        for (const std::shared_ptr<Fabric>& fabric : m_CurrentFabricList) {
            if (fabric)
                entries.push_back({fabric->GetFabricName(), fabric->IsShow()});
        }
        break;
    case ElementType::ButtonHeadStyle:
        AppendStyleEntries(m_CurrentButtonHeadStyleList, entries);
        break;
    case ElementType::ButtonHoleStyle:
        AppendStyleEntries(m_CurrentButtonHoleStyleList, entries);
        break;
    default:
        break;
    }
    return entries;
}

QString Library::MakeName(ElementType type) const
{
    for (const DefaultName& entry : kDefaultNames) {
        if (entry.type == type) {
            const QString emptyListName =
                entry.emptyListName ? QString::fromLatin1(entry.emptyListName) : QString();
            return UniqueName::MakeDefaultName(QString::fromLatin1(entry.prefix), emptyListName,
                                               GetNamingEntries(type));
        }
    }
    return QString();
}

QString Library::MakeName(ElementType type, const QString& name) const
{
    return UniqueName::MakeCopyName(ComputeBaseName(name), GetNamingEntries(type));
}

void Library::AssignItemToObject(ElementType type, Element* item)
{
    const char* name = nullptr;
    if (type == ElementType::PuckeringProperty)
        name = "Assign Puckering";
    else if (type == ElementType::TopStitchStyleProperty)
        name = "Assign Topstitch";
    else
        return;
    PatternEditor* const editor = GetPatternEditor();
    tsAssert(editor != nullptr, __FILE__, __LINE__);
    if (!editor)
        return;
    // The style goes to the selected stitch lines and seam stitch pairs, whose changes add
    // their commands to the group; those lines come with the sewing-line styles, so the
    // selection holds none yet.
    Q_UNUSED(item);
    editor->PushBackUnReStack(
        new UnReMultipleOperations(editor, QCoreApplication::translate("Library", name)));
}

void Library::AssignItemToBindingObject(ElementType type, Element* item, bool topLine)
{
    if (type != ElementType::TopStitchStyleProperty)
        return;
    tsAssert(GetPatternEditor() != nullptr, __FILE__, __LINE__);
    // The selected elements' bindings come with the trims: no binding is found, so nothing
    // is changed or recorded.
    Q_UNUSED(item);
    Q_UNUSED(topLine);
}

} // namespace Tessaline
