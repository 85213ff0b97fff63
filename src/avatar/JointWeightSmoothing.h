#pragma once
// The skinning weights of an avatar skin after its mesh was smoothed (subdivided): the
// vertices of the original mesh keep their weights and every vertex the subdivision added
// is weighted from the two vertices of the edge it was made on.

#include <map>
#include <vector>

namespace Tessaline {

class JointWeight;

// A new array of vertexCount weights for a skin smoothed from originalCount vertices
// (weights holds originalCount records). The first originalCount vertices keep their
// weights. With fewer than two joints every added vertex takes the weights of vertex 0.
// Otherwise each added vertex v listed in parents (v -> its two parent vertices a and b,
// in ascending order of v, so that parents added earlier are weighted first) takes the
// union of a's and b's joints in ascending order, joint j weighing (wa + wb) / 2, or the
// half of the one parent that carries it; the sums are not renormalised. An entry with
// other than two parents fails the consistency check; an entry naming a vertex outside the
// mesh, or an original vertex as the added one, is skipped; added vertices without an entry have no
// influence.
JointWeight* CreateSmoothedJointWeight(JointWeight* weights, unsigned int originalCount,
                                       unsigned int vertexCount, unsigned int jointCount,
                                       const std::map<int, std::vector<int>>& parents);

} // namespace Tessaline
