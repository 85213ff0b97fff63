#pragma once
// The registry's pictures: one Image per file (per page of an artwork file), shared by
// every texture made from it. Callers address an image by its index in the list, which the
// adding and finding operations return. The library owns its images; a texture holds one
// reference to its image, and Clean (or ClearDangling) deletes the images nothing refers
// to any more. A file that changed on disk gets a new entry; the outdated one stays until
// it is unreferenced.
#include "material/Image.h"
#include "scene/ElementVector.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <vector>

namespace Tessaline {

// The Qt meta-object (the file-change slot) instantiates the owning vector's members,
// which need the complete image type.
class ImageLibrary : public QObject, public ElementVector<Image*> {
    Q_OBJECT

  public:
    explicit ImageLibrary(bool ownsImages = true);
    ~ImageLibrary() override;

    // The index of the current plain picture of the file, read and appended when there is
    // none; -1 for an empty path, a missing file or a file that is no readable picture.
    // Paths compare without regard to case, made absolute first.
    int Add(const QString& path) { return Add(path, false); }
    // Always reads a new entry.
    int AddNew(const QString& path) { return Add(path, true); }
    int Add(const QString& path, bool forceNew);
    // Always a new image of the file of the recoloured kind (params: intensity, grey) or the
    // generated-normal kind (params: intensity); its index, or -1 when it cannot be made.
    int AddForImageProcessing(const QString& path, TS_ImageType kind, const int* params);
    // The first current picture of the file of the kind (TS_ImageType) whose parameters
    // match: the recoloured kind by intensity and grey coefficient, the generated normal
    // map by whether its intensity is zero, the basic kind any plain picture; -1 when none.
    int Find(const QString& path, int kind, const int* params) const;
    // Whether an image of the library has the file name of path (its last component),
    // compared without regard to case; artwork pictures by their artwork file.
    bool IsDuplicatedFileName(const QString& path) const;
    // Deletes the unreferenced images, then makes the GL textures of the others (needs a
    // current context).
    void Clean();
    // Reads again the pictures whose files changed; the list form appends them.
    void Refresh();
    void Refresh(std::vector<Image*>& refreshed);
    void RefreshForced();
    // Composes nothing anywhere; kept for callers.
    void DebugList() const {}

    // The picture of the bitmap file through Add; null when it cannot be read.
    Image* GetImage(const QString& bitmapPath);
    // The picture of a page of an artwork (.ai, .pdf) file; its bitmap is the page's
    // rasterised file, empty while nothing rasterised it.
    Image* GetArtworkImage(const QString& artworkPath, int page);

  public slots:
    // Reads again the picture of one changed file and refreshes the textures that show it;
    // artwork files are given half a second to be written completely first.
    void Refresh(QString fileName);
};
} // namespace Tessaline
