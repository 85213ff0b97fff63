#pragma once
// The ordered list of the garment's pattern pieces, with the garment's grading size names
// and the index of the size being shown. The pattern editor's garment holds the garment's
// own list; every other list is a short-lived view built by its user. A list deletes its
// patterns only in DeleteAll (when it owns them or is told to), never when destroyed.
//
// The members are spread over:
//   PatternList.h        the solver triangle and vertex maps
//   PatternList.cpp      copies, adding and removing pieces, lookups, picking, drawing,
//                        bounds and centres
//   PatternListRecord.cpp the variant-map record of the list (kinds, sizes and links)

#include "mathsim/PLIndex.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "pattern/Pattern.h"
#include "pattern/PatternType.h"
#include "scene/TSAABB.h"
#include "scene/TransformerVector.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class QPainter;
class TSVariantMap;

namespace Tessaline {

class Camera;
class FabricLibrary;
class FabricShape2D;
class Pan;
class PatternEditor;
class PatternFileLoadOption;
class TransformerList;

class PatternList : public TransformerVector<Pattern*> {
  public:
    // Answer of the index lookups for a null or absent pattern.
    static constexpr std::uint32_t kNoPattern = 0xFFFFFFFFu;

    // An empty list; current size index 0.
    explicit PatternList(bool ownsElements);
    // The pointers, the ownership flag, the size names and the current size index.
    PatternList(const PatternList& other);
    // Only the pointers: the size names, the current size index and the ownership flag of
    // this list stay.
    PatternList& operator=(const PatternList& other);
    // Runs Clear first, so no pattern is deleted whatever the ownership flag.
    ~PatternList() override;

    // Sets the ownership flag and the current size index 0.
    void Initialize(bool ownsElements);
    // Empties the size names and the pointers (deleting nothing); size index 0.
    void Clear();
    // Deletes the patterns when force is set or the list owns them, empties the pointers
    // and the size names; the current size index stays.
    void DeleteAll(bool force) override;
    // A new non-owning list of the given pointers, in order.
    static std::unique_ptr<PatternList> GetPatternList(const std::vector<Pattern*>& patterns);

    unsigned GetCurrentSizeIndex() const { return m_CurrentSizeIndex; }
    void SetCurrentSizeIndex(unsigned index) { m_CurrentSizeIndex = index; }
    const QStringList& GetSizeNameList() const { return m_SizeNameList; }
    void SetSizeNameList(const QStringList& names) { m_SizeNameList = names; }

    // ---- adding and removing pieces ----
    // Appends p, registers it with the registry, raises its reference count and makes it a
    // child of the editor (when one is given). Nothing for a null p.
    void AddPattern(Pattern* p, PatternEditor* editor);
    // Takes out, without deleting, the pieces a delete command removes: the fully selected
    // ones, or those whose selection deletes the shape, unless all their points and lines
    // are locked. The others keep their order.
    void DeleteAllSelected();
    // Writes each piece's place into its list index (null entries are counted).
    void UpdateIndex();

    // ---- lookups ----
    // The place of the first equal pointer; kNoPattern for null or absent.
    std::uint32_t GetPatternIndex(const Pattern* pattern) const;
    bool HasPattern(const Pattern* pattern) const { return GetPatternIndex(pattern) != kNoPattern; }
    bool IsInclude(const Pattern* pattern) const;
    // Some piece's graphics list holds the graphic (buttonholes included).
    bool HasPrintTexture(const PrintTexture* graphic) const;
    // Every piece of other is in this list (true for an empty other).
    bool IsInclude(const PatternList& other) const;
    // The first piece with that identity; else the first inner shape with it (pieces in
    // order, inner shapes in order); else null.
    Shape2D* GetPatternFromGID(const CombinationGID& gid) const;
    // Per piece: the piece when selected, then (unless the piece with its children is
    // wholly selected) its selected child transformers.
    void GetSelectedTransformerList(TransformerList& out) const;
    void GetFabricShape2DList(std::vector<FabricShape2D*>& out) const;

    // ---- picking and drawing ----
    // The first piece in list order whose shape pick hits; null when none.
    Pattern* Pick(const vec2& position, float tolerance, Camera* camera) const;
    // Instance and symmetric pans (when shown), the pieces other than button heads, then
    // the button heads. The fifth argument is not used.
    void Render(int drawFlags, bool flag, RenderMode mode, Camera* camera, bool, bool drawTrims);
    void RenderQT(QPainter* painter, bool a, bool b, bool showSync, RenderMode mode);

    // ---- bounds and centres ----
    // The union of the pieces' 2D bounding boxes; min and max are left as they are for an
    // empty list.
    void GetBoundingRectangle(vec2& min, vec2& max) const;
    vec2 GetCenter() const;
    // The centre mirrored about the vertical line through axis.x.
    vec2 GetMirrorCenter(const vec2& axis) const;
    // The mean of the pieces' 3D centres; zero for an empty list.
    vec3 GetTFCenter() const;
    vec3 GetMirrorTFCenter(const vec3& axis) const;
    // The centre, or for a single piece with an open outline the middle of its outline in
    // world; the origin for an empty list.
    vec2 GetCenterForPatternPaste() const;
    TSAABB<vec3> GetAABB() const;
    // The pan all pieces are arranged on; null when they differ or the list is empty.
    Pan* GetCommonBoundingVolume() const;
    // Adds the images of every piece's fabric.
    void GetImageSet(std::set<Image*>& images) const;

    // ---- the record (PatternListRecord.cpp) ----
    // Writes the list's record; forSimulationPackage is handed to every piece.
    void SavePac(TSVariantMap& record, bool forSimulationPackage);
    // Reads a record into the list: baseIndex is the number of pieces the list held before.
    // Entries and links that cannot be read are skipped with a warning; the rest loads.
    // ghost appends the pieces without registering them. False when the record holds no
    // list of pieces.
    bool LoadPacCommonFunc(const TSVariantMap& record, const PatternFileLoadOption& option,
                           unsigned version, unsigned baseIndex, unsigned passThrough1,
                           FabricLibrary& fabrics, unsigned passThrough2, unsigned passThrough3,
                           unsigned passThrough4, bool savedInHDGarmentMode, bool ghost);
    bool LoadPac(const TSVariantMap& record, const PatternFileLoadOption& option, unsigned version,
                 PatternEditor* editor, unsigned baseIndex, unsigned passThrough1,
                 FabricLibrary& fabrics, unsigned passThrough2, unsigned passThrough3,
                 unsigned passThrough4, bool, bool savedInHDGarmentMode);
    // A clipboard copy as ghost pieces for the paste preview.
    bool LoadCopiedPacForGhost(const TSVariantMap& record);
    // A new piece of the kind; kinds whose class this library does not build yet come back
    // as plain pieces.
    static Pattern* CreatePatternOfType(PatternType type);

    // Whether a pattern of the list wears that very fabric (never for an empty one).
    bool IsFabricReferred(const std::shared_ptr<Fabric>& fabric) const
    {
        return fabric && std::any_of(begin(), end(), [&](Pattern* pattern) {
                   return pattern && pattern->GetFabric() == fabric;
               });
    }

    // ---- solver triangle maps ----
    // Every pattern's map sized to its 3D triangle count, all entries -1.
    void CreateToSimTriangleIndex()
    {
        for (Pattern* pattern : *this)
            pattern->CreateToSimTriangleIndex();
    }
    void ClearToSimTriangleIndex()
    {
        for (Pattern* pattern : *this)
            pattern->ClearToSimTriangleIndex();
    }
    // True for an empty list, else whether the first pattern's map is empty (the maps are
    // made and cleared together).
    bool IsToSimTriangleIndexEmpty() const
    {
        return empty() || front()->IsToSimTriangleIndexEmpty();
    }
    // The solver triangle of (pattern place, triangle); -1 for an empty list, a place
    // outside the list, a triangle beyond the map or one the solver does not hold.
    int GetSimTriangleIndexFromPLIndex(const PLIndex& index) const
    {
        return GetSimTriangleIndexFromPLIndex(*this, index);
    }
    static int GetSimTriangleIndexFromPLIndex(const std::vector<Pattern*>& patterns,
                                              const PLIndex& index)
    {
        const Pattern* pattern = PatternAt(patterns, index);
        return pattern ? pattern->GetToSimTriangleIndex(unsigned(index.index)) : -1;
    }
    // Maps an unmapped triangle that is not collapsed; false, changing nothing, otherwise.
    bool AddPLIndexSimTriangleIndexMap(const PLIndex& index, int simTriangle)
    {
        Pattern* pattern = PatternAt(*this, index);
        return pattern && pattern->AddToSimTriangleIndex(unsigned(index.index), simTriangle);
    }

    // ---- solver vertex maps ----
    // Every pattern's map sized to its 3D vertex count, all entries unmapped.
    void CreateToSimVertexIndex()
    {
        for (Pattern* pattern : *this)
            pattern->CreateToSimVertexIndex();
    }
    void ClearToSimVertexIndex()
    {
        for (Pattern* pattern : *this)
            pattern->ClearToSimVertexIndex();
    }
    // Maps an unmapped vertex; false, changing nothing, when it has an index already or
    // is not in a map.
    bool AddPLIndexSimVertexIndexMap(const PLIndex& index, int simVertex)
    {
        Pattern* pattern = PatternAt(*this, index);
        return pattern && pattern->AddToSimVertexIndex(unsigned(index.index), simVertex);
    }
    // The solver vertex of (pattern place, vertex); -1 when none or out of range.
    int GetSimVertexIndexFromPLIndex(const PLIndex& index) const
    {
        const Pattern* pattern = PatternAt(*this, index);
        return pattern ? pattern->GetToSimVertexIndex(unsigned(index.index)) : -1;
    }

    // Linked patterns and validity after line edits (PatternListLineEdits.cpp)
  public:
    // Appends every pattern of the list with all patterns linked to it (symmetric twin,
    // instances), each once.
    void GetAllRelatedPatternList(PatternList& out) const;
    // Whether every pattern passes Pattern::IsValidShape(showMessage, false); stops at the
    // first failure. True for an empty list.
    bool IsValidShape(bool showMessage) const;

  private:
    // The registry's pattern editor, when there is a registry.
    static PatternEditor* CurrentPatternEditor();
    void AddLoadedPattern(Pattern* pattern, bool ghost);
    // Takes a piece whose record was refused out of the list again and frees it.
    void DiscardLoadedPattern(Pattern* pattern, bool ghost);
    // Record steps (PatternListRecord.cpp).
    void LoadSizeNames(const TSVariantMap& record, const PatternFileLoadOption& option);
    void LinkLoadedSymmetry(const TSVariantMap& record, const std::vector<Pattern*>& loaded);
    void LinkLoadedInstances(const TSVariantMap& record, const std::vector<Pattern*>& loaded);
    void GiveSingleGradeRuleName();
    // Makes the outer puckering of each symmetric pair the mirror of the side that has
    // more lines (on a tie the partner's), where the two sides do not mirror each other.
    void RepairSymmetricOuterPuckering();

    static Pattern* PatternAt(const std::vector<Pattern*>& patterns, const PLIndex& index)
    {
        return index.IsValid() && unsigned(index.pattern) < patterns.size()
                   ? patterns[unsigned(index.pattern)]
                   : nullptr;
    }

    QStringList m_SizeNameList;
    unsigned m_CurrentSizeIndex = 0;
};

} // namespace Tessaline
