// PatternList: the patterns of a grading rule table and their sizes.

#include "pattern/PatternList.h"

namespace Tessaline {

void PatternList::GetGradingPatterns(const QString& name, PatternList& out) const
{
    if (name.isEmpty())
        return;
    for (Pattern* pattern : *this) {
        if (pattern && pattern->GetGradeRuleName().compare(name, Qt::CaseInsensitive) == 0)
            out.push_back(pattern);
    }
}

void PatternList::GetChangedSizeOfPattern(unsigned size, PatternList& out) const
{
    for (Pattern* pattern : *this) {
        if (pattern && pattern->GetPointList().IsChangedSizeOfPoint(size))
            out.push_back(pattern);
    }
}

void PatternList::ChangedSize(unsigned size, bool withoutUndo)
{
    for (Pattern* pattern : *this) {
        if (pattern)
            pattern->ChangedSize(size, withoutUndo);
    }
}

void PatternList::AddGradingSize()
{
    for (Pattern* pattern : *this) {
        if (pattern)
            pattern->AddGradingSize();
    }
}

void PatternList::DeleteGradingSize(int index)
{
    for (Pattern* pattern : *this) {
        if (pattern)
            pattern->DeleteGradingSize(index);
    }
}

} // namespace Tessaline
