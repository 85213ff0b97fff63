#pragma once
// The text of an MTL map statement ("map_Kd" and the others): its options, then the
// texture file. Only the file's name is kept: a texture is always looked up beside the
// MTL file, so a path in the statement ("../../x.png", "/abs/x.png", "C:\dir\x.png")
// can never reach another place.

#include <QtCore/QString>

namespace Tessaline {

class MtlMapStatement {
  public:
    // Splits the text after the statement's name into its leading options ("-s 1 1 1",
    // "-bm 0.5", "-clamp on", ...; words kept as written) and the file's name (the part
    // after the last "/" or "\" and after a drive letter). The name is empty when the
    // path ends in a folder ("dir/", "..").
    static MtlMapStatement Read(const QString& text);

    // The options, then the file's name, one space apart; empty without a file name.
    QString Text() const;

    QString options;
    QString fileName;
};

} // namespace Tessaline
