#pragma once
// The garment search by image categories: one category score of the categorizer, and one
// entry of a ranking of the search database against an image.

#include <QtCore/QString>

namespace Tessaline {

struct ClothLabelData {
    // The fourteen categories, in label order.
    static constexpr int kLabelCount = 14;

    // The category's label index for the word the categorizer prints (case ignored); -1
    // for a word that is not a category.
    static int GetLabelIndex(const QString& word);

    int label = -1;
    float score = 0.0f;
};

struct RankFilePathData {
    float distance = 0.0f;
    QString filePath;
};

} // namespace Tessaline
