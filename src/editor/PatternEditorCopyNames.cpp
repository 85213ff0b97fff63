#include "editor/PatternEditor.h"

#include "avatar/Avatar.h"
#include "gui/MainFrameBase.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/ElementType.h"
#include "scene/Transformer3D.h"

#include <cstdint>

namespace Tessaline {

namespace {

// The number of a number part: its decimal value, 0 when empty or too large for an int.
int NumberOfNamePart(const QString& digits)
{
    bool ok = false;
    const int number = digits.toInt(&ok, 10);
    return ok ? number : 0;
}

// Every name the garment and the avatar use: each pattern, its inner shapes and its
// graphics, then the avatar's elements.
void CollectTakenNames(const PatternList& patterns, std::vector<QString>& names)
{
    for (const Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        names.push_back(pattern->GetName());
        for (const Shape2D* inner : pattern->GetInnerShapeList())
            names.push_back(inner->GetName());
        for (const Transformer* child : pattern->GetChildren()) {
            if (child && child->GetElementType() == ElementType::PrintTexture)
                names.push_back(child->GetName());
        }
    }
    const Avatar* avatar = Library::GetInstance()->GetAvatar();
    if (!avatar || !avatar->GetRoot())
        return;
    std::vector<Transformer3D*> elements;
    avatar->GetRoot()->GetTransformerList(elements);
    for (const Transformer3D* element : elements)
        names.push_back(element->GetName());
}

} // namespace

int PatternEditor::GetSeparatorBetweenCharAndNum(const QString& name)
{
    int stemLength = name.size();
    while (stemLength > 0) {
        const ushort code = name.at(stemLength - 1).unicode();
        if (code < '0' || code > '9')
            break;
        --stemLength;
    }
    return stemLength;
}

void PatternEditor::GetNumberPartFromMatchingName(const QString& stem,
                                                  const std::vector<QString>& names,
                                                  std::set<int>& numbers)
{
    const QString underscore = QStringLiteral("_");
    for (const QString& name : names) {
        const int separator = GetSeparatorBetweenCharAndNum(name);
        const QString ownStem = name.left(separator);
        if (ownStem == stem || ownStem == stem + underscore || stem == ownStem + underscore)
            numbers.insert(NumberOfNamePart(name.mid(separator)));
    }
}

QString PatternEditor::GetCopiedPatternName(const QString& name, const QStringList& extraNames)
{
    const int separator = GetSeparatorBetweenCharAndNum(name);
    QString stem = name.left(separator);
    const QString digits = name.mid(separator);
    const int requested = digits.isEmpty() ? -1 : NumberOfNamePart(digits);
    const bool needsUnderscore = stem.isEmpty() || !stem.endsWith(QLatin1Char('_'));

    std::vector<QString> taken;
    CollectTakenNames(patternList, taken);
    taken.insert(taken.end(), extraNames.begin(), extraNames.end());
    std::set<int> used;
    GetNumberPartFromMatchingName(stem, taken, used);
    if (used.empty())
        return name;

    if (requested == -1 && needsUnderscore)
        stem += QLatin1Char('_');
    // Counted in 64 bits: a stem that holds the largest int already moves past it.
    int64_t number = requested == -1 ? 1 : requested;
    while (number <= INT32_MAX && used.count(static_cast<int>(number)) != 0)
        ++number;
    return stem + QString::number(number);
}

void PatternEditor::SetSizeComboBox(std::vector<QString>& sizeNames)
{
    if (MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrameBase())
        mainFrame->SetSizeComboBox(sizeNames);
}

} // namespace Tessaline
