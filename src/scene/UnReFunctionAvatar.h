#pragma once
// The base of the commands on the avatar and the 3D scene (kind 2). The undo stack drops
// these commands when the avatar changes, since they lose their meaning with it.

#include "scene/UnReFunction.h"

namespace Tessaline {

class UnReFunctionAvatar : public UnReFunction {
  public:
    explicit UnReFunctionAvatar(Editor2D* editor);
    UnReFunctionAvatar(Editor2D* editor, const QString& name);
    ~UnReFunctionAvatar() override;

    // The base line, then "- Avatar".
    void SaveLogFile(FILE* file) override;
};

} // namespace Tessaline
