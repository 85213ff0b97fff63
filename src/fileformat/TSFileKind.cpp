#include "fileformat/TSFileKind.h"

#include <cstring>

namespace Tessaline {
namespace TSFileKind {

namespace {

// The signature comparison ends with a match at this byte when it is zero in both.
constexpr int kShortSignatureEnd = 12;

struct KindEntry {
    const char* code; // null for the kinds with a stored signature of their own
    bool thumbnail;
    bool previews;
};

// clang-format off
constexpr KindEntry kKinds[TSFILE_KIND_COUNT] = {
    {"ZPAC", true,  true },  {"ZPRJ", true,  true },  {"AVT",  true,  true },
    {"POS",  true,  false},  {"AVS",  false, false},  {"MEA",  false, false},
    {"ANM",  true,  false},  {"MTN",  false, false},  {"FAB",  true,  false},
    {"ZFAB", false, false},  {"ARR",  false, false},  {"PAN",  false, false},
    {"TCO",  false, false},  {"CMP",  false, false},  {"CMT",  false, false},
    {"STP",  true,  false},  {"PSP",  false, false},  {"SEW",  true,  false},
    {"SAP",  true,  false},  {"MSTP", true,  false},  {"BTN",  true,  false},
    {"BTH",  true,  false},  {"TAP",  false, false},  {"ZACS", true,  false},
    {"SST",  true,  false},  {"PTP",  true,  false},  {nullptr, true, false},   // 26 ZBLC
    {nullptr, false, false}, {nullptr, false, false},                           // 27 ZCMR, 28 ZMDR
    {"ZSD",  true,  true },  {"ZPL",  true,  true },  {nullptr, true, false},   // 31 ZREST
    {nullptr, false, false},                                                    // 32 SAMD
    {"TRM",  true,  true },
};

struct StoredSignature {
    unsigned int kind;
    unsigned char bytes[kSignatureBytes];
};

// The kinds whose signature text is shorter and ends with a zero byte, as stored.
constexpr StoredSignature kStoredSignatures[] = {
    {TSFILE_ZBLC, {0x20, 0x5A, 0x42, 0x4C, 0x43, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x5A, 0x43}},
    {TSFILE_ZCMR, {0x20, 0x5A, 0x43, 0x4D, 0x52, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x5A, 0x4D}},
    {TSFILE_ZMDR, {0x20, 0x5A, 0x4D, 0x44, 0x52, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x5A, 0x53}},
    {TSFILE_ZREST, {0x20, 0x5A, 0x52, 0x45, 0x53, 0x54, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x53}},
    {TSFILE_SAMD, {0x20, 0x53, 0x41, 0x4D, 0x44, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x54, 0x52}},
};
// clang-format on

bool Matches(const char* bytes, const Signature& signature)
{
    for (int i = 0; i < kSignatureBytes; ++i) {
        if (bytes[i] != signature[std::size_t(i)])
            return false;
        if (i == kShortSignatureEnd && bytes[i] == 0)
            return true;
    }
    return true;
}

} // namespace

bool IsKnown(unsigned int kind)
{
    return kind < TSFILE_KIND_COUNT;
}

// " " + the code padded with spaces to 11 bytes + "QOR ".
Signature SignatureOf(unsigned int kind)
{
    Signature signature;
    for (const StoredSignature& stored : kStoredSignatures) {
        if (stored.kind == kind) {
            std::memcpy(signature.data(), stored.bytes, kSignatureBytes);
            return signature;
        }
    }
    signature.fill(' ');
    if (!IsKnown(kind))
        return signature;
    const char* code = kKinds[kind].code;
    std::memcpy(signature.data() + 1, code, std::strlen(code));
    std::memcpy(signature.data() + 12, "QOR", 3);
    return signature;
}

int Recognise(const char* bytes)
{
    for (unsigned int kind = 0; kind < TSFILE_KIND_COUNT; ++kind) {
        if (Matches(bytes, SignatureOf(kind)))
            return int(kind);
    }
    return -1;
}

bool HasThumbnail(unsigned int kind)
{
    return IsKnown(kind) && kKinds[kind].thumbnail;
}

bool HasPreviews(unsigned int kind)
{
    return IsKnown(kind) && kKinds[kind].previews;
}

} // namespace TSFileKind
} // namespace Tessaline
