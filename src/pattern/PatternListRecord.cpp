// PatternList: the variant-map record of the list: the size names, one map per piece with
// its kind, and the symmetric and instance partners stored as places in the list.
//
// Reading keeps the record's numbering: a stored place names the record's entry at that
// place, so an entry that cannot be read leaves out only its own piece and its own links.
// Links that name no readable piece, or the piece itself, are skipped with a warning.

#include "pattern/PatternList.h"

#include "core/text/StringIO.h"
#include "editor/PatternEditor.h"
#include "exchange/GradingRuleTable.h"
#include "fabric/FabricLibrary.h"
#include "fileformat/PatternFileLoadOption.h"
#include "pattern/CurvedPattern.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "trim/BindingPattern.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QObject>
#include <QtCore/QtGlobal>

namespace Tessaline {

namespace {

constexpr const char* kListSizeIndexKey = "uiCurrentSizeIndex";
constexpr const char* kListSizeNamesKey = "listSizeName";
constexpr const char* kListPatternsKey = "listPattern";
constexpr const char* kListSymmetricKey = "arrSymmetricIndex";
constexpr const char* kListInstancesKey = "listInstance";
constexpr const char* kListInstanceIndexKey = "arrInstanceIndex";
constexpr const char* kListOldKindKey = "uiPatternType";
constexpr const char* kListKindKey = "enPatternType";

// The version the clipboard copies are read with.
constexpr unsigned kGhostRecordVersion = 1000;
// No symmetric partner in "arrSymmetricIndex".
constexpr int32_t kListNoPartner = -1;

// The older kind code: 3 button head, 1 curved pattern, 2 piping, 0 any other piece.
uint32_t OldPatternKindCode(const Pattern& pattern)
{
    if (pattern.IsButtonHead())
        return 3;
    if (pattern.IsCurvedPattern())
        return 1;
    if (pattern.IsPipingPattern())
        return 2;
    return 0;
}

// The kind an entry names: "enPatternType" when it reads as an enumeration, else the older
// code. An older code outside 0 to 3 is read as a plain piece.
PatternType RecordedPatternKind(const TSVariantMap& entry)
{
    PatternType kind = PATTERN_TYPE_PATTERN;
    if (entry.toEnum(kListKindKey, kind))
        return kind;
    uint32_t old = 0;
    entry.toUInt(kListOldKindKey, old);
    switch (old) {
    case 1:
        return PATTERN_TYPE_CURVED;
    case 2:
        return PATTERN_TYPE_PIPING;
    case 3:
        return PATTERN_TYPE_BUTTON_HEAD;
    default:
        if (old != 0)
            qWarning("Pattern list record: unknown piece kind %u, read as a plain piece", old);
        return PATTERN_TYPE_PATTERN;
    }
}

// The record's piece at place, or null (with a warning naming the link) when the place
// names no piece that was read, or names the piece itself.
Pattern* LinkedRecordPiece(const std::vector<Pattern*>& loaded, std::size_t self, int64_t place,
                           const char* link)
{
    if (place < 0 || std::size_t(place) >= loaded.size() || !loaded[std::size_t(place)]) {
        qWarning("Pattern list record: the %s link of piece %zu names no piece (%lld); "
                 "the link is skipped",
                 link, self, static_cast<long long>(place));
        return nullptr;
    }
    if (std::size_t(place) == self) {
        qWarning("Pattern list record: piece %zu is its own %s partner; the link is skipped", self,
                 link);
        return nullptr;
    }
    return loaded[std::size_t(place)];
}

// How many link entries can be read; warns when the record holds another count than
// pieces.
std::size_t ReadableLinkCount(std::size_t entries, std::size_t pieces, const char* key)
{
    if (entries != pieces)
        qWarning("Pattern list record: \"%s\" holds %zu entries for %zu pieces; only the "
                 "entries of existing pieces are read",
                 key, entries, pieces);
    return std::min(entries, pieces);
}

constexpr int kOuterPuckeringLineKind = ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING;

ThickParametricLineList OuterPuckeringLines(const Shape2D& shape)
{
    ThickParametricLineList lines;
    shape.GetThickParametricLineList(lines, kOuterPuckeringLineKind);
    return lines;
}

// Every outer-puckering line of a has, at the same place, its symmetric partner on b.
bool OuterPuckeringMirrored(const Shape2D& a, const Shape2D& b)
{
    const ThickParametricLineList linesA = OuterPuckeringLines(a);
    const ThickParametricLineList linesB = OuterPuckeringLines(b);
    if (linesA.size() != linesB.size())
        return false;
    for (std::size_t j = 0; j < linesA.size(); ++j) {
        if (LinkedPrimitive::GetSymmetry(linesA[j], false) != linesB[j])
            return false;
    }
    return true;
}

// The piece and each of its inner shapes carry the mirror of their partner's puckering.
bool PairPuckeringMirrored(const Pattern& piece, const Pattern& partner)
{
    if (!OuterPuckeringMirrored(piece, partner))
        return false;
    for (Shape2D* inner : piece.GetInnerShapes()) {
        Shape2D* const twin = inner ? LinkedPrimitive::GetSymmetry(inner, false) : nullptr;
        tsAssert(twin != nullptr, __FILE__, __LINE__);
        if (!twin || !OuterPuckeringMirrored(*inner, *twin))
            return false;
    }
    return true;
}

// The target's outer puckering becomes the mirror of the source's. The former lines leave
// the target's list (its owner list keeps them until the shape is cleared, as for any
// undoable removal) and their links are broken.
void MirrorOuterPuckering(Shape2D& source, Shape2D& target)
{
    SymmetryPairVector broken;
    for (ThickParametricLine* line : OuterPuckeringLines(target))
        if (line)
            line->Symmetry::UnlinkSymmetry(broken);
    target.SetThickParametricLineList(ThickParametricLineList(), kOuterPuckeringLineKind);
    for (ThickParametricLine* line : OuterPuckeringLines(source)) {
        if (!line)
            continue;
        auto* mirrored = new ThickParametricLine(line, line->GetThickLineType());
        if (!mirrored->SymmetricSet(*line)) {
            delete mirrored;
            continue;
        }
        target.InsertThickParametricLineList(mirrored, kOuterPuckeringLineKind);
        target.AddToOwnedList(mirrored, kOuterPuckeringLineKind);
        mirrored->LinkSymmetry(line);
    }
}

} // namespace

Pattern* PatternList::CreatePatternOfType(PatternType type)
{
    switch (type) {
    case PATTERN_TYPE_CURVED:
        return new CurvedPattern();
    case PATTERN_TYPE_PATTERN:
        return new Pattern();
    case PATTERN_TYPE_BINDING:
        return new BindingPattern();
    default:
        // Trims and button heads build their own classes; until then the piece is kept as
        // a plain piece so that nothing of it is lost.
        qWarning("Pattern list record: piece kind %d is read as a plain piece", int(type));
        return new Pattern();
    }
}

void PatternList::SavePac(TSVariantMap& record, bool forSimulationPackage)
{
    UpdateIndex();
    record.addKeyVal(kListSizeIndexKey, uint32_t(m_CurrentSizeIndex));
    TSVariantList names;
    for (const QString& name : m_SizeNameList)
        WriteString(names, name);
    record.addKeyVal(kListSizeNamesKey, std::move(names));

    TSVariantList pieces;
    for (Pattern* pattern : *this) {
        if (!pattern) {
            // Not a map: the reader skips it and keeps the places of the others.
            pieces.appendVal(TSVariantList());
            continue;
        }
        TSVariantMap entry;
        entry.addKeyVal(kListOldKindKey, OldPatternKindCode(*pattern));
        entry.addKeyVal(kListKindKey, pattern->GetPatternType());
        pattern->SavePac(entry, forSimulationPackage);
        pieces.appendVal(std::move(entry));
    }
    record.addKeyVal(kListPatternsKey, std::move(pieces));

    TSVariantArray symmetric;
    for (std::size_t i = 0; i < size(); ++i) {
        Pattern* const partner = LinkedPrimitive::GetSymmetry((*this)[i], false);
        const std::uint32_t place = GetPatternIndex(partner);
        const bool listed = place != kNoPattern && place != i;
        symmetric.appendVal(listed ? int32_t(partner->GetListIndex()) : kListNoPartner);
    }
    record.addKeyVal(kListSymmetricKey, std::move(symmetric));

    TSVariantList instances;
    for (std::size_t i = 0; i < size(); ++i) {
        TSVariantArray places(static_cast<const uint32_t*>(nullptr), 0);
        if (Pattern* const pattern = (*this)[i]) {
            std::vector<Pattern*> ring;
            LinkedPrimitive::GetLinkedElements(pattern, false, true, ring);
            tsAssert(!ring.empty(), __FILE__, __LINE__);
            for (Pattern* member : ring) {
                for (std::size_t j = 0; j < size(); ++j) {
                    if (j != i && (*this)[j] == member)
                        places.appendVal(uint32_t(member->GetListIndex()));
                }
            }
        }
        TSVariantMap entry;
        entry.addKeyVal(kListInstanceIndexKey, std::move(places));
        instances.appendVal(std::move(entry));
    }
    record.addKeyVal(kListInstancesKey, std::move(instances));
}

void PatternList::LoadSizeNames(const TSVariantMap& record, const PatternFileLoadOption& option)
{
    TSVariantList stored;
    if (!record.toList(kListSizeNamesKey, stored))
        return;
    QStringList names;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        QString name;
        ReadString(stored[i], name);
        if (!name.isEmpty())
            names.append(name);
    }
    PatternEditor* const editor = CurrentPatternEditor();
    if (names.size() > 1 && editor)
        editor->AddGradingRuleTable(
            std::make_unique<GradingRuleTable>(option.GetFilePath(), names, m_CurrentSizeIndex));
}

void PatternList::AddLoadedPattern(Pattern* pattern, bool ghost)
{
    if (ghost)
        push_back(pattern);
    else
        AddPattern(pattern, CurrentPatternEditor());
}

void PatternList::LinkLoadedSymmetry(const TSVariantMap& record,
                                     const std::vector<Pattern*>& loaded)
{
    TSVariantArray stored;
    if (!record.toArray(kListSymmetricKey, stored))
        return;
    const std::size_t count = ReadableLinkCount(stored.size(), loaded.size(), kListSymmetricKey);
    for (std::size_t k = 0; k < count; ++k) {
        int32_t place = kListNoPartner;
        if (!loaded[k] || !stored.toInt(k, place) || place < 0)
            continue;
        if (Pattern* const partner = LinkedRecordPiece(loaded, k, place, "symmetric"))
            loaded[k]->LinkSymmetry(static_cast<Symmetry*>(partner));
    }
}

void PatternList::LinkLoadedInstances(const TSVariantMap& record,
                                      const std::vector<Pattern*>& loaded)
{
    TSVariantList stored;
    if (!record.toList(kListInstancesKey, stored))
        return;
    const std::size_t count = ReadableLinkCount(stored.size(), loaded.size(), kListInstancesKey);
    for (std::size_t k = 0; k < count; ++k) {
        Pattern* const piece = loaded[k];
        TSVariantMap entry;
        TSVariantArray places;
        if (!piece || piece->IsInstanceExist() || !stored[k].toMap(entry) ||
            !entry.toArray(kListInstanceIndexKey, places))
            continue;
        for (std::size_t j = 0; j < places.size(); ++j) {
            uint32_t place = 0;
            if (!places.toUInt(j, place))
                continue;
            if (Pattern* const other = LinkedRecordPiece(loaded, k, int64_t(place), "instance"))
                piece->LinkInstance(static_cast<Instance*>(other));
        }
    }
}

void PatternList::RepairSymmetricOuterPuckering()
{
    std::vector<const Pattern*> visited;
    const auto seen = [&](const Pattern* piece) {
        return std::find(visited.begin(), visited.end(), piece) != visited.end();
    };
    for (Pattern* piece : *this) {
        Pattern* const partner = piece ? LinkedPrimitive::GetSymmetry(piece, false) : nullptr;
        if (!partner || seen(piece))
            continue;
        visited.push_back(piece);
        visited.push_back(partner);
        if (PairPuckeringMirrored(*piece, *partner))
            continue;
        const bool pieceLeads =
            OuterPuckeringLines(*piece).size() > OuterPuckeringLines(*partner).size();
        Pattern& source = pieceLeads ? *piece : *partner;
        Pattern& target = pieceLeads ? *partner : *piece;
        MirrorOuterPuckering(source, target);
        const std::size_t inner = source.GetInnerShapes().size();
        tsAssert(inner == target.GetInnerShapes().size(), __FILE__, __LINE__);
        if (inner != target.GetInnerShapes().size())
            continue;
        for (std::size_t i = 0; i < inner; ++i) {
            Shape2D* const from = source.GetInnerShapes()[i];
            Shape2D* const to = target.GetInnerShapes()[i];
            if (from && to)
                MirrorOuterPuckering(*from, *to);
        }
    }
}

void PatternList::GiveSingleGradeRuleName()
{
    PatternEditor* const editor = CurrentPatternEditor();
    if (!editor || editor->GetGradingRuleTableList().size() != 1)
        return;
    const QString& name = editor->GetGradingRuleTableList().front()->GetName();
    for (Pattern* pattern : *this) {
        if (pattern && pattern->GetGradeRuleName().isEmpty())
            pattern->SetGradeRuleName(name);
    }
}

bool PatternList::LoadPacCommonFunc(const TSVariantMap& record, const PatternFileLoadOption& option,
                                    unsigned version, unsigned baseIndex, unsigned passThrough1,
                                    FabricLibrary& fabrics, unsigned passThrough2,
                                    unsigned passThrough3, unsigned passThrough4,
                                    bool savedInHDGarmentMode, bool ghost)
{
    uint32_t sizeIndex = 0;
    if (record.toUInt(kListSizeIndexKey, sizeIndex))
        m_CurrentSizeIndex = sizeIndex;
    LoadSizeNames(record, option);

    TSVariantList entries;
    if (!record.toList(kListPatternsKey, entries)) {
        qWarning("Pattern list record: no \"%s\"; no piece is read", kListPatternsKey);
        return false;
    }
    Library* const registry = Library::HasInstance() ? Library::GetInstance() : nullptr;
    const QString progressText = QObject::tr("Loading Patterns");
    if (registry)
        registry->SetProgress(progressText, 1);
    // The piece read from each entry, by the entry's place; null where none was read.
    std::vector<Pattern*> loaded(entries.size(), nullptr);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (registry)
            registry->SetProgress(int(double(k) / double(entries.size()) * 100.0));
        TSVariantMap entry;
        if (!entries[k].toMap(entry)) {
            qWarning("Pattern list record: entry %zu is not a piece and is skipped", k);
            continue;
        }
        Pattern* const piece = CreatePatternOfType(RecordedPatternKind(entry));
        AddLoadedPattern(piece, ghost);
        if (!piece->LoadPac(entry, option, version, baseIndex, passThrough1, fabrics, passThrough2,
                            passThrough3, passThrough4, TS_MESSAGE_INFORMATION,
                            savedInHDGarmentMode)) {
            DiscardLoadedPattern(piece, ghost);
            continue;
        }
        loaded[k] = piece;
    }
    LinkLoadedSymmetry(record, loaded);
    LinkLoadedInstances(record, loaded);
    GiveSingleGradeRuleName();
    RepairSymmetricOuterPuckering();
    return true;
}

void PatternList::DiscardLoadedPattern(Pattern* pattern, bool ghost)
{
    EraseChild(pattern);
    if (ghost) {
        delete pattern;
        return;
    }
    if (Library::HasInstance())
        Library::GetInstance()->UnlinkPattern(pattern);
    else
        delete pattern;
}

bool PatternList::LoadPac(const TSVariantMap& record, const PatternFileLoadOption& option,
                          unsigned version, PatternEditor*, unsigned baseIndex,
                          unsigned passThrough1, FabricLibrary& fabrics, unsigned passThrough2,
                          unsigned passThrough3, unsigned passThrough4, bool,
                          bool savedInHDGarmentMode)
{
    return LoadPacCommonFunc(record, option, version, baseIndex, passThrough1, fabrics,
                             passThrough2, passThrough3, passThrough4, savedInHDGarmentMode, false);
}

bool PatternList::LoadCopiedPacForGhost(const TSVariantMap& record)
{
    FabricLibrary fabrics(false);
    PatternFileLoadOption option;
    option.SetAppend(true);
    return LoadPacCommonFunc(record, option, kGhostRecordVersion, 0, 0, fabrics, 0, 0, 0, false,
                             true);
}

} // namespace Tessaline
