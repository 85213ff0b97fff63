#pragma once
// Colour codes and per-channel histograms of images.
//
// A histogram set is three tables of 256 counts in the order red, green, blue; the
// argument int (*tables)[256] points at the first of the three.

#include <QtGui/QColor>

class QImage;
class QString;

namespace Tessaline {

// The opaque colour of a code such as "#FF8000": every character that is not a
// hexadecimal digit is dropped, then digits 0 and 1 make red, 2 and 3 green, 4 and 5
// blue (the first of each pair the high half). Missing digits count 0, later ones are
// ignored, so "fff" gives (255, 240, 0).
QColor ColorCodeToRGB(QString code);

// Counts every pixel's red, green and blue value into the three tables (set to 0 first).
void ComputeHistogram(QImage& image, int (*tables)[256]);
// For each table the running sum, scaled so that its last entry is 255 (entry i becomes
// sum(0..i) / total * 255 in single precision, truncated). A table whose total is 0 gives
// all zeros.
void ComputeCumulative(int (*histogram)[256], int (*cumulative)[256]);
// Sets every target pixel at a source pixel's place to the opaque colour whose channels
// are the source channels looked up in the tables (red, green, blue, as ComputeCumulative
// makes them). Places outside the target are left out.
void HistogramEqualize(QImage& source, QImage& target, int (*tables)[256]);

} // namespace Tessaline
