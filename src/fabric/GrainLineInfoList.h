#pragma once
// The grain lines of a fabric shape, one per colourway of the document, by value.

#include "fabric/GrainLineInfo.h"

#include <vector>

namespace Tessaline {

class GrainLineInfoList {
  public:
    // One default grain line per colourway of the document (at least one).
    GrainLineInfoList();

    unsigned int GetGrainLineInfoCount() const
    {
        return static_cast<unsigned int>(m_GrainLineInfoList.size());
    }
    // The current colourway's entry (the first for a list shorter than the colourways);
    // of the given one (a default entry beyond the list).
    GrainLineInfo GetGrainLineInfo() const;
    GrainLineInfo GetGrainLineInfo(unsigned int index) const;
    void SetGrainLineInfo(const GrainLineInfo& info);
    // Inserts a copy at index (appended beyond the count); erasing beyond it does nothing.
    void InsertGrainLineInfo(unsigned int index, const GrainLineInfo& info);
    void EraseGrainLineInfo(unsigned int index);

  private:
    unsigned int CurrentIndex() const;

    std::vector<GrainLineInfo> m_GrainLineInfoList;
};

} // namespace Tessaline
