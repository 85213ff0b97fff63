#pragma once
// Thumbnails of documents: putting a thumbnail file into a document, and rendering the
// scene's thumbnail (through the host's main frame) into a PNG file beside a document.
//
// A document other than a project, avatar or zipped garment carries its thumbnail in
// front of its own bytes, as a big-endian QDataStream: the 32-bit integer 1000, the
// 64-bit sizes of the thumbnail and of the document, then both as QByteArrays (a 32-bit
// length followed by the bytes).

#include <QtCore/QString>

namespace Tessaline {

// Puts the thumbnail file into the document. A "zprj", "avt" or "zpac" document (any
// letter case) is a zip archive: it is unpacked, the thumbnail is placed at its root
// under its own file name (replacing an entry of that name there), and the archive is
// written anew with its folders and every other entry as they were, hidden entries and
// long names included. Any other document gets the thumbnail-prefixed form.
// The new document is written into a temporary file beside the old one and replaces it
// only when it is complete (AtomicFileSave); on any failure the document stays as it
// was and the result is false. The thumbnail file of a zip document is removed once it
// is in the document, and kept when the document could not be unpacked or written
// again. False for an empty document path.
bool SaveThumbnailFile(QString document, QString thumbnail);

// Renders the thumbnail PNG beside a "zprj", "zpac" or "zblc" document (any letter
// case): the document's path with the extension "png". False for other documents.
bool SaveThumbnailImage(QString& document, int width, int height);

// Writes the main frame's rendering of the scene, width x height pixels, as a PNG file
// at pngPath. A side outside 1 to 4096 is reported ("E12019"). False for an empty path,
// a place that cannot be written, no main frame, or when the main frame gives no
// picture or the file cannot be written (no partial file is left).
bool SaveThumbnail(QString pngPath, int width, int height);

} // namespace Tessaline
