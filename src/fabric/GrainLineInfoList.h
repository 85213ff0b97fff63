#pragma once
// The texture placements of a fabric shape, one per colourway of the document: entry i
// belongs to colourway i. The registry inserts, erases and moves entries together with the
// colourways. Accessors without an index use the registry's current colourway; an index at
// or beyond the end of the list uses entry 0.

#include "fabric/GrainLineInfo.h"

#include <cstdio>
#include <vector>

class TSVariantList;

namespace Tessaline {

class GrainLineInfoList {
  public:
    GrainLineInfoList();
    virtual ~GrainLineInfoList();
    GrainLineInfoList(const GrainLineInfoList&) = default;
    GrainLineInfoList& operator=(const GrainLineInfoList&) = default;

    // Empties the list, then one default entry per colourway of the registry.
    void Initialize();
    unsigned int GetGrainLineInfoListSize() const
    {
        return static_cast<unsigned int>(m_GrainLineInfoList.size());
    }

    GrainLineInfo& GetGrainLineInfo(unsigned int index);
    const GrainLineInfo& GetConstGrainLineInfo(unsigned int index) const;
    GrainLineInfo& GetGrainLineInfo();
    const GrainLineInfo& GetConstGrainLineInfo() const;

    vec2 GetGrainLineTranslation() { return GetGrainLineInfo().GetTranslation(); }
    vec2 GetGrainLineTranslation(unsigned int index)
    {
        return GetGrainLineInfo(index).GetTranslation();
    }
    vec2 GetConstGrainLineTranslation() const { return GetConstGrainLineInfo().GetTranslation(); }
    vec2 GetConstGrainLineTranslation(unsigned int index) const
    {
        return GetConstGrainLineInfo(index).GetTranslation();
    }
    void SetGrainLineTranslation(vec2 translation)
    {
        GetGrainLineInfo().SetTranslation(translation);
    }
    void SetGrainLineTranslation(unsigned int index, vec2 translation)
    {
        GetGrainLineInfo(index).SetTranslation(translation);
    }
    float GetGrainLineTranslationX() { return GetGrainLineInfo().GetTranslationX(); }
    float GetGrainLineTranslationX(unsigned int index)
    {
        return GetGrainLineInfo(index).GetTranslationX();
    }
    void SetGrainLineTranslationX(const float& x) { GetGrainLineInfo().SetTranslationX(x); }
    void SetGrainLineTranslationX(unsigned int index, const float& x)
    {
        GetGrainLineInfo(index).SetTranslationX(x);
    }
    float GetGrainLineTranslationY() { return GetGrainLineInfo().GetTranslationY(); }
    float GetGrainLineTranslationY(unsigned int index)
    {
        return GetGrainLineInfo(index).GetTranslationY();
    }
    void SetGrainLineTranslationY(const float& y) { GetGrainLineInfo().SetTranslationY(y); }
    void SetGrainLineTranslationY(unsigned int index, const float& y)
    {
        GetGrainLineInfo(index).SetTranslationY(y);
    }
    float GetGrainLineAngle() { return GetGrainLineInfo().GetAngle(); }
    float GetGrainLineAngle(unsigned int index) { return GetGrainLineInfo(index).GetAngle(); }
    float GetConstGrainLineAngle() const { return GetConstGrainLineInfo().GetAngle(); }
    float GetConstGrainLineAngle(unsigned int index) const
    {
        return GetConstGrainLineInfo(index).GetAngle();
    }
    // The angle is stored as given.
    void SetGrainLineAngle(float angle) { GetGrainLineInfo().SetAngle(angle); }
    void SetGrainLineAngle(unsigned int index, float angle)
    {
        GetGrainLineInfo(index).SetAngle(angle);
    }

    // Every entry takes the current colourway's placement.
    void Update();
    // Inserts a copy before index (index at most the size; at the size it is appended).
    void InsertGrainLineInfo(unsigned int index, const GrainLineInfo& info);
    // Removes the entry; nothing beyond the list.
    void EraseGrainLineInfo(unsigned int index);
    // For every colourway c, entry c takes other's entry c (other's entry 0 when other is
    // shorter than the colourways).
    void Copy(const GrainLineInfoList& other);
    // Both lists of one size (internal consistency check); every entry exactly equal.
    bool IsEqual(const GrainLineInfoList& other) const;

    // One map per entry in order. Reading rebuilds the list to the registry's colourway
    // count: missing placements copy entry 0, surplus ones are dropped.
    void Save(TSVariantList& list) const;
    void Load(const TSVariantList& list, unsigned int version);
    // A 4-byte count, then the entries. A short record reads false; the list then holds
    // the default placements for every colourway.
    bool Save(FILE* file) const;
    bool Load(FILE* file, unsigned int version);

  private:
    unsigned int CurrentIndex() const;
    // Appends entry 0 (a default entry for an empty list) until there is one per colourway.
    void FillToColourwayCount();

    std::vector<GrainLineInfo> m_GrainLineInfoList;
};

} // namespace Tessaline
