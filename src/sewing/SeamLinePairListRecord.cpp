// SeamLinePairList: the garment record (a list of pair maps), the legacy sequential record
// and the PACX elements of its pairs.
#include "sewing/SeamLinePairList.h"

#include "core/files/RawFields.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairGroupList.h"

#include <QtCore/QObject>

#include <cstdio>
#include <memory>

namespace Tessaline {

namespace {

constexpr const char* kPairListKey = "listSeamLinePair";

constexpr unsigned kFirstBinaryListVersion = 50;
constexpr unsigned kLastColourRepairVersion = 275;
constexpr unsigned kFirstSymmetricIndexVersion = 275;
constexpr unsigned kFirstColourKeptMapVersion = 276;

void ReportLoading(unsigned i, unsigned count)
{
    Library::GetInstance()->SetProgress(QObject::tr("Loading Seam Lines"),
                                        int((100 * i + 100) / count));
}

} // namespace

void SeamLinePairList::SavePac(TSVariantMap& map)
{
    TSVariantList pairs;
    for (SeamLinePair* pair : *this) {
        TSVariantMap record;
        pair->SavePac(record);
        pairs.appendVal(record);
    }
    map.addKeyVal(kPairListKey, pairs);
}

bool SeamLinePairList::LoadPac(const TSVariantMap& map, unsigned version, SeamLinePairGroup* group,
                               Transformer* transformer, unsigned offset, unsigned /*groupOffset*/,
                               unsigned /*wingBase*/, QString folder, bool /*append*/)
{
    TSVariantList pairs;
    if (!map.toList(kPairListKey, pairs))
        return true;
    bool loaded = true;
    const unsigned count = unsigned(pairs.size());
    unsigned i = 0;
    for (const TSVariant& entry : pairs) {
        ReportLoading(i++, count);
        TSVariantMap record;
        if (!entry.toMap(record))
            continue;
        auto pair = std::make_unique<SeamLinePair>();
        loaded = pair->LoadPac(record, version, group, transformer, offset, folder) && loaded;
        AddSeamLine(pair.release());
    }
    m_bSyncSpring = true;
    if (version < kFirstColourKeptMapVersion)
        CheckAndFixSeamLineColor();
    return loaded;
}

bool SeamLinePairList::LoadPac(FILE* file, unsigned version, SeamLinePairGroup* group,
                               SeamLinePairGroupList& groups, Transformer* transformer,
                               unsigned offset, unsigned /*symmetricBase*/, unsigned wingBase,
                               QString folder, bool /*append*/,
                               std::vector<TopStitchStyleProperty*>& newStyles)
{
    if (!file)
        return false;
    const bool binary = version >= kFirstBinaryListVersion;
    uint32_t count = 0;
    int textCount = 0;
    if (binary ? !ReadRawField(file, count)
               : std::fscanf(file, "SeamLinePairCount %d\n", &textCount) != 1 || textCount < 0)
        return false;
    if (!binary)
        count = uint32_t(textCount);
    const size_t first = size();
    for (uint32_t i = 0; i < count; ++i) {
        int ignored = 0;
        if (binary)
            ReportLoading(i, count);
        else if (std::fscanf(file, "SeamLinePair[%d]\n", &ignored) != 1)
            return false;
        SeamLinePairGroup* owner = group;
        if (!owner) {
            // Each pair of an old file without sewings becomes a sewing of its own.
            owner = new SeamLinePairGroup;
            groups.push_back(owner);
        }
        auto pair = std::make_unique<SeamLinePair>();
        const bool read =
            pair->LoadPac(file, version, owner, transformer, offset, wingBase, folder, newStyles);
        AddSeamLine(pair.release());
        if (!read)
            return false;
    }
    if (binary)
        m_bSyncSpring = true;
    if (version <= kLastColourRepairVersion)
        CheckAndFixSeamLineColor();
    if (version < kFirstSymmetricIndexVersion)
        return true;
    // The symmetric counterparts are held by the sewings; the indices are read so that the
    // file stays in step.
    for (size_t i = first; i < size(); ++i) {
        int32_t symmetric = -1;
        if (!ReadRawField(file, symmetric))
            return false;
    }
    return true;
}

void SeamLinePairList::SavePacx(QXmlStreamWriter& writer)
{
    for (SeamLinePair* pair : *this)
        pair->SavePacx(writer);
}

} // namespace Tessaline
