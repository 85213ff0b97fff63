#pragma once
// The seam graph of a garment: the pattern outlines merged along their sewings, walked by
// the line tools over meshes. The registry caches the graph of the current garment
// (Library::GetMergedGraph); whoever asks for a newly built one fills it.
//
// This holds the empty graph; its nodes and edges come with the line tools.

namespace Tessaline {

class MergedGraph {
  public:
    // An empty graph.
    MergedGraph();
    virtual ~MergedGraph();

  private:
    MergedGraph(const MergedGraph&) = delete;
    MergedGraph& operator=(const MergedGraph&) = delete;
};

} // namespace Tessaline
