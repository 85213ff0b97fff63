// The registry's naming of new elements and copies over the lists the user sees.

#include "registry/Library.h"

#include "fabric/Fabric.h"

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

std::vector<UniqueName::Entry> Library::GetNamingEntries(ElementType type) const
{
    // The button style lists are not held by the registry yet: only fabrics have names
    // to avoid, those of the whole library with whether each is shown.
    std::vector<UniqueName::Entry> entries;
    if (type != ElementType::Fabric)
        return entries;
    for (const std::shared_ptr<Fabric>& fabric : m_FabricLibrary) {
        if (fabric)
            entries.push_back({fabric->GetName(), fabric->IsShow()});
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

} // namespace Tessaline
