#pragma once
// A shape and one of its lines, collected while the lines of a shape operation's result
// are made again.

namespace Tessaline {

class Line;
class Shape2D;

struct MatchingShapeAndLine {
    Shape2D* shape = nullptr;
    Line* line = nullptr;
};

} // namespace Tessaline
