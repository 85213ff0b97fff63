#include "theme/ColorAndStyle.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <type_traits>

namespace Tessaline {

namespace {

// How often a key is read from the theme file (see ColorAndStyleEntries.def).
enum class ThemePhase { Phase1, Phase2, Both, NoKey };

// Defaults written on the file's 0..255 scale.
constexpr vec4 ThemeRgba255(int r, int g, int b, int a)
{
    return vec4(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f);
}
constexpr float ThemeAlpha255(int alpha)
{
    return static_cast<float>(alpha) / 255.0f;
}

// One attribute as Qt converts text: missing, empty or malformed text (and, for reals, a
// value out of float range) reads as 0.
int ThemeAttributeInt(const QDomElement& element, const char* name)
{
    bool ok = false;
    const int value = element.attribute(QLatin1String(name)).toInt(&ok, 10);
    return ok ? value : 0;
}
float ThemeAttributeReal(const QDomElement& element, const char* name)
{
    bool ok = false;
    const float value = element.attribute(QLatin1String(name)).toFloat(&ok);
    return ok ? value : 0.0f;
}

// The channel forms of a colour kind: which of R, G, B, A are integers, and whether the
// channels are divided by 255.
struct ThemeColorForm {
    bool integerChannel[4];
    bool divideBy255;
};

constexpr ThemeColorForm ThemeColorFormOf(ThemeEntryKind kind)
{
    switch (kind) {
    case ThemeEntryKind::ColorInt:
        return {{true, true, true, true}, true};
    case ThemeEntryKind::ColorMixedG:
        return {{false, true, false, false}, true};
    case ThemeEntryKind::ColorMixedB:
        return {{false, false, true, false}, true};
    case ThemeEntryKind::ColorFraction:
        return {{false, false, false, false}, false};
    default: // ColorReal
        return {{false, false, false, false}, true};
    }
}

constexpr const char* kThemeColorChannels[4] = {"R", "G", "B", "A"};

vec4 ReadThemeColor(const QDomElement& element, ThemeColorForm form)
{
    vec4 colour;
    for (int channel = 0; channel < 4; ++channel) {
        const char* name = kThemeColorChannels[channel];
        const float value = form.integerChannel[channel]
                                ? static_cast<float>(ThemeAttributeInt(element, name))
                                : ThemeAttributeReal(element, name);
        colour[channel] = form.divideBy255 ? value / 255.0f : value;
    }
    return colour;
}

// Reads one entry of the kind from its element into the member.
template <ThemeEntryKind K> void ReadThemeEntry(ThemeEntryValue<K>& value, const QDomElement& e)
{
    if constexpr (std::is_same<ThemeEntryValue<K>, vec4>::value) {
        value = ReadThemeColor(e, ThemeColorFormOf(K));
    } else if constexpr (K == ThemeEntryKind::RgbTriple) {
        value = vec3(ThemeAttributeReal(e, "R"), ThemeAttributeReal(e, "G"),
                     ThemeAttributeReal(e, "B"));
    } else if constexpr (K == ThemeEntryKind::Size) {
        value = vec2(static_cast<float>(ThemeAttributeInt(e, "Width")),
                     static_cast<float>(ThemeAttributeInt(e, "Height")));
    } else if constexpr (K == ThemeEntryKind::Real) {
        value = ThemeAttributeReal(e, "Value");
    } else if constexpr (K == ThemeEntryKind::Percent) {
        value = ThemeAttributeReal(e, "Value") / 100.0f;
    } else if constexpr (K == ThemeEntryKind::IntPercent) {
        value = static_cast<float>(ThemeAttributeInt(e, "Value")) * 0.01f;
    } else if constexpr (K == ThemeEntryKind::Alpha255) {
        value = ThemeAttributeReal(e, "Value") / 255.0f;
    } else if constexpr (K == ThemeEntryKind::Int) {
        value = ThemeAttributeInt(e, "Value");
    } else if constexpr (K == ThemeEntryKind::IntAsReal) {
        value = static_cast<float>(ThemeAttributeInt(e, "Value"));
    } else if constexpr (K == ThemeEntryKind::Truncated) {
        value = static_cast<int>(ThemeAttributeReal(e, "Value"));
    } else {
        static_assert(K == ThemeEntryKind::Flag, "every kind has a reader");
        value = ThemeAttributeInt(e, "Value") != 0;
    }
}

using ThemeEntryReader = void (*)(ColorAndStyle&, const QDomElement&);

struct ThemeKeyedEntry {
    const char* key;
    ThemePhase phase;
    ThemeEntryReader read;
};

// Every key of the theme file with its phase and its reader, from the one table.
constexpr ThemeKeyedEntry kThemeKeyedEntries[] = {
#define QOR_THEME_ENTRY(key, kind, phase, value)                                                   \
    {#key, ThemePhase::phase, [](ColorAndStyle& theme, const QDomElement& element) {               \
         ReadThemeEntry<ThemeEntryKind::kind>(theme.key, element);                                 \
     }},
#define QOR_THEME_LIST(member)
#define QOR_THEME_LIST_ELEMENT(member, key, index, value)                                          \
    {#key, ThemePhase::Phase1, [](ColorAndStyle& theme, const QDomElement& element) {              \
         ReadThemeEntry<ThemeEntryKind::ColorInt>(theme.member[index], element);                   \
     }},
#include "theme/ColorAndStyleEntries.def"
};

bool IsThemePhase1(ThemePhase phase)
{
    return phase == ThemePhase::Phase1 || phase == ThemePhase::Both;
}
bool IsThemePhase2(ThemePhase phase)
{
    return phase == ThemePhase::Phase2 || phase == ThemePhase::Both;
}

// The phase-1 keys by name.
const QHash<QString, const ThemeKeyedEntry*>& ThemePhase1Keys()
{
    static const QHash<QString, const ThemeKeyedEntry*> keys = [] {
        QHash<QString, const ThemeKeyedEntry*> byName;
        for (const ThemeKeyedEntry& entry : kThemeKeyedEntries)
            if (IsThemePhase1(entry.phase))
                byName.insert(QLatin1String(entry.key), &entry);
        return byName;
    }();
    return keys;
}

// Phase 1: every direct child element whose name is a phase-1 key, in document order, so
// that the last occurrence of a key wins.
void ApplyThemePhase1(ColorAndStyle& theme, const QDomElement& root)
{
    const auto& keys = ThemePhase1Keys();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        const auto found = keys.constFind(element.tagName());
        if (found != keys.constEnd())
            found.value()->read(theme, element);
    }
}

// Phase 2: the first direct child element of each phase-2 key.
void ApplyThemePhase2(ColorAndStyle& theme, const QDomElement& root)
{
    for (const ThemeKeyedEntry& entry : kThemeKeyedEntries) {
        if (!IsThemePhase2(entry.phase))
            continue;
        const QDomElement element = root.firstChildElement(QLatin1String(entry.key));
        if (!element.isNull())
            entry.read(theme, element);
    }
}

} // namespace

ColorAndStyle* ColorAndStyle::ptr_ = nullptr;

ColorAndStyle* ColorAndStyle::GetInstance()
{
    if (!ptr_)
        ptr_ = new ColorAndStyle;
    return ptr_;
}

void ColorAndStyle::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

ColorAndStyle::ColorAndStyle()
{
    Initialize();
}

ColorAndStyle::~ColorAndStyle() = default;

void ColorAndStyle::Initialize()
{
    // Defaults in declaration order; a default may copy an earlier member's default.
#define QOR_THEME_ENTRY(key, kind, phase, value) key = value;
#define QOR_THEME_LIST(member) member.clear();
#define QOR_THEME_LIST_ELEMENT(member, key, index, value) member.push_back(value);
#include "theme/ColorAndStyleEntries.def"
}

bool ColorAndStyle::Load(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QDomDocument document;
    if (!document.setContent(&file, true))
        return false;
    file.close();
    // The root may bear any name; its "Version" attribute has no effect on the reading.
    const QDomElement root = document.documentElement();
    ApplyThemePhase1(*this, root);
    ApplyThemePhase2(*this, root);
    return true;
}

} // namespace Tessaline
