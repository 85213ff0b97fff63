#pragma once
// The kinds of document container: their 16-byte signatures, which regions each carries,
// and the recognition of a kind from the first bytes of a file.

#include <array>
#include <cstdint>

namespace Tessaline {

enum TSFILE_TYPE : unsigned int {
    TSFILE_ZPAC = 0,
    TSFILE_ZPRJ,
    TSFILE_AVT,
    TSFILE_POS,
    TSFILE_AVS,
    TSFILE_MEA,
    TSFILE_ANM,
    TSFILE_MTN,
    TSFILE_FAB,
    TSFILE_ZFAB,
    TSFILE_ARR,
    TSFILE_PAN,
    TSFILE_TCO,
    TSFILE_CMP,
    TSFILE_CMT,
    TSFILE_STP,
    TSFILE_PSP,
    TSFILE_SEW,
    TSFILE_SAP,
    TSFILE_MSTP,
    TSFILE_BTN,
    TSFILE_BTH,
    TSFILE_TAP,
    TSFILE_ZACS,
    TSFILE_SST,
    TSFILE_PTP,
    TSFILE_ZBLC,
    TSFILE_ZCMR,
    TSFILE_ZMDR,
    TSFILE_ZSD,
    TSFILE_ZPL,
    TSFILE_ZREST,
    TSFILE_SAMD,
    TSFILE_TRM,
    TSFILE_KIND_COUNT
};

namespace TSFileKind {

constexpr int kSignatureBytes = 16;
using Signature = std::array<char, kSignatureBytes>;

// The stored signature of a known kind.
Signature SignatureOf(unsigned int kind);
// The first kind, in kind order, whose signature the 16 bytes carry; -1 when none. The
// comparison ends with a match at byte 12 when that byte is zero in both.
int Recognise(const char* bytes);
bool IsKnown(unsigned int kind);
bool HasThumbnail(unsigned int kind);
// Front, left and back camera previews: garments, projects, avatars, zipper sliders and
// pullers, trims.
bool HasPreviews(unsigned int kind);

} // namespace TSFileKind

} // namespace Tessaline
