// Fuzz target of the garment record readers. Every input is read twice: as a zip archive
// whose ".pac" and ".blo" entries GetPacBinary collects, the collected bytes then read by
// GetRootMapFromPacBinary; and as record bytes itself. The promises checked: bytes that are
// no archive collect nothing, the collected bytes stay within the zip read caps, the root
// map reader refuses what its header rule refuses and otherwise agrees with the variant
// map's own reader. A broken promise aborts.

#include "core/containers/PacRecord.h"
#include "core/containers/ZipLimits.h"

#include "mathsim/TSVariantMap.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace PacRecordFuzz {

QString g_Folder;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "pac_record_fuzz: %s\n", what);
    std::abort();
}

void CheckRecord(const std::vector<char>& bytes)
{
    TSVariantMap map;
    const bool read = Tessaline::GetRootMapFromPacBinary(bytes, map);
    if (bytes.size() < 8) {
        if (read)
            Fail("a record of fewer than 8 bytes was read");
        return;
    }
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::memcpy(&first, bytes.data(), 4);
    std::memcpy(&second, bytes.data() + 4, 4);
    if ((first < 1000 || second == 3) && read)
        Fail("a record the header rule refuses was read");
    if (first < 1000 || second == 3)
        return;
    TSVariantMap direct;
    if (direct.readFromData(bytes) != read || (read && direct != map))
        Fail("the root map differs from the variant map reader's");
}

} // namespace PacRecordFuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/qor-pac-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        PacRecordFuzz::Fail("cannot make the work folder");
    PacRecordFuzz::g_Folder = QFile::decodeName(folder) + QLatin1Char('/');
    std::atexit([] { QDir(PacRecordFuzz::g_Folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace PacRecordFuzz;
    const QString archive = g_Folder + QStringLiteral("garment.zpac");
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        Fail("cannot write the input");
    file.close();

    std::vector<char> collected;
    Tessaline::GetPacBinary(archive, collected);
    if (!input.startsWith("PK") && !input.contains("PK\x05\x06") && !collected.empty())
        Fail("bytes that are no archive collected a record");
    if (collected.size() > Tessaline::kZipMaxTotalUncompressedBytes)
        Fail("collected past the total cap");
    CheckRecord(collected);
    CheckRecord(std::vector<char>(data, data + size));
    return 0;
}
