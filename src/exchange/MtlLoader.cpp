#include "exchange/MtlLoader.h"

#include "core/files/PathText.h"
#include "exchange/MtlMapStatement.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

#include <cmath>
#include <vector>

namespace Tessaline {

namespace {

// The statement codes of an MTL line.
enum MtlStatement : int {
    MTL_COMMENT = 0,
    MTL_ILLUM = 1,
    MTL_KA = 2,
    MTL_KD = 3,
    MTL_KS = 4,
    MTL_NS = 5,
    MTL_NI = 6,
    MTL_NEWMTL = 7,
    MTL_MAP_KA = 8,
    MTL_MAP_KD = 9,
    MTL_MAP_KS = 10,
    MTL_MAP_D = 11,
    MTL_D = 12,
    MTL_TR = 13,
    MTL_TF = 14,
    MTL_OTHER = 15,
};

// Statements recognised by their name, the first word of the line.
struct StatementName {
    const char* name;
    MtlStatement code;
};

constexpr StatementName kStatements[] = {
    {"newmtl", MTL_NEWMTL}, {"map_Ka", MTL_MAP_KA}, {"map_Kd", MTL_MAP_KD}, {"map_Ks", MTL_MAP_KS},
    {"map_d", MTL_MAP_D},   {"illum", MTL_ILLUM},   {"Ka", MTL_KA},         {"Kd", MTL_KD},
    {"Ks", MTL_KS},         {"Ns", MTL_NS},         {"Ni", MTL_NI},         {"Tr", MTL_TR},
    {"Tf", MTL_TF},         {"d", MTL_D},
};

// The statement of a line and the text after its name; white space and characters
// outside "A".."z" before the statement are skipped.
MtlStatement ReadStatement(const QString& line, QString& rest)
{
    int start = 0;
    while (start < line.size() && line[start].isSpace())
        ++start;
    if (start < line.size() && line[start] == QLatin1Char('#'))
        return MTL_COMMENT;
    while (start < line.size() &&
           (line[start] < QLatin1Char('A') || line[start] > QLatin1Char('z')))
        ++start;
    const QString statement = line.mid(start);
    for (const StatementName& entry : kStatements) {
        const QLatin1String name(entry.name);
        // The name is a whole word: "disp" and "decal" are not "d".
        if (statement.startsWith(name) &&
            (statement.size() == name.size() || statement[name.size()].isSpace())) {
            rest = statement.mid(name.size());
            return entry.code;
        }
    }
    return MTL_OTHER;
}

// The first count numbers of the text; false when fewer can be read, when one is not
// finite, or when one is negative and negative values are not allowed (shininess and
// opacities; colours outside 0..1 are kept for the material to clamp).
bool ReadNumbers(const QString& text, int count, bool allowNegative, std::vector<float>& out)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    out.clear();
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const float value = i < words.size() ? words[i].toFloat(&ok) : 0.0f;
        if (!ok || !std::isfinite(value) || (value < 0.0f && !allowNegative))
            return false;
        out.push_back(value);
    }
    return true;
}

int NumberCount(MtlStatement code)
{
    switch (code) {
    case MTL_KA:
    case MTL_KD:
    case MTL_KS:
    case MTL_TF:
        return 3;
    case MTL_NS:
    case MTL_D:
    case MTL_TR:
        return 1;
    default:
        return 0;
    }
}

} // namespace

MtlLoader::MtlLoader()
{
    Initialize();
}

MtlLoader::~MtlLoader() = default;

void MtlLoader::Initialize()
{
    m_bLoaded = false;
}

void MtlLoader::Load(const QString& path)
{
    Initialize();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QString folder;
    ExtractFolderPath(path, folder);
    MtlMaterial* current = nullptr;
    bool opacitySet = false;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        QString rest;
        const MtlStatement code = ReadStatement(stream.readLine(), rest);
        std::vector<float> numbers;
        if (!ReadNumbers(rest, NumberCount(code), NumberCount(code) == 3, numbers))
            return; // a malformed number ends the reading, the flag clear
        if (code == MTL_NEWMTL) {
            m_MaterialList.emplace_back();
            current = &m_MaterialList.back();
            current->m_Name = rest.trimmed();
            current->m_Material.SetName(current->m_Name);
            current->m_Folder = folder;
            opacitySet = false;
            continue;
        }
        if (!current)
            continue;
        switch (code) {
        case MTL_KD:
            current->m_Material.SetBaseColor(vec3(numbers[0], numbers[1], numbers[2]));
            break;
        case MTL_NS:
            current->m_Material.SetShininess(numbers[0], 1);
            break;
        case MTL_MAP_KA:
            current->m_AmbientMap = MtlMapStatement::Read(rest).Text();
            break;
        case MTL_MAP_KD:
            current->m_DiffuseMap = MtlMapStatement::Read(rest).Text();
            break;
        case MTL_MAP_KS:
            current->m_SpecularMap = MtlMapStatement::Read(rest).Text();
            break;
        case MTL_MAP_D:
            current->m_OpacityMap = MtlMapStatement::Read(rest).Text();
            break;
        case MTL_D:
            current->m_Material.SetAlpha(numbers[0]);
            opacitySet = true;
            break;
        case MTL_TR:
            if (!opacitySet)
                current->m_Material.SetAlpha(numbers[0]);
            opacitySet = true;
            break;
        case MTL_TF:
            if (numbers[0] == 0.0f && numbers[1] == 0.0f && numbers[2] == 0.0f) {
                current->m_Material.SetAlpha(0.0f);
                opacitySet = true;
            }
            break;
        default:
            break;
        }
    }
    m_bLoaded = true;
}

} // namespace Tessaline
