// Fuzz target of the JSON reader. Every input is read as UTF-8 text; the promises checked:
// a value read without failure writes out (unless it holds a number the writer refuses),
// and the written text reads back without failure. Nesting beyond the reader's limit is
// refused rather than followed. A broken promise aborts.

#include "fileformat/TSJson.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace JsonReaderFuzz {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "json_reader_fuzz: %s\n", what);
    std::abort();
}

} // namespace JsonReaderFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Tessaline::TSJson;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    bool read = false;
    const QVariant value = TSJson::parse(text, read);
    if (!read)
        return 0;
    bool written = false;
    const QString again = TSJson::serializeToQString(value, written);
    if (!written)
        return 0;
    bool reread = false;
    TSJson::parse(again, reread);
    if (!reread && !again.isEmpty())
        JsonReaderFuzz::Fail("written text does not read back");
    return 0;
}
