// PatternEditor: grading sizes and grading rule tables.

#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "exchange/GradingRuleTable.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "shape/Shape2D.h"
#include "undo/UnReAssignGradingRule.h"
#include "undo/UnReChangeGradingRule.h"
#include "undo/UnReChangeGradingSize.h"
#include "undo/UnReChangeHierachyOfGradingSize.h"
#include "undo/UnReEditGradingPosition.h"

#include <QtCore/QObject>

#include <algorithm>

namespace Tessaline {

namespace {

const char* const kNewGradingRuleBaseName = "Size Group";
const char* const kFirstGradingSizeName = "Size 1";

// The patterns with every pattern linked to them (the symmetric twin, and the instances
// when asked), each once, in order of first appearance.
std::vector<Pattern*> GradingPatternsWithLinked(const std::vector<Pattern*>& patterns,
                                                bool instances)
{
    std::vector<Pattern*> out;
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        std::vector<Pattern*> linked;
        LinkedPrimitive::GetLinkedElements(pattern, true, instances, linked);
        if (linked.empty())
            linked.push_back(pattern);
        for (Pattern* each : linked)
            if (each && std::find(out.begin(), out.end(), each) == out.end())
                out.push_back(each);
    }
    return out;
}

// Every pattern, then each of its inner shapes, rebuilds itself from its points.
void ReflectGradingOnPatterns(const std::vector<Pattern*>& patterns)
{
    for (Pattern* pattern : patterns) {
        pattern->ReflectShapeModification(true, true);
        for (Shape2D* shape : pattern->GetInnerShapeList())
            shape->ReflectShapeModification(true, true);
    }
}

// Hands the record to group when there is one, else to the editor's undo stack.
void RecordInto(PatternEditor& editor, UnReMultipleOperations* group, UnReFunction* record)
{
    if (group)
        group->PushUndoFunction(record);
    else
        editor.PushBackUnReStack(record);
}

// The patterns' table names and the per-size positions of all their points, in step.
void ReadGradingOf(const std::vector<Pattern*>& patterns, QStringList& names,
                   std::vector<UnReAssignGradingRule::GradingPositions>& positions)
{
    for (Pattern* pattern : patterns) {
        names.push_back(pattern->GetGradeRuleName());
        positions.emplace_back();
        pattern->GetAllGradingPositions(positions.back());
    }
}

} // namespace

std::vector<GradingRuleTable*> PatternEditor::GetGradingRuleTablePointerList() const
{
    std::vector<GradingRuleTable*> tables;
    tables.reserve(m_GradingRuleTableList.size());
    for (const auto& table : m_GradingRuleTableList)
        tables.push_back(table.get());
    return tables;
}

void PatternEditor::ReplaceGradingRuleTableList(
    const std::vector<GradingRuleTable*>& tables,
    std::vector<std::unique_ptr<GradingRuleTable>>& parked)
{
    std::vector<std::unique_ptr<GradingRuleTable>> pool;
    pool.reserve(m_GradingRuleTableList.size() + parked.size());
    for (auto& table : m_GradingRuleTableList)
        pool.push_back(std::move(table));
    for (auto& table : parked)
        pool.push_back(std::move(table));
    m_GradingRuleTableList.clear();
    parked.clear();
    for (GradingRuleTable* wanted : tables) {
        auto found = std::find_if(pool.begin(), pool.end(),
                                  [wanted](const auto& table) { return table.get() == wanted; });
        tsAssert(found != pool.end(), __FILE__, __LINE__);
        if (found != pool.end())
            m_GradingRuleTableList.push_back(std::move(*found));
    }
    for (auto& table : pool)
        if (table)
            parked.push_back(std::move(table));
}

unsigned PatternEditor::GetCurrentSizeIndex(const QString& name) const
{
    const GradingRuleTable* table = GetGradingRuleTable(name);
    return table ? table->GetDefaultSizeIndex() : 0;
}

void PatternEditor::SetCurrentSizeIndex(const QString& name, unsigned index)
{
    if (GradingRuleTable* table = GetGradingRuleTable(name))
        table->SetDefaultSize(index);
}

unsigned PatternEditor::GetGradingDefaultSize(const Pattern* pattern) const
{
    return pattern ? GetCurrentSizeIndex(pattern->GetGradeRuleName()) : 0;
}

bool PatternEditor::ChangeGradingSize(const QString& name, unsigned index, bool withoutUndo)
{
    if (m_GradingRuleTableList.empty())
        return false;
    const unsigned oldSize = GetCurrentSizeIndex(name);
    PatternList graded(false);
    patternList.GetGradingPatterns(name, graded);
    PatternList changed(false);
    graded.GetChangedSizeOfPattern(index, changed);

    UnReChangeGradingSize::ShownPositions before;
    if (!withoutUndo) {
        // The size is tried on ghost copies first: a size whose outlines are not valid
        // (self-intersecting, for example) is refused before anything changes.
        Library* const library = Library::GetInstance();
        std::vector<SelectedElement> selection;
        library->GetSelectedElementList(selection);
        library->ClearSelection();
        for (Pattern* pattern : changed)
            pattern->ForceSelect();
        MakeGhost();
        library->ClearSelection();
        for (SelectedElement& record : selection)
            record.Select();
        GetGhostPatternList().ChangedSize(index, false);
        for (Pattern* ghost : GetGhostPatternList())
            ghost->ReflectShapeModification(true, false);
        const bool valid = GetGhostPatternList().IsValidShape(true);
        DeleteAllGhostShapeAndPattern();
        if (!valid)
            return false;
        UnReChangeGradingSize::ReadShownPositions(changed, before);
    }

    changed.ChangedSize(index, withoutUndo);
    for (Pattern* pattern : changed)
        pattern->ReflectShapeModification(true, false);
    SetCurrentSizeIndex(name, index);

    if (!withoutUndo) {
        auto* group = new UnReMultipleOperations(this, QObject::tr("Change Grading Size"));
        group->PushUndoFunction(
            new UnReChangeGradingSize(this, changed, name, oldSize, index, before));
        PushBackUnReStack(group);
    }
    return true;
}

QString PatternEditor::GetUniqueGradingRuleName(const GradingRuleTable* table) const
{
    QString base;
    QString candidate;
    int counter = 0;
    if (table) {
        base = table->GetName();
        candidate = base;
    } else {
        base = QObject::tr(kNewGradingRuleBaseName);
        counter = int(m_GradingRuleTableList.size()) + 1;
        candidate = QStringLiteral("%1 %2").arg(base).arg(counter);
    }
    while (IsDuplicatedGradingRuleName(candidate)) {
        ++counter;
        candidate = QStringLiteral("%1 %2").arg(base).arg(counter);
    }
    return candidate;
}

bool PatternEditor::IsDuplicatedGradingRuleName(const QString& name) const
{
    return std::any_of(m_GradingRuleTableList.begin(), m_GradingRuleTableList.end(),
                       [&name](const auto& table) { return table->GetName() == name; });
}

GradingRuleTable* PatternEditor::GetDuplicatedGradingRuleName(const GradingRuleTable* table) const
{
    if (!table)
        return nullptr;
    const QString name = table->GetName();
    for (const auto& each : m_GradingRuleTableList) {
        if (each->GetName() == name)
            return each.get();
    }
    return nullptr;
}

void PatternEditor::ChangedGradingRuleName(const QString& oldName, const QString& newName)
{
    PatternList graded(false);
    patternList.GetGradingPatterns(oldName, graded);
    for (Pattern* pattern : graded)
        pattern->SetGradeRuleName(newName);
}

GradingRuleTable* PatternEditor::AddGradingRuleTable(UnReMultipleOperations* group)
{
    const std::vector<GradingRuleTable*> before = GetGradingRuleTablePointerList();
    auto created = std::make_unique<GradingRuleTable>(
        GetUniqueGradingRuleName(nullptr), QStringList{QObject::tr(kFirstGradingSizeName)}, 0);
    GradingRuleTable* table = created.get();
    m_GradingRuleTableList.push_back(std::move(created));
    RecordInto(*this, group,
               new UnReChangeGradingRule(this, QObject::tr("Add Grading Rule"), before));
    return table;
}

void PatternEditor::DeleteGradingRuleTable(GradingRuleTable* table)
{
    const std::vector<GradingRuleTable*> before = GetGradingRuleTablePointerList();
    std::vector<GradingRuleTable*> after = before;
    auto found = std::find(after.begin(), after.end(), table);
    if (!table || found == after.end())
        return;
    after.erase(found);

    const QString name = QObject::tr("Delete Grading Rule");
    auto* group = new UnReMultipleOperations(this, name);
    PatternList graded(false);
    patternList.GetGradingPatterns(table->GetName(), graded);
    RemoveGradedSize(graded, group);

    std::vector<std::unique_ptr<GradingRuleTable>> removed;
    ReplaceGradingRuleTableList(after, removed);
    auto* record = new UnReChangeGradingRule(this, name, before);
    // The record keeps the removed table alive for its undo.
    record->KeepTables(removed);
    group->PushUndoFunction(record);
    PushBackUnReStack(group);
    RefreshRenderer();
}

void PatternEditor::AssignGradingRuleTable(GradingRuleTable* table, UnReMultipleOperations* group)
{
    std::vector<Pattern*> selected;
    GetSelectedPatternList(selected);
    const std::vector<Pattern*> patterns = GradingPatternsWithLinked(selected, true);
    if (!table || patterns.empty())
        return;
    UnReMultipleOperations* const own =
        group ? nullptr
              : new UnReMultipleOperations(this, QObject::tr("Assign Grading Rule Table"));
    UnReMultipleOperations* const into = group ? group : own;

    Library* const library = Library::GetInstance();
    std::vector<SelectedElement> before;
    library->GetSelectedElementList(before);
    library->ClearSelection();
    table->ForceSelect();
    std::vector<SelectedElement> after;
    library->GetSelectedElementList(after);
    into->PushUndoFunction(new UnReSelection(this, before, after));

    std::vector<Pattern*> changed;
    for (Pattern* pattern : patterns) {
        if (pattern->GetGradeRuleName().compare(table->GetName(), Qt::CaseInsensitive) != 0)
            changed.push_back(pattern);
    }
    QStringList formerNames;
    std::vector<UnReAssignGradingRule::GradingPositions> formerPositions;
    ReadGradingOf(changed, formerNames, formerPositions);
    for (Pattern* pattern : changed)
        pattern->ResetGradingRule(table->GetName(), unsigned(table->GetGradingSize()));
    if (!changed.empty())
        into->PushUndoFunction(new UnReAssignGradingRule(this, QObject::tr("Assign Grading Rule"),
                                                         changed, formerNames, formerPositions));
    if (own)
        PushBackUnReStack(own);
}

void PatternEditor::RemoveGradedSize(PatternList& patterns, UnReMultipleOperations* group)
{
    std::vector<Pattern*> changed;
    for (Pattern* pattern : patterns)
        if (pattern)
            changed.push_back(pattern);
    if (changed.empty())
        return;
    QStringList formerNames;
    std::vector<UnReAssignGradingRule::GradingPositions> formerPositions;
    ReadGradingOf(changed, formerNames, formerPositions);
    for (Pattern* pattern : changed)
        pattern->ResetGradingRule(QString(), 1);
    RecordInto(*this, group,
               new UnReAssignGradingRule(this, QObject::tr("Remove Grading"), changed, formerNames,
                                         formerPositions));
}

void PatternEditor::RemoveGradedSize()
{
    std::vector<Pattern*> selected;
    GetSelectedPatternList(selected);
    PatternList patterns(false);
    for (Pattern* pattern : GradingPatternsWithLinked(selected, false))
        patterns.push_back(pattern);
    RemoveGradedSize(patterns, nullptr);
}

void PatternEditor::AddGradingSize(GradingRuleTable* table, const QString& name)
{
    if (!table)
        return;
    table->AddGradingSize(name);
    PatternList graded(false);
    patternList.GetGradingPatterns(table->GetName(), graded);
    graded.AddGradingSize();
    std::vector<UnReChangeHierachyOfGradingSize::GradingPositions> positions(graded.size());
    for (size_t i = 0; i < graded.size(); ++i)
        graded[i]->GetAllGradingPositions(positions[i]);
    PushBackUnReStack(
        new UnReChangeHierachyOfGradingSize(this, QObject::tr("Change Grading Size"), graded, table,
                                            name, table->GetGradingSize() - 1, true, positions));
}

void PatternEditor::DeleteGradingSize(GradingRuleTable* table, int index)
{
    if (!table || index < 0 || index >= table->GetGradingSize())
        return;
    PatternList graded(false);
    patternList.GetGradingPatterns(table->GetName(), graded);
    std::vector<UnReChangeHierachyOfGradingSize::GradingPositions> positions(graded.size());
    for (size_t i = 0; i < graded.size(); ++i)
        graded[i]->GetAllGradingPositions(positions[i]);
    const QString sizeName = table->DeleteGradingSize(index);
    graded.DeleteGradingSize(index);
    PushBackUnReStack(new UnReChangeHierachyOfGradingSize(this, QObject::tr("Change Grading Size"),
                                                          graded, table, sizeName, index, false,
                                                          positions));
}

void PatternEditor::SetGradingPosition(PatternList& patterns, std::vector<Shape2D*>& shapes,
                                       std::vector<PointList>& pointLists,
                                       std::vector<std::pair<unsigned, vec2>>& pairs, int base,
                                       bool flag)
{
    if (shapes.empty())
        return;
    tsAssert(shapes.size() == pointLists.size(), __FILE__, __LINE__);
    const std::vector<Pattern*> related = GradingPatternsWithLinked(patterns, true);
    UnReEditGradingPosition::GradingPositions before;
    UnReEditGradingPosition::ReadGradingPositions(related, before);
    for (size_t i = 0; i < shapes.size() && i < pointLists.size(); ++i) {
        mat3 worldToLocal = shapes[i]->GetWtoL();
        pointLists[i].SetGradingPosition(base, pairs, worldToLocal, flag);
    }
    ReflectGradingOnPatterns(related);
    PushBackUnReStack(
        new UnReEditGradingPosition(this, related, shapes, pointLists, pairs, before));
    RefreshRenderer();
}

void PatternEditor::SetGradingPosition(PatternList& patterns,
                                       std::vector<std::pair<unsigned, vec2>>& pairs, int base,
                                       bool flag)
{
    if (patterns.empty())
        return;
    std::vector<Shape2D*> shapes;
    std::vector<PointList> pointLists;
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->GetSelectedPointList(shapes, pointLists, true, true);
    SetGradingPosition(patterns, shapes, pointLists, pairs, base, flag);
}

void PatternEditor::FlipHorizontallyForGrading()
{
    FlipGradingPosition(true);
}

void PatternEditor::FlipVerticallyForGrading()
{
    FlipGradingPosition(false);
}

void PatternEditor::FlipGradingPosition(bool horizontal)
{
    Shape2D* const shape = GetPickedShape();
    if (!shape)
        return;
    Point* point = shape->GetPickedPoint();
    if (!point && shape->GetPickedLine())
        point = shape->GetPickedLine()->GetStartPt();
    Pattern* const pattern = shape->GetParentPattern();
    if (!point || !pattern || pattern->GetGradeRuleName().isEmpty())
        return;
    GradingRuleTable* const table = GetGradingRuleTable(pattern->GetGradeRuleName());
    if (!table)
        return;

    const unsigned base = table->GetDefaultSizeIndex();
    const mat3 localToWorld = shape->GetLtoW();
    const vec2 shown = localToWorld * point->GetPosition();
    // The mirror axis runs through the shown position: vertical for a horizontal flip,
    // horizontal for a vertical one. Unit directions keep the axis defined for a point
    // on a world axis too.
    const vec2 axis = horizontal ? vec2(0.0f, 1.0f) : vec2(1.0f, 0.0f);
    std::vector<std::pair<unsigned, vec2>> pairs;
    const std::vector<vec2>& sizes = point->GetGradingPositionList();
    for (unsigned i = 0; i < unsigned(sizes.size()); ++i) {
        if (i == base)
            continue;
        const vec2 flipped = point->GetFlipGradingPosition(shown, axis, int(i), localToWorld);
        pairs.emplace_back(i, flipped - localToWorld * sizes[i]);
    }
    if (pairs.empty())
        return;
    PatternList patterns(false);
    patterns.push_back(pattern);
    SetGradingPosition(patterns, pairs, int(base), false);
}

void PatternEditor::ResetGradingSize(Pattern* pattern, PointList& points, GradingRuleTable* table)
{
    if (!pattern)
        return;
    points.ResetGradingRule(table ? unsigned(table->GetGradingSize()) : 1u);
    ReflectGradingOnPatterns({pattern});
}

} // namespace Tessaline
