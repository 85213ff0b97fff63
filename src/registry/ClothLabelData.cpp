#include "registry/ClothLabelData.h"

namespace {

// Index = label.
constexpr const char* kLabelWords[Tessaline::ClothLabelData::kLabelCount] = {
    "blouses", "coat",  "dresses", "hoodies",  "jacket",        "jumper",  "paddingwear",
    "pants",   "shirt", "skirts",  "sweaters", "sweatershirts", "tshirts", "vest",
};

} // namespace

namespace Tessaline {

int ClothLabelData::GetLabelIndex(const QString& word)
{
    for (int i = 0; i < kLabelCount; ++i) {
        if (word.compare(QLatin1String(kLabelWords[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace Tessaline
