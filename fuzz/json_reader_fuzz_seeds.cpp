// Writes the seed corpus of json_reader_fuzz into the folder given as the only argument:
// the kinds of text the system reads as JSON (a platform response, a garment information
// record, a customer description) and the reader's liberties.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const struct {
        const char* name;
        const char* text;
    } seeds[] = {
        {"response.json", "{\"result\": true, \"items\": [{\"id\": 12, \"name\": \"Tee\"}]}"},
        {"information.json", "{\n\"sizes\" : [ 36, 38, 40 ],\n\"ease\" : 2.5,\n\"fit\" : null\n}"},
        {"description.json", "[ {\"key\": \"Fibre\", \"value\": \"Cotton \\u00e9\\n\"} ]"},
        {"liberties.json", "[,1 2,, -3 4.5e2 1e5 18446744073709551616 truex]"},
    };
    int failures = 0;
    for (const auto& seed : seeds) {
        QFile file(folder + QLatin1String(seed.name));
        failures += !file.open(QIODevice::WriteOnly) || file.write(seed.text) < 0;
    }
    return failures == 0 ? 0 : 1;
}
