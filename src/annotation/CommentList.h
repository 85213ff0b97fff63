#pragma once
// The comment bubbles of a sketch editor, in order. The list does not own its bubbles;
// copies copy the pointers.

#include "annotation/Comment.h"
#include "core/containers/SuperVector.h"

namespace Tessaline {

class CommentList : public SuperVector<Comment*> {
  public:
    CommentList() : SuperVector<Comment*>(false) {}
};

} // namespace Tessaline
